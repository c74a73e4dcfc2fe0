/*
 * Builds a random school from GeneratorOptions, together with a hidden timetable that fits it.
 * Builder::build runs its steps in a fixed order: grade sizes and per-grade curricula, the school
 * course list, grades with breaks, activities and pair courses, teachers cut from per-group
 * bundles, activity supervisors, pair limits and texts. SchoolLayout then lays out the hidden
 * timetable. After that, takeRoom and, when pairHeavy is set, askMorePairs tighten the school
 * around it. Every random choice comes from one BenchRandom seeded with options.seed, drawn in
 * this call order. SchoolGenerator::generate checks the options first and refuses bad ones without
 * building.
 */
#include "sample/schoolgenerator.h"
#include "core/slot.h"

#include <algorithm>
#include <cmath>

#include <QMap>

#include "sample/benchrandom.h"
#include "sample/schoollayout.h"
#include "sample/teachernames.h"

namespace {

struct CourseTemplate {
    QString name;
    // Index into groupNames(). The two courses that share group 4 go to one teacher per section as
    // a single bundle.
    int group;
    int weight;        // periods in a week of 34 basic periods
    bool pairable;     // often given as a double period
};

// Indexed by CourseTemplate::group. addTeachers copies into School::groups only the groups that
// have demand, so School group numbers can differ from these indexes.
const QStringList& groupNames()
{
    static const QStringList names = {
        QStringLiteral("اللغة العربية"), QStringLiteral("الرياضيات"), QStringLiteral("العلوم"),
        QStringLiteral("اللغة الانجليزية"), QStringLiteral("التربية الاسلامية"), QStringLiteral("الاجتماعيات"),
        QStringLiteral("الحاسب الآلي"), QStringLiteral("التربية الفنية"), QStringLiteral("التربية البدنية"),
    };
    return names;
}

// In order of weight: a short week keeps the first ones.
const QList<CourseTemplate>& courseTemplates()
{
    // The ten weights sum to 34, so a week of 34 basic periods gets exactly these counts from
    // curriculum.
    static const QList<CourseTemplate> courses = {
        {QStringLiteral("لغة عربية"), 0, 6, false},     {QStringLiteral("رياضيات"), 1, 6, false},
        {QStringLiteral("علوم"), 2, 4, true},           {QStringLiteral("لغة انجليزية"), 3, 4, false},
        {QStringLiteral("تربية اسلامية"), 4, 3, false}, {QStringLiteral("اجتماعيات"), 5, 3, false},
        {QStringLiteral("قرآن كريم"), 4, 2, false},     {QStringLiteral("حاسب آلي"), 6, 2, true},
        {QStringLiteral("تربية فنية"), 7, 2, true},     {QStringLiteral("تربية بدنية"), 8, 2, true},
    };
    return courses;
}

// Appended as the last school course only when some grade has an activity.
const QString ActivityCourse = QStringLiteral("نشاط");

struct GradeName {
    QString name;
    QString shortName;
};

// Intermediate grades first, then secondary, then primary.
const QList<GradeName>& gradeNames()
{
    // Twelve names. gradeSizes never makes more grades than this list holds, so build's
    // gradeNames()[g] stays in range.
    static const QList<GradeName> names = {
        {QStringLiteral("الأول المتوسط"), QStringLiteral("1م")},
        {QStringLiteral("الثاني المتوسط"), QStringLiteral("2م")},
        {QStringLiteral("الثالث المتوسط"), QStringLiteral("3م")},
        {QStringLiteral("الأول الثانوي"), QStringLiteral("1ث")},
        {QStringLiteral("الثاني الثانوي"), QStringLiteral("2ث")},
        {QStringLiteral("الثالث الثانوي"), QStringLiteral("3ث")},
        {QStringLiteral("الأول الابتدائي"), QStringLiteral("1ب")},
        {QStringLiteral("الثاني الابتدائي"), QStringLiteral("2ب")},
        {QStringLiteral("الثالث الابتدائي"), QStringLiteral("3ب")},
        {QStringLiteral("الرابع الابتدائي"), QStringLiteral("4ب")},
        {QStringLiteral("الخامس الابتدائي"), QStringLiteral("5ب")},
        {QStringLiteral("السادس الابتدائي"), QStringLiteral("6ب")},
    };
    return names;
}

// Periods of one course of one section or, for a group with two courses, of
// both: a teacher takes such a bundle whole.
struct Bundle {
    int grade;
    int section;
    QList<int> courses;    // School course indexes
    int count;
};

// build fills m_school step by step. m_groupOfCourse and m_pairable stay parallel to
// m_school.courses.
class Builder {
public:
    explicit Builder(const GeneratorOptions& options) : m_o(options), m_random(options.seed) {}
    GeneratedSchool build();

private:
    // Slots in a week. Every grade day gets m_o.periods periods, so this is also one section's
    // week.
    int week() const { return m_o.days * m_o.periods; }
    QList<int> gradeSizes();
    QList<int> curriculum(int basic);
    void addGrade(const GradeName& name, int sections, const QList<int>& counts, int activityCount);
    QList<int> activitySlots(int count);
    int pairRoom(const SchoolGrade& grade) const;
    bool addTeachers(QString* error);
    void addSupervisors();
    void limitPairs();
    void addTexts();
    void takeRoom(const HiddenTimetable& hidden);
    void askMorePairs();

    GeneratorOptions m_o;
    BenchRandom m_random;
    School m_school;
    QList<int> m_groupOfCourse;    // by School course index; -1 for the activity
    QList<bool> m_pairable;        // by School course index
    // School course index of the activity; it stays -1 when no grade has one.
    int m_activityCourse = -1;
};

// Splits m_o.sections into grades of 2 to 6 sections, or into one grade of 1. For 11 sections,
// fewest is 2 and most is 5, so the drawn count is clamped into 2..5. With 3 grades, each starts
// at 2, and the 5 left go one by one to random grades, skipping any already at 6.
QList<int> Builder::gradeSizes()
{
    const int n = m_o.sections;
    if (n == 1)
        return {1};
    // Ceiling of n / 6. With fewer grades, some would need more than 6 sections and the skip loop
    // below could not finish.
    const int fewest = (n + 5) / 6;
    // At most n / 2, so every grade can start with 2 sections, and no more grades than there are
    // names.
    const int most = std::min(n / 2, static_cast<int>(gradeNames().size()));
    const int wanted = static_cast<int>(std::lround(n / (3.0 + 1.5 * m_random.unit())));
    const int grades = std::clamp(wanted, fewest, most);
    QList<int> sizes(grades, 2);
    for (int left = n - 2 * grades; left > 0; --left) {
        int g = m_random.below(grades);
        while (sizes[g] == 6)
            g = (g + 1) % grades;
        ++sizes[g];
    }
    return sizes;
}

// Weekly counts of the template courses for a week of `basic` periods: the
// heaviest courses that fit, in proportion to their weights, every one at least 1.
QList<int> Builder::curriculum(int basic)
{
    const QList<CourseTemplate>& courses = courseTemplates();
    // A week shorter than the ten templates keeps only the first, heaviest ones, one period each.
    const int kept = std::min(static_cast<int>(courses.size()), basic);
    int weights = 0;
    for (int i = 0; i < kept; ++i)
        weights += courses[i].weight;
    QList<int> counts(courses.size(), 0);
    QList<double> shares(courses.size(), 0);
    int total = 0;
    for (int i = 0; i < kept; ++i) {
        shares[i] = static_cast<double>(basic) * courses[i].weight / weights;
        // The floor of the share, raised to 1 for every kept course. Those raises can push the
        // total above basic.
        counts[i] = std::max(1, static_cast<int>(shares[i]));
        total += counts[i];
    }
    // Takes periods back from the largest count until the sum fits.
    while (total > basic) {
        const auto most = std::max_element(counts.begin(), counts.end());
        --*most;
        --total;
    }
    // Fills up by largest remainder, and ties keep the earlier course. For basic 29, the floors
    // 5,5,3,3,2,2,1,1,1,1 sum to 24. The five added periods go to the four weight-2 courses
    // (remainder .71) and then the first weight-3 course (.56), giving 5,5,3,3,3,2,2,2,2,2.
    while (total < basic) {
        int best = 0;
        for (int i = 1; i < kept; ++i) {
            if (shares[i] - counts[i] > shares[best] - counts[best])
                best = i;
        }
        ++counts[best];
        ++total;
    }
    // Grades differ a little: one period moves from one course to another.
    if (kept >= 2 && m_random.chance(0.5)) {
        // Only a course with at least 2 periods gives one up, so no kept course drops to 0. Equal
        // draws move nothing.
        const int from = m_random.below(kept);
        const int to = m_random.below(kept);
        if (from != to && counts[from] >= 2) {
            --counts[from];
            ++counts[to];
        }
    }
    return counts;
}

// Distinct slots of the week for an activity, on different days while there are.
QList<int> Builder::activitySlots(int count)
{
    QList<int> days;
    for (int d = 0; d < m_o.days; ++d)
        days << d;
    m_random.shuffle(days);
    QList<int> held;
    // Visits the shuffled days in turn, so the slots fall on different days while count does not
    // exceed the days. A drawn slot already held is skipped and the loop draws again.
    for (int i = 0; held.size() < count; ++i) {
        const int d = days[i % days.size()];
        // Half the draws take the last period of the day; the rest take any period.
        const int p = m_random.chance(0.5) ? m_o.periods : m_random.between(1, m_o.periods);
        if (!held.contains(slotOf(d, p)))
            held << slotOf(d, p);
    }
    std::sort(held.begin(), held.end());
    return held;
}

// How many pairs fit side by side in a section of the grade: consecutive
// periods of one day, no break between them, none an activity period.
int Builder::pairRoom(const SchoolGrade& grade) const
{
    // Union of every activity course's allowed slots. addGrade sets these to exactly the
    // activity's drawn slots.
    SlotMarks activity = allSlots(false);
    for (const SchoolGradeCourse& c : grade.courses) {
        if (c.activity) {
            for (int slot = 1; slot <= 60; ++slot)
                activity[slot] = activity[slot] || c.allowed[slot];
        }
    }
    int room = 0;
    for (int d = 0; d < m_o.days; ++d) {
        int run = 0;
        // A run of consecutive free periods yields run / 2 pairs, and an activity slot or a break
        // ends the run. With 7 periods, a break after 3 and an activity at 7, the runs 1-3 and 4-6
        // give 1 pair each.
        for (int p = 1; p <= grade.dayPeriods[d]; ++p) {
            if (activity[slotOf(d, p)]) {
                room += run / 2;
                run = 0;
                continue;
            }
            ++run;
            if (grade.breakAfter(p)) {
                room += run / 2;
                run = 0;
            }
        }
        room += run / 2;
    }
    return room;
}

// Builds one grade and appends it to m_school.grades. m_school.courses and m_activityCourse must
// already be set, since course indexes are found by name.
void Builder::addGrade(const GradeName& name, int sections, const QList<int>& counts, int activityCount)
{
    SchoolGrade grade;
    grade.name = name.name;
    grade.shortName = name.shortName;
    grade.sections = sections;
    for (int d = 0; d < m_o.days; ++d)
        grade.dayPeriods[d] = m_o.periods;
    if (m_o.breaks && m_o.periods >= 4) {
        grade.rest1 = true;
        // With 7 periods, the break falls after period 3 and, half the time, a second one after
        // period 5.
        grade.class1 = m_o.periods / 2;
        if (m_o.periods >= 7 && m_random.chance(0.5)) {
            grade.rest2 = true;
            grade.class2 = grade.class1 + 2;
        }
    }
    const QList<CourseTemplate>& templates = courseTemplates();
    for (int i = 0; i < templates.size(); ++i) {
        if (counts[i] == 0)
            continue;
        SchoolGradeCourse c;
        c.course = static_cast<int>(m_school.courses.indexOf(templates[i].name));
        c.count = counts[i];
        grade.courses << c;
    }
    if (activityCount > 0) {
        SchoolGradeCourse c;
        c.course = m_activityCourse;
        c.count = activityCount;
        c.activity = true;
        // The activity may stand only in its drawn slots, which fixes its place in the week.
        c.allowed = allSlots(false);
        for (int slot : activitySlots(activityCount))
            c.allowed[slot] = true;
        grade.courses << c;
    }
    // Runs after the activity course is added, so pairRoom sees its slots. One or two shuffled
    // candidates become pairs: basic courses of at least 2 periods from a pairable template. Never
    // more are chosen than the grade has room for.
    if (m_o.pairs && m_o.periods >= 2) {
        QList<int> pairable;
        for (int i = 0; i < grade.courses.size(); ++i) {
            const SchoolGradeCourse& c = grade.courses[i];
            if (!c.activity && c.count >= 2 && m_pairable[c.course])
                pairable << i;
        }
        m_random.shuffle(pairable);
        const int wanted = pairable.isEmpty() ? 0 : m_random.between(1, std::min(2, static_cast<int>(pairable.size())));
        const int chosen = std::min(wanted, pairRoom(grade));
        for (int i = 0; i < chosen; ++i)
            grade.courses[pairable[i]].togetherNumber = 2;
    }
    m_school.grades << grade;
}

// Teachers by subject group. Each group's bundles, in grade and section
// order, are cut into runs of about the same load, so that a teacher keeps to
// neighbouring sections of one or two grades.
bool Builder::addTeachers(QString* error)
{
    // Aimed and largest weekly loads per teacher. For a 35-period week, target is min(21, 21) = 21
    // and most is min(24, 28) = 24.
    const int target = std::min(21, std::max(1, static_cast<int>(std::lround(0.6 * week()))));
    const int most = std::min(24, std::max(target, static_cast<int>(std::lround(0.8 * week()))));
    const int groupCount = static_cast<int>(groupNames().size());

    // One bundle per section and group with periods, in grade then section order. demand sums a
    // group's periods over all sections.
    QList<QList<Bundle>> bundles(groupCount);
    QList<int> demand(groupCount, 0);
    for (int g = 0; g < m_school.grades.size(); ++g) {
        const SchoolGrade& grade = m_school.grades[g];
        for (int f = 1; f <= grade.sections; ++f) {
            QList<Bundle> ofSection(groupCount, Bundle{g, f, {}, 0});
            for (const SchoolGradeCourse& c : grade.courses) {
                if (c.activity)
                    continue;
                Bundle& b = ofSection[m_groupOfCourse[c.course]];
                b.courses << c.course;
                b.count += c.count;
            }
            for (int k = 0; k < groupCount; ++k) {
                if (ofSection[k].count > 0) {
                    bundles[k] << ofSection[k];
                    demand[k] += ofSection[k].count;
                }
            }
        }
    }

    QList<int> teachers(groupCount, 0);
    QList<int> fewest(groupCount, 0);
    int total = 0;
    for (int k = 0; k < groupCount; ++k) {
        if (demand[k] == 0)
            continue;
        // fewest keeps every teacher at or under most. The teacher count can't exceed the bundle
        // count, since each teacher gets at least one whole bundle. For demand 66, fewest is
        // ceil(66/24) = 3 and round(66/21) = 3, so the group gets 3 teachers.
        fewest[k] = (demand[k] + most - 1) / most;
        teachers[k] = std::max({1, fewest[k], static_cast<int>(std::lround(static_cast<double>(demand[k]) / target))});
        teachers[k] = std::min(teachers[k], static_cast<int>(bundles[k].size()));
        fewest[k] = std::min(fewest[k], teachers[k]);
        total += teachers[k];
    }
    // Over the limit of teacher numbers: load the groups whose loads grow least.
    while (total > SchoolGenerator::MaxTeachers) {
        // Dropping one of t teachers raises a group's per-teacher load by demand / (t (t - 1)).
        // The cross-multiplied test picks the group, among those still above fewest, where that
        // rise is smallest.
        int best = -1;
        for (int k = 0; k < groupCount; ++k) {
            if (teachers[k] > fewest[k]
                && (best < 0 || demand[k] * teachers[best] * (teachers[best] - 1)
                                    < demand[best] * teachers[k] * (teachers[k] - 1)))
                best = k;
        }
        // Every group is down to its fewest, so the limit can't be met and the school is refused.
        if (best < 0) {
            *error = QStringLiteral("%1 sections of %2 periods a week need more than %3 teachers")
                         .arg(m_o.sections)
                         .arg(week())
                         .arg(SchoolGenerator::MaxTeachers);
            return false;
        }
        --teachers[best];
        --total;
    }

    TeacherNames names(m_random);
    for (int k = 0; k < groupCount; ++k) {
        if (demand[k] == 0)
            continue;
        const int group = static_cast<int>(m_school.groups.size());
        m_school.groups << groupNames()[k];
        const QList<Bundle>& list = bundles[k];
        int next = 0;
        int left = demand[k];
        // Greedy split: each teacher aims at an equal share of what is left. A bundle is taken
        // while it brings the load no further from the share, and leaveOne keeps at least one
        // bundle for each teacher still to come; the last teacher takes the rest. With bundles of
        // 6 and a share of 22, the load grows 6, 12, 18, 24 and stops, since 30 lies further from
        // 22 than 24 does.
        for (int t = teachers[k]; t > 0; --t) {
            const double share = static_cast<double>(left) / t;
            int load = 0;
            QList<const Bundle*> taken;
            while (next < list.size()) {
                const int after = load + list[next].count;
                const bool closer = std::abs(after - share) <= std::abs(load - share);
                const bool leaveOne = static_cast<int>(list.size()) - next > t - 1;
                if (t > 1 && (!leaveOne || (load > 0 && !closer)))
                    break;
                load = after;
                taken << &list[next++];
            }
            left -= load;
            const int teacher = static_cast<int>(m_school.teachers.size());
            const TeacherNames::Name name = names.next();
            SchoolTeacher st;
            st.name = name.full;
            st.shortName = name.shortName;
            st.group = group;
            m_school.teachers << st;
            for (const Bundle* b : taken) {
                for (int course : b->courses)
                    m_school.assignments << SchoolAssignment{teacher, b->grade, b->section, course, false};
            }
        }
    }
    return true;
}

// One or two teachers supervise each grade's activity: teachers of the grade
// with the lightest loads, each free at the activity's slots.
void Builder::addSupervisors()
{
    // Per teacher, the activity slots already supervised in earlier grades, so no teacher takes
    // two activities that share a slot.
    QList<SlotMarks> duty(m_school.teachers.size(), allSlots(false));
    for (int g = 0; g < m_school.grades.size(); ++g) {
        const SchoolGrade& grade = m_school.grades[g];
        const int index = grade.courseIndex(m_activityCourse);
        if (index < 0)
            continue;
        const SchoolGradeCourse& activity = grade.courses[index];
        QList<int> candidates;
        for (int t = 0; t < m_school.teachers.size(); ++t)
            candidates << t;
        // Shuffled before the stable sort, so teachers equal on both keys come in random order.
        // Teachers of this grade come first, lightest load first.
        m_random.shuffle(candidates);
        QList<int> inGrade(m_school.teachers.size(), 0);
        for (const SchoolAssignment& a : m_school.assignments)
            inGrade[a.teacher] += a.grade == g;
        QList<int> load(m_school.teachers.size(), 0);
        // Loads include supervision added for earlier grades, since loadOf counts activity
        // assignments.
        for (int t = 0; t < m_school.teachers.size(); ++t)
            load[t] = m_school.loadOf(t);
        std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
            if ((inGrade[a] > 0) != (inGrade[b] > 0))
                return inGrade[a] > 0;
            return load[a] < load[b];
        });
        // One or two supervisors are wanted; fewer are added when not enough candidates are free.
        int wanted = m_random.between(1, 2);
        for (int t : candidates) {
            if (wanted == 0)
                break;
            // A supervisor must still fit the activity's periods into the week and must not
            // already be on duty in any of its slots.
            bool free = load[t] + activity.count <= week();
            for (int slot = 1; slot <= 60; ++slot)
                free = free && !(activity.allowed[slot] && duty[t][slot]);
            if (!free)
                continue;
            for (int slot = 1; slot <= 60; ++slot)
                duty[t][slot] = duty[t][slot] || activity.allowed[slot];
            m_school.assignments << SchoolAssignment{t, g, 0, m_activityCourse, true};
            --wanted;
        }
    }
}

// A teacher can't give more pairs than a week of its grades holds side by
// side, nor nearly as many and still fit its single lessons: while a teacher
// has more than half that room in pairs, the grade course that gives it the
// most is given in single periods instead.
void Builder::limitPairs()
{
    // Repeats until no teacher is crowded. Each pass clears one grade course's pairs, so the loop
    // ends.
    for (;;) {
        QList<int> pairs(m_school.teachers.size(), 0);
        // The smallest pairRoom over the grades where the teacher gives a pair course; 60 when it
        // gives none.
        QList<int> room(m_school.teachers.size(), 60);
        for (const SchoolAssignment& a : m_school.assignments) {
            const SchoolGradeCourse& c = m_school.gradeCourseOf(a);
            if (a.activity || !c.together())
                continue;
            // With togetherNumber 2, each pair assignment counts as 1 pair.
            pairs[a.teacher] += std::min(c.togetherNumber / 2, c.count / 2);
            room[a.teacher] = std::min(room[a.teacher], pairRoom(m_school.grades[a.grade]));
        }
        int crowded = -1;
        for (int t = 0; t < pairs.size() && crowded < 0; ++t) {
            // With room 10, a teacher may keep 5 pairs, and a sixth makes it crowded. Only the
            // first crowded teacher is handled in each pass.
            if (pairs[t] > room[t] / 2)
                crowded = t;
        }
        if (crowded < 0)
            return;
        QMap<std::pair<int, int>, int> byCourse;   // (grade, course) -> the teacher's pairs in it
        for (const SchoolAssignment& a : m_school.assignments) {
            const SchoolGradeCourse& c = m_school.gradeCourseOf(a);
            if (a.teacher == crowded && !a.activity && c.together())
                byCourse[{a.grade, a.course}] += std::min(c.togetherNumber / 2, c.count / 2);
        }
        // QMap is ordered by (grade, course) and the test is strict, so on a tie the smallest key
        // loses its pairs.
        auto most = byCourse.cbegin();
        for (auto i = byCourse.cbegin(); i != byCourse.cend(); ++i) {
            if (i.value() > most.value())
                most = i;
        }
        SchoolGrade& grade = m_school.grades[most.key().first];
        // Clearing togetherNumber ends pairs for that course in every section of the grade,
        // whoever teaches it.
        grade.courses[grade.courseIndex(most.key().second)].togetherNumber = 0;
    }
}

void Builder::addTexts()
{
    static const QStringList scholars = {
        QStringLiteral("الفارابي"), QStringLiteral("ابن سينا"), QStringLiteral("الخوارزمي"),
        QStringLiteral("ابن الهيثم"), QStringLiteral("الرازي"), QStringLiteral("البيروني"),
    };
    const QString scholar = scholars[m_random.below(static_cast<int>(scholars.size()))];
    SchoolTexts& t = m_school.texts;
    t.schoolName = m_school.grades.size() <= 3 ? QStringLiteral("متوسطة ") + scholar
                                               : QStringLiteral("مجمع ") + scholar + QStringLiteral(" التعليمي");
    t.yearName = QStringLiteral("الفصل الدراسي الأول 1446هـ");
    // A separate TeacherNames over the same random source draws the principal's name.
    t.principal = TeacherNames(m_random).next().full;
    t.country = QStringLiteral("المملكة العربية السعودية");
    t.ministry = QStringLiteral("وزارة التعليم");
    t.area = QStringLiteral("الإدارة العامة للتعليم بمنطقة الرياض");
    t.centre = QStringLiteral("مكتب التعليم بشمال الرياض");
}

// Takes away the given share of the room the hidden timetable leaves: slots
// in which a teacher is free become unsuitable, slots in which no section of
// a grade has a course become disallowed for it.
void Builder::takeRoom(const HiddenTimetable& hidden)
{
    // tightness, kept to 0..1 by checkOptions, is the share of spare slots removed; 0 leaves the
    // school untouched.
    const double share = m_o.tightness;
    if (share <= 0)
        return;
    QList<SlotMarks> busy(m_school.teachers.size(), allSlots(false));
    QList<QList<SlotMarks>> used;
    for (const SchoolGrade& g : m_school.grades)
        used << QList<SlotMarks>(g.courses.size(), allSlots(false));
    // Marks where the hidden timetable uses each grade course (in any section) and where each
    // teacher teaches. Hidden cells are indexed by slot, 1..60.
    for (const HiddenSection& hs : hidden.sections) {
        const SchoolGrade& grade = m_school.grades[hs.grade];
        for (int slot = 1; slot <= 60; ++slot) {
            const HiddenCell& c = hs.cells[slot];
            if (c.isFree())
                continue;
            used[hs.grade][grade.courseIndex(c.course)][slot] = true;
            if (!c.activity)
                busy[c.teacher][slot] = true;
        }
    }
    // Supervised activity slots also count as busy, so they are never taken from a teacher.
    for (const SchoolAssignment& a : m_school.assignments) {
        if (a.activity) {
            const SlotMarks& held = m_school.gradeCourseOf(a).allowed;
            for (int slot = 1; slot <= 60; ++slot)
                busy[a.teacher][slot] = busy[a.teacher][slot] || held[slot];
        }
    }
    auto takeShare = [&](QList<int>& room, SlotMarks& marks) {
        m_random.shuffle(room);
        // A rounded share of the shuffled spare slots: 12 spare slots at tightness 0.25 lose 3.
        // Only slots the hidden timetable leaves unused are removed, so it still fits the school.
        const int taken = static_cast<int>(std::lround(share * room.size()));
        for (int i = 0; i < taken; ++i)
            marks[room[i]] = false;
    };
    for (int t = 0; t < m_school.teachers.size(); ++t) {
        SchoolTeacher& teacher = m_school.teachers[t];
        QList<int> room;
        for (int d = 0; d < m_o.days; ++d) {
            for (int p = 1; p <= m_o.periods; ++p) {
                if (!busy[t][slotOf(d, p)] && teacher.suits[slotOf(d, p)])
                    room << slotOf(d, p);
            }
        }
        takeShare(room, teacher.suits);
    }
    // Activity courses are skipped, as their allowed slots are already exactly their drawn slots.
    for (int g = 0; g < m_school.grades.size(); ++g) {
        SchoolGrade& grade = m_school.grades[g];
        for (int i = 0; i < grade.courses.size(); ++i) {
            SchoolGradeCourse& course = grade.courses[i];
            if (course.activity)
                continue;
            QList<int> room;
            for (int d = 0; d < m_o.days; ++d) {
                for (int p = 1; p <= grade.dayPeriods[d]; ++p) {
                    if (!used[g][i][slotOf(d, p)] && course.allowed[slotOf(d, p)])
                        room << slotOf(d, p);
                }
            }
            takeShare(room, course.allowed);
        }
    }
}

// Pairs wanted beyond the room for them (the timetable is laid out
// already, so the school keeps it): seven courses in ten of two periods or
// more ask for a pair, so that about two periods in five are wanted in
// pairs, whatever room the teachers' days, the breaks and the slot
// conditions leave for them.
void Builder::askMorePairs()
{
    // Runs after the layout, so the hidden timetable does not have to meet these pair wishes. Each
    // basic course of at least 2 periods asks for a pair with chance 0.7, and max keeps any
    // existing pair.
    for (SchoolGrade& grade : m_school.grades) {
        for (SchoolGradeCourse& c : grade.courses) {
            if (!c.activity && c.count >= 2 && m_random.chance(0.7))
                c.togetherNumber = std::max(c.togetherNumber, 2);
        }
    }
}

GeneratedSchool Builder::build()
{
    GeneratedSchool out;
    m_school.days = m_o.days;
    m_school.periods = m_o.periods;

    const QList<int> sizes = gradeSizes();
    QList<QList<int>> counts;
    QList<int> activityCounts;
    for (int g = 0; g < sizes.size(); ++g) {
        // Activity periods per grade: 0 without activities or with fewer than 4 slots, 2 with
        // chance 0.4 in a week of at least 30, else 1. The rest of the week is the grade's basic
        // curriculum.
        const int activity = m_o.activities && week() >= 4 ? (week() >= 30 && m_random.chance(0.4) ? 2 : 1) : 0;
        activityCounts << activity;
        counts << curriculum(week() - activity);
    }
    // The school's courses: the template courses some grade has, then the activity.
    const QList<CourseTemplate>& templates = courseTemplates();
    // Only templates some grade uses become school courses, so a school course index can differ
    // from its template index; this is why addGrade looks courses up by name.
    for (int i = 0; i < templates.size(); ++i) {
        bool used = false;
        for (const QList<int>& c : counts)
            used = used || c[i] > 0;
        if (used) {
            m_school.courses << templates[i].name;
            m_groupOfCourse << templates[i].group;
            m_pairable << templates[i].pairable;
        }
    }
    if (std::any_of(activityCounts.begin(), activityCounts.end(), [](int a) { return a > 0; })) {
        m_activityCourse = static_cast<int>(m_school.courses.size());
        m_school.courses << ActivityCourse;
        m_groupOfCourse << -1;
        m_pairable << false;
    }
    for (int g = 0; g < sizes.size(); ++g)
        addGrade(gradeNames()[g], sizes[g], counts[g], activityCounts[g]);

    // Too many teachers are needed, so the school is refused with the message from addTeachers.
    if (!addTeachers(&out.error)) {
        out.refused = true;
        return out;
    }
    addSupervisors();
    limitPairs();
    addTexts();

    // A failed layout returns with the error SchoolLayout set, without setting refused or a
    // school.
    if (!SchoolLayout::run(m_school, m_random.next(), out.hidden, &out.error))
        return out;
    // Room is taken only after the layout, because takeRoom removes slots the hidden timetable
    // leaves unused.
    takeRoom(out.hidden);
    if (m_o.pairHeavy)
        askMorePairs();
    out.school = m_school;
    return out;
}

}  // namespace

QString SchoolGenerator::checkOptions(const GeneratorOptions& o)
{
    if (o.sections < 1 || o.sections > MaxSections)
        return QStringLiteral("--sections must be a whole number from 1 to %1").arg(MaxSections);
    if (o.days < 1 || o.days > 6)
        return QStringLiteral("--days must be a whole number from 1 to 6");
    if (o.periods < 1 || o.periods > 10)
        return QStringLiteral("--periods must be a whole number from 1 to 10");
    // Written as a negated range test, so NaN, which fails every comparison, is also rejected.
    if (!(o.tightness >= 0 && o.tightness <= 1))
        return QStringLiteral("--tightness must be a number from 0 to 1");
    return {};
}

// Bad options come back refused, with the problem as the error; otherwise a fresh Builder builds
// the school.
GeneratedSchool SchoolGenerator::generate(const GeneratorOptions& options)
{
    if (const QString problem = checkOptions(options); !problem.isEmpty()) {
        GeneratedSchool out;
        out.error = problem;
        out.refused = true;
        return out;
    }
    return Builder(options).build();
}
