/*
 * Turns a set of condition groups that leaves no timetable into the lines the screen shows: a
 * heading, then lines by kind (weekly counts, teacher wishes, manual lessons, course conditions,
 * day maxima, teacher limits), then at most one suggestion. The helpers count from the model's
 * cells at call time: a teacher's free periods on a day, a section's empty slots, a course row's
 * allowed slots. Counts are worded with periodCount's Arabic forms. Blocks built from std::map
 * come out sorted by teacher, section or course index, while the others follow the order of the
 * groups given.
 */
#include "construct/diagnosislines.h"

#include <map>

#include "construct/runmodel.h"
#include "core/days.h"
#include "core/slot.h"

namespace {

// "حصة واحدة", "حصتان", "3 حصص" .. "10 حصص", "11 حصة": a count of periods
// as Arabic counts them.
QString periodCount(int n)
{
    // One and two have words of their own, 3 to 10 take the plural after the number, anything else
    // the singular; e.g. 7 gives "7 حصص" and 12 gives "12 حصة".
    if (n == 1)
        return QStringLiteral("حصة واحدة");
    if (n == 2)
        return QStringLiteral("حصتان");
    if (n >= 3 && n <= 10)
        return QStringLiteral("%1 حصص").arg(n);
    return QStringLiteral("%1 حصة").arg(n);
}

// Grade short name and section number joined by " / ".
QString sectionName(const RunModel& m, int section)
{
    const SectionInfo& s = m.sections[section];
    return m.grades[s.grade].shortName + QStringLiteral(" / ") + QString::number(s.faselNo);
}

// Days are 0-based here; dayNameOfNumber takes them 1-based together with the school's first day.
QString dayName(const RunModel& m, int day)
{
    return dayNameOfNumber(day + 1, m.startDayIndex);
}

// Periods of the day on which the teacher is suited and free of fixed lessons.
int usablePeriods(const RunModel& m, int teacher, int day)
{
    // A period counts only while its teacher cell is free, so unsuitable periods and fixed lessons
    // both drop out.
    int n = 0;
    for (int p = 1; p <= m.maxClass; ++p)
        n += m.teacherCell(teacher, slotOf(day, p)).isFree();
    return n;
}

// Slots of the section's week not taken by fixed lessons.
int openSlots(const RunModel& m, int section)
{
    int n = 0;
    for (const int s : m.sectionSlots(section))
        n += m.classCell(section, s).isEmpty();
    return n;
}

// Counts allowed flags only up to each day's period count for the row's grade, so a flag past a
// day's length never counts.
int allowedSlots(const RunModel& m, int courseRow)
{
    const CourseRowInfo& row = m.courseRows[courseRow];
    int n = 0;
    for (int d = 0; d < m.maxDay; ++d)
        for (int p = 1; p <= m.periods(row.grade, d); ++p)
            n += row.allowed[slotOf(d, p)];
    return n;
}

// Course, section and, in parentheses, the lessons the assignment still needs.
QString lessonOf(const RunModel& m, const Assignment& a)
{
    return QStringLiteral("%1 للصف %2 (%3)").arg(m.courseName(a.course), sectionName(m, a.section)).arg(a.need());
}

// "رياضيات للصف أول / 1 مع المدرس أحمد"
QString manualLesson(const RunModel& m, const ConditionGroup& g)
{
    const Assignment& a = m.assignments[g.assignment];
    return QStringLiteral("%1 للصف %2 مع المدرس %3")
        .arg(m.courseName(a.course), sectionName(m, a.section), m.teachers[a.teacher].name);
}

}  // namespace

// The heading always comes first; every later block writes only when groups of its kind are
// present, so an empty set gives the heading alone and no suggestion.
QStringList diagnosisLines(const RunModel& m, const std::vector<ConditionGroup>& groups)
{
    QStringList lines;
    lines << QStringLiteral("لا يوجد جدول يحقق كل الشروط المدخلة، والسبب:");

    // Weekly counts: by section when they are all one section's, else by teacher.
    std::map<int, std::vector<int>> countsBySection, countsByTeacher;
    for (const ConditionGroup& g : groups)
        if (g.kind == ConditionGroup::WeeklyCount) {
            const Assignment& a = m.assignments[g.assignment];
            countsBySection[a.section].push_back(g.assignment);
            countsByTeacher[a.teacher].push_back(g.assignment);
        }
    // All counts in one section with more than one teacher: the section's week is the cause, so
    // one line sets its total need against its empty slots; e.g. counts of 3 and 4 from two
    // teachers give 7 against the section's open slots. Otherwise each teacher gets a line with
    // their total and every lesson listed.
    if (countsBySection.size() == 1 && countsBySection.begin()->second.size() > 1 && countsByTeacher.size() > 1) {
        const int section = countsBySection.begin()->first;
        int total = 0;
        for (int i : countsBySection.begin()->second)
            total += m.assignments[i].need();
        lines << QStringLiteral("الصف %1 عليه %2 في الأسبوع ولا يتسع جدوله إلا لـ %3")
                     .arg(sectionName(m, section), periodCount(total), periodCount(openSlots(m, section)));
    } else {
        for (const auto& [teacher, list] : countsByTeacher) {
            QStringList parts;
            int total = 0;
            for (int i : list) {
                parts << lessonOf(m, m.assignments[i]);
                total += m.assignments[i].need();
            }
            lines << QStringLiteral("المدرس %1 عليه %2 في الأسبوع: %3")
                         .arg(m.teachers[teacher].name, periodCount(total), parts.join(QStringLiteral("، ")));
        }
    }

    // The teachers' wishes, one line per teacher with the days named.
    std::map<int, std::vector<int>> wishDays;
    // Days per teacher in the order the groups give them.
    for (const ConditionGroup& g : groups)
        if (g.kind == ConditionGroup::TeacherWish)
            wishDays[g.teacher].push_back(g.day);
    for (const auto& [teacher, days] : wishDays) {
        QStringList parts;
        for (int d : days) {
            const int n = usablePeriods(m, teacher, d);
            // A day with no usable period is named outright instead of a count of zero.
            parts << (n == 0 ? QStringLiteral("لا حصة يوم %1").arg(dayName(m, d))
                             : QStringLiteral("%1 فقط يوم %2").arg(periodCount(n), dayName(m, d)));
        }
        lines << QStringLiteral("المدرس %1 لا يناسبه إلا: %2").arg(m.teachers[teacher].name, parts.join(QStringLiteral("، ")));
    }

    // One line per manual lesson, with its day and period read back from the slot.
    for (const ConditionGroup& g : groups)
        if (g.kind == ConditionGroup::ManualLesson)
            lines << QStringLiteral("الحصة اليدوية: %1 يوم %2 الحصة %3")
                         .arg(manualLesson(m, g), dayName(m, dayOfSlot(g.slot)))
                         .arg(periodOfSlot(g.slot));

    for (const ConditionGroup& g : groups)
        if (g.kind == ConditionGroup::CourseCondition) {
            const CourseRowInfo& row = m.courseRows[g.courseRow];
            // Sets the row's allowed slots against its weekly count, e.g. allowed in 3 periods
            // while 4 are required.
            lines << QStringLiteral("المادة %1 في %2 مسموح بها في %3 فقط من الأسبوع، وعليها %4")
                         .arg(m.courseName(row.course), m.grades[row.grade].name, periodCount(allowedSlots(m, g.courseRow)),
                              periodCount(row.count));
        }

    // Per-day maxima, one line per course and limit.
    std::map<std::pair<int, int>, QStringList> dayMax;
    // Keyed by course and its per-day limit, so sections sharing both end up on one line.
    for (const ConditionGroup& g : groups)
        if (g.kind == ConditionGroup::DayMaximum) {
            const Assignment& a = m.assignments[g.assignment];
            dayMax[{a.course, a.classMaxInDay}] << sectionName(m, a.section);
        }
    for (const auto& [key, sections] : dayMax)
        lines << QStringLiteral("لا يوضع من %1 أكثر من %2 في اليوم للصف %3")
                     .arg(m.courseName(key.first), periodCount(key.second), sections.join(QStringLiteral("، ")));

    for (const ConditionGroup& g : groups)
        if (g.kind == ConditionGroup::TeacherLimits) {
            // Both limits are shown, whichever one the conditions hit.
            const TeacherInfo& t = m.teachers[g.teacher];
            lines << QStringLiteral("المدرس %1 لا تزيد حصصه على %2 في اليوم ولا على %3 متتالية")
                         .arg(t.name)
                         .arg(t.maxInDay)
                         .arg(t.maxTogether);
        }

    // What would help: the first condition the user can loosen.
    QString help;
    // Suggestions are tried in a fixed order and the first that applies wins: wishes, manual
    // lessons, course conditions, teacher limits, a crowded section, a teacher's load, day maxima.
    for (const auto& [teacher, days] : wishDays) {
        // Only the lowest-indexed wishing teacher is used; the suggested day is the one with the
        // most usable periods, a tie keeping the earlier listed day.
        int best = days.front();
        for (int d : days)
            if (usablePeriods(m, teacher, d) > usablePeriods(m, teacher, best))
                best = d;
        help = QStringLiteral("يساعد أن تجعل حصة أخرى مناسبة للمدرس %1 يوم %2").arg(m.teachers[teacher].name, dayName(m, best));
        break;
    }
    if (help.isEmpty())
        for (const ConditionGroup& g : groups)
            if (g.kind == ConditionGroup::ManualLesson) {
                help = QStringLiteral("يساعد أن تنقل الحصة اليدوية %1 من يوم %2 الحصة %3 أو تلغيها")
                           .arg(manualLesson(m, g), dayName(m, dayOfSlot(g.slot)))
                           .arg(periodOfSlot(g.slot));
                break;
            }
    if (help.isEmpty())
        for (const ConditionGroup& g : groups)
            if (g.kind == ConditionGroup::CourseCondition) {
                const CourseRowInfo& row = m.courseRows[g.courseRow];
                help = QStringLiteral("يساعد أن تسمح بالمادة %1 في %2 في حصة أخرى")
                           .arg(m.courseName(row.course), m.grades[row.grade].name);
                break;
            }
    if (help.isEmpty())
        for (const ConditionGroup& g : groups)
            if (g.kind == ConditionGroup::TeacherLimits) {
                help = QStringLiteral("يساعد أن تزيد عدد حصص المدرس %1 في اليوم").arg(m.teachers[g.teacher].name);
                break;
            }
    // Same case as the section line above; two teachers already imply at least two counts in that
    // section.
    if (help.isEmpty() && countsBySection.size() == 1 && countsByTeacher.size() > 1)
        help = QStringLiteral("يساعد أن تنقص حصص الصف %1 في الأسبوع أو تزيد حصص يومه")
                   .arg(sectionName(m, countsBySection.begin()->first));
    // The lowest-indexed teacher with counts is asked to hand some lessons to another teacher.
    if (help.isEmpty() && !countsByTeacher.empty())
        help = QStringLiteral("يساعد أن تنقل بعض حصص المدرس %1 إلى مدرس آخر")
                   .arg(m.teachers[countsByTeacher.begin()->first].name);
    // Names the lowest-indexed course that has a day maximum in the set.
    if (help.isEmpty() && !dayMax.empty())
        help = QStringLiteral("يساعد أن توزع حصص %1 على أيام أكثر").arg(m.courseName(dayMax.begin()->first.first));
    if (!help.isEmpty())
        lines << help;
    return lines;
}
