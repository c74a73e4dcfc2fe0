/*
 * Checks a timetable model for inconsistencies and returns readable problem lines: two cells
 * naming the same key at one slot, class and teacher cells that do not mirror each other, lesson
 * counts against COURSE_TAKE, and fixed lessons with no equal neighbour. Clashes and agreement
 * always run; counts and pairs depend on the options. storedTimetableProblems loads the stored
 * tables first and adds a line when they do not hold the school's sections.
 */
#include "construct/timetablevalidator.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "construct/runmodel.h"
#include "construct/storedtimetable.h"
#include "core/slot.h"
#include "store/programvalues.h"

namespace {

QString slotText(int slot)
{
    const Slot s = Slot::fromCode(slot);
    // The day from the slot code starts at 0 and is shown from 1; the period is shown as the code
    // gives it.
    return QStringLiteral("slot %1 (day %2, period %3)").arg(slot).arg(s.day + 1).arg(s.period);
}

// The first number that two of the keys share at a slot, or none.
void clashes(std::vector<std::pair<int, int>>& keys, const QString& what, int slot, QStringList& problems)
{
    // Sorting puts equal numbers side by side, so one pass reports every adjacent repeat: keys (5,
    // 101), (5, 104), (7, 102) give one line naming 5 with 101 and 104, and a number held three
    // times gives two lines.
    std::sort(keys.begin(), keys.end());
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].first == keys[i - 1].first)
            problems << what.arg(keys[i].first).arg(keys[i - 1].second).arg(keys[i].second) + QStringLiteral(" at ")
                    + slotText(slot);
}

void checkClashes(const RunModel& model, QStringList& problems)
{
    std::vector<std::pair<int, int>> keys;
    for (int s = 1; s <= Slot::CodeMax; ++s) {
        keys.clear();
        for (int t = 0; t < int(model.teachers.size()); ++t) {
            const CellValue c = model.teacherCell(t, s);
            // Teacher cells hold a section number, so two teachers naming one section at a slot is
            // a clash; cells numbered -1 are left out.
            if (c.isLesson() && c.number != -1)
                keys.push_back({c.number, model.teachers[t].teacherNo});
        }
        clashes(keys, QStringLiteral("section %1 in the cells of teachers %2 and %3"), s, problems);
        keys.clear();
        for (int c = 0; c < int(model.sections.size()); ++c) {
            const CellValue v = model.classCell(c, s);
            if (v.isLesson() && v.number != -1)
                keys.push_back({v.number, model.sections[c].id});
        }
        clashes(keys, QStringLiteral("teacher %1 in sections %2 and %3"), s, problems);
    }
}

void checkAgreement(const RunModel& model, QStringList& problems)
{
    for (int c = 0; c < int(model.sections.size()); ++c)
        for (int s = 1; s <= Slot::CodeMax; ++s) {
            const CellValue v = model.classCell(c, s);
            if (!v.isLesson() || v.number == -1)
                continue;
            const int t = model.teacherOfCell(v);
            // The teacher's cell at this slot must carry this section's ID with the same course
            // and kind; a cell whose teacher cannot be found is reported the same way.
            if (t < 0 || !(model.teacherCell(t, s) == CellValue::code(model.sections[c].id, v.course, v.kind)))
                problems << QStringLiteral("section %1 %2: the teacher cell does not match %3")
                                .arg(model.sections[c].id)
                                .arg(slotText(s), model.cellText(v));
        }
    for (int t = 0; t < int(model.teachers.size()); ++t)
        for (int s = 1; s <= Slot::CodeMax; ++s) {
            const CellValue v = model.teacherCell(t, s);
            const int no = model.teachers[t].teacherNo;
            // Only teacher cells are checked for having no value; an empty class cell is not a
            // problem here.
            if (v.isEmpty()) {
                problems << QStringLiteral("teacher %1 %2: no value").arg(no).arg(slotText(s));
                continue;
            }
            if (!v.isLesson() || v.number == -1)
                continue;
            const int c = model.sectionOfId(v.number);
            if (c < 0 || !(model.classCell(c, s) == CellValue::code(no, v.course, v.kind)))
                problems << QStringLiteral("teacher %1 %2: the class cell does not match %3")
                                .arg(no)
                                .arg(slotText(s), model.cellText(v));
        }
}

void checkCounts(const RunModel& model, QStringList& problems)
{
    // Lessons per (section, teacher number, course), kinds together.
    QHash<QString, int> cells;
    // One string key per section index, teacher number and course, shared by the table count and
    // the assignment totals.
    const auto key = [](int section, int teacherNo, int course) {
        return QStringLiteral("%1/%2/%3").arg(section).arg(teacherNo).arg(course);
    };
    for (int c = 0; c < int(model.sections.size()); ++c)
        for (int s = 1; s <= Slot::CodeMax; ++s) {
            const CellValue v = model.classCell(c, s);
            // Only cells in the Code state are counted, while the other checks take any lesson.
            if (v.state == CellState::Code && v.number != -1)
                cells[key(c, v.number, v.course)] += 1;
        }
    QHash<QString, int> taken;
    QHash<QString, int> firstId;
    for (const Assignment& a : model.assignments) {
        if (a.deleted || a.section < 0)
            continue;
        const QString k = key(a.section, a.teacherNo, a.course);
        // COURSE_TAKE is summed over assignments sharing a key: two with 2 and 3 against 4 cells
        // in the table give "assignment <first ID>: 4 lessons in the table, COURSE_TAKE 5".
        taken[k] += a.courseTake;
        if (!firstId.contains(k))
            firstId.insert(k, a.id);
    }
    // Only keys of assignments are checked; table cells whose key no assignment has are not
    // reported.
    for (auto it = taken.constBegin(); it != taken.constEnd(); ++it)
        if (cells.value(it.key()) != it.value())
            problems << QStringLiteral("assignment %1: %2 lessons in the table, COURSE_TAKE %3")
                            .arg(firstId.value(it.key()))
                            .arg(cells.value(it.key()))
                            .arg(it.value());
}

void checkPairs(const RunModel& model, QStringList& problems)
{
    for (int c = 0; c < int(model.sections.size()); ++c) {
        const GradeInfo& grade = model.grades[model.sections[c].grade];
        const auto breakAfter = [&grade](int period) {
            // A break after period p means p and p + 1 are not neighbours for a pair.
            return (grade.rest1 && grade.class1 == period) || (grade.rest2 && grade.class2 == period);
        };
        for (int s = 1; s <= Slot::CodeMax; ++s) {
            const CellValue v = model.classCell(c, s);
            // Only cells for which isFixed() holds are checked.
            if (!v.isLesson() || v.number == -1 || !v.isFixed())
                continue;
            const int p = periodOfSlot(s);
            // The period limits keep s - 1 and s + 1 within the same day; with a break after
            // period 3, an equal cell at period 4 does not make period 3 a pair.
            const bool before = p > 1 && model.classCell(c, s - 1) == v && !breakAfter(p - 1);
            const bool after = p < Slot::PeriodsPerDayMax && model.classCell(c, s + 1) == v && !breakAfter(p);
            if (!before && !after)
                problems << QStringLiteral("section %1 %2: a pair period without its twin")
                                .arg(model.sections[c].id)
                                .arg(slotText(s));
        }
    }
}

}  // namespace

QStringList timetableProblems(const RunModel& model, const ValidationOptions& options)
{
    QStringList problems;
    checkClashes(model, problems);
    checkAgreement(model, problems);
    if (options.counts)
        checkCounts(model, problems);
    if (options.pairs)
        checkPairs(model, problems);
    return problems;
}

DbError storedTimetableProblems(Database& db, QStringList& problems, const ValidationOptions& options)
{
    RunModel model;
    bool match = false;
    if (DbError e = loadStoredTimetable(db, model, schoolWeek(),
                                        &match);
        e)
        return e;
    problems = timetableProblems(model, options);
    // The mismatch line goes first, and the problems of the loaded model are still listed after
    // it.
    if (!match)
        problems.prepend(QStringLiteral("FASEL_FINAL does not hold the sections of the school"));
    return {};
}
