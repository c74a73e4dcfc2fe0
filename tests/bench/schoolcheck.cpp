/*
 * Reads the sample school back from the main data file, without using the generator's code, and
 * checks that the generator's hidden timetable keeps every rule a timetable built from that data
 * must keep. Grades, teachers, grade courses and teacher assignments are first loaded into local
 * structs, keyed by name or by grade number and course name. Section cells then map generator
 * indices to those keys through the names in GeneratedSchool. Lessons and activity duties are
 * counted into a per-teacher busy grid of 60 slots, which the teacher-limit pass at the end reads.
 * Each broken rule adds one text line to the returned list; failures raised through fail stop
 * being recorded after 40 lines.
 */
#include "schoolcheck.h"
#include "core/slot.h"

#include <QHash>
#include <QMap>
#include <algorithm>

#include "sample/hiddentimetable.h"
#include "store/database.h"
#include "store/schema.h"

namespace {

// What the data file says, read back independently of the generator.
struct Grade {
    int no = 0;
    // Periods for each of up to six days, clipped to the school's maximum periods and set to 0 for
    // days past the school's day count.
    std::array<int, 6> periods{};
    int sections = 0;
    bool inSchool = false;
    // Period numbers after which a break falls; two consecutive lessons around such a period do
    // not count as a pair.
    QList<int> breaks;
};
struct Teacher {
    int no = 0;
    int load = 0;
    int maxInDay = 0;
    int maxTogether = 0;
    // Indexed directly by slot 1..60; index 0 is never set and stays false.
    std::array<bool, 61> suits{};
};
struct GradeCourse {
    int count = 0;
    bool activity = false;
    bool together = false;
    int togetherNumber = 0;
    // True at each slot where the course may stand; for an activity these are exactly the slots
    // where it is held.
    std::array<bool, 61> allowed{};
};
struct Assignment {
    int teacher = 0;
    int grade = 0;
    int section = 0;
    QString course;
    bool activity = false;
    int count = 0;
};

// Runs a SELECT and returns its rows; a database error is added to problems directly, outside the
// 40-line cap that fail applies.
QList<QVariantList> rows(Database& db, const QString& sql, QStringList& problems)
{
    QList<QVariantList> out;
    if (DbError e = db.select(sql, {}, out); e)
        problems << QStringLiteral("cannot read: %1 (%2)").arg(sql, e.text);
    return out;
}

// Converts 60 consecutive slot columns, starting at column index first, into flags: a value of -1
// marks the slot; any other value leaves it false.
std::array<bool, 61> marks(const QVariantList& row, int first)
{
    std::array<bool, 61> m{};
    for (int slot = 1; slot <= 60; ++slot)
        m[slot] = row[first + slot - 1].toInt() == -1;
    return m;
}

using Key = std::pair<int, QString>;   // (grade number, course name)

}  // namespace

QStringList checkHiddenTimetable(Database& db, const GeneratedSchool& made)
{
    QStringList problems;
    // Limits the report to 40 lines so that a badly broken timetable does not flood the output.
    auto fail = [&problems](const QString& text) {
        if (problems.size() < 40)
            problems << text;
    };
    const School& school = made.school;

    const QList<QVariantList> general = rows(db, QStringLiteral("SELECT SCHOOL_MAX_DAY, SCHOOL_MAX_CLASS FROM INITIAL_SCHOOL_VALUE"), problems);
    // Everything below depends on the day and period counts, so without exactly one settings row
    // the check stops here.
    if (general.size() != 1)
        return problems << QStringLiteral("INITIAL_SCHOOL_VALUE must hold one row");
    const int days = general[0][0].toInt();
    const int periods = general[0][1].toInt();

    QHash<QString, Grade> grades;
    for (const QVariantList& r : rows(db, QStringLiteral("SELECT YEAR_NAME, YEAR_NO, DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6"
                                                        ", FASEL_COUNT, IN_SCHOOL, REST_1, CLASS_1, REST_2, CLASS_2 FROM YEARS"),
                                      problems)) {
        Grade g;
        g.no = r[1].toInt();
        for (int d = 0; d < 6; ++d)
            g.periods[d] = d < days ? std::min(r[2 + d].toInt(), periods) : 0;
        g.sections = r[8].toInt();
        g.inSchool = r[9].toInt() == -1;
        // A break counts only when its REST flag is -1; its CLASS column gives the period that the
        // break follows.
        if (r[10].toInt() == -1)
            g.breaks << r[11].toInt();
        if (r[12].toInt() == -1)
            g.breaks << r[13].toInt();
        // Grades are keyed by name because hidden sections refer to grades only through the
        // generator's grade names.
        grades.insert(r[0].toString(), g);
    }

    QHash<QString, Teacher> teachers;
    for (const QVariantList& r : rows(db, QStringLiteral("SELECT TEACHER_NAME, TEACHER_NO, TEACHER_ALL_COURSE, TEACHER_MAX_IN_DAY"
                                                        ", TEACHER_MAX_TOGETHER, %1 FROM TEACHERS")
                                              .arg(Schema::slotColumnList(QStringLiteral("TE_"))),
                                      problems)) {
        Teacher t;
        t.no = r[1].toInt();
        t.load = r[2].toInt();
        t.maxInDay = r[3].toInt();
        t.maxTogether = r[4].toInt();
        t.suits = marks(r, 5);
        // Teacher numbers are checked to lie between 1 and 99.
        if (t.no < 1 || t.no > 99)
            fail(QStringLiteral("teacher number %1 is outside 1 .. 99").arg(t.no));
        teachers.insert(r[0].toString(), t);
    }

    QMap<Key, GradeCourse> courses;
    for (const QVariantList& r : rows(db, QStringLiteral("SELECT YEAR_NO, COURSE_NAME, COURSE_COUNT, NASAT_COUSRE, COURSE_TOGATHER"
                                                        ", TOGATHER_NUMBER, %1 FROM COURSE_IN_SCHOOL")
                                              .arg(Schema::slotColumnList(QStringLiteral("C_"))),
                                      problems)) {
        GradeCourse c;
        c.count = r[2].toInt();
        c.activity = r[3].toInt() == -1;
        c.together = r[4].toInt() == -1;
        c.togetherNumber = r[5].toInt();
        c.allowed = marks(r, 6);
        // The key is the grade number and the course name, the same fields a TEACHER_COURSE row
        // uses to refer to a course.
        courses.insert({r[0].toInt(), r[1].toString()}, c);
    }

    QList<Assignment> assignments;
    for (const QVariantList& r : rows(db, QStringLiteral("SELECT TEACHER_NO, YEAR, FASEL, COURSE, COURSE_NASAT, COURSE_COUNT"
                                                        " FROM TEACHER_COURSE"),
                                      problems))
        assignments << Assignment{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toString(), r[4].toInt() == -1, r[5].toInt()};

    // A newly made school must have no timetable results yet, so every result and waiting table
    // must be empty.
    for (const QString& table : {QStringLiteral("FASEL_FINAL"), QStringLiteral("TEACHER_FINAL"),
                                 QStringLiteral("FASEL_FINAL_HAND"), QStringLiteral("TEACHER_FINAL_HAND"),
                                 QStringLiteral("WAIT_TABLE")}) {
        if (db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt() != 0)
            fail(table + QStringLiteral(" is not empty"));
    }

    // Weekly sums of the grades.
    for (auto g = grades.cbegin(); g != grades.cend(); ++g) {
        int week = 0;
        for (int d = 0; d < days; ++d)
            week += g->periods[d];
        int sum = 0;
        for (auto c = courses.cbegin(); c != courses.cend(); ++c)
            sum += c.key().first == g->no ? c->count : 0;
        // Only grades in school must match. Example: a 5-day week of 7 periods needs the grade's
        // course counts to sum to 35.
        if (g->inSchool && sum != week)
            fail(QStringLiteral("%1: courses sum to %2, the week has %3 periods").arg(g.key()).arg(sum).arg(week));
    }

    // Who teaches what: basic assignments by (grade, section, course), activity supervisors.
    QMap<std::tuple<int, int, QString>, QList<int>> basic;
    QMap<Key, QList<int>> supervisors;
    for (const Assignment& a : assignments) {
        // Every assignment must match a grade course with the same count and the same kind;
        // activity assignments must also use section 0.
        const auto c = courses.constFind({a.grade, a.course});
        if (c == courses.cend()) {
            fail(QStringLiteral("assignment of %1 in grade %2 has no grade course").arg(a.course).arg(a.grade));
            continue;
        }
        if (a.count != c->count)
            fail(QStringLiteral("assignment of %1 counts %2, the course %3").arg(a.course).arg(a.count).arg(c->count));
        if (a.activity != c->activity || (a.activity && a.section != 0))
            fail(QStringLiteral("assignment of %1 in grade %2 has the wrong kind").arg(a.course).arg(a.grade));
        // Activities are grouped by (grade, course) into supervisors; lessons are grouped by
        // (grade, section, course) so that more than one teacher on one key can be found later.
        if (a.activity)
            supervisors[{a.grade, a.course}] << a.teacher;
        else
            basic[{a.grade, a.section, a.course}] << a.teacher;
    }

    // busy[teacher number][slot]: lessons and activity duties.
    QHash<int, std::array<int, 61>> busy;
    for (auto s = supervisors.cbegin(); s != supervisors.cend(); ++s) {
        // A supervisor is busy at every allowed slot of the activity, because the activity is held
        // at all of them. This lets a lesson at the same slot count as a clash.
        const GradeCourse& c = courses[s.key()];
        for (int t : *s) {
            for (int slot = 1; slot <= 60; ++slot)
                busy[t][slot] += c.allowed[slot] ? 1 : 0;
        }
    }

    // The hidden timetable, section by section.
    QMap<std::tuple<int, int, QString>, std::array<int, 6>> perDay;
    QSet<std::pair<int, int>> seenSections;
    for (const HiddenSection& hs : made.hidden.sections) {
        const QString gradeName = school.grades[hs.grade].name;
        // An unknown grade name is inserted as a default Grade with inSchool false, which the next
        // test then reports.
        const Grade& g = grades[gradeName];
        seenSections.insert({g.no, hs.section});
        if (!g.inSchool || hs.section < 1 || hs.section > g.sections)
            fail(QStringLiteral("%1 / %2 is not a section of the school").arg(gradeName).arg(hs.section));
        for (int slot = 1; slot <= 60; ++slot) {
            const HiddenCell& cell = hs.cells[slot];
            const int d = dayOfSlot(slot);
            const int p = periodOfSlot(slot);
            // A slot belongs to the week only if its day is within the school's days and its
            // period is within that grade's periods for the day.
            const bool exists = d < days && p <= g.periods[d];
            if (!exists) {
                if (!cell.isFree())
                    fail(QStringLiteral("%1 / %2: lesson in slot %3 outside the week").arg(gradeName).arg(hs.section).arg(slot));
                continue;
            }
            if (cell.isFree()) {
                fail(QStringLiteral("%1 / %2: slot %3 is empty").arg(gradeName).arg(hs.section).arg(slot));
                continue;
            }
            const QString course = school.courses[cell.course];
            const GradeCourse& c = courses[{g.no, course}];
            // Activity cells carry no teacher; their supervisors were already counted in busy, so
            // only the course kind and slot are checked.
            if (cell.activity) {
                if (!c.activity || !c.allowed[slot])
                    fail(QStringLiteral("%1 / %2: activity %3 in slot %4 it is not held in").arg(gradeName).arg(hs.section).arg(course).arg(slot));
                continue;
            }
            const QString teacherName = school.teachers[cell.teacher].name;
            const Teacher& t = teachers[teacherName];
            const QList<int> assigned = basic.value({g.no, hs.section, course});
            // The (grade, section, course) key must have exactly one assigned teacher, and it must
            // be the teacher in this cell. A missing or shared assignment fails here.
            if (assigned != QList<int>{t.no})
                fail(QStringLiteral("%1 / %2: %3 is not assigned to teacher %4 alone").arg(gradeName).arg(hs.section).arg(course).arg(t.no));
            if (!t.suits[slot])
                fail(QStringLiteral("teacher %1 teaches in unsuitable slot %2").arg(t.no).arg(slot));
            if (!c.allowed[slot])
                fail(QStringLiteral("%1: %2 stands in disallowed slot %3").arg(gradeName, course).arg(slot));
            // The increment also counts activity duties added earlier, so a lesson at a slot where
            // the teacher supervises an activity is reported too.
            if (++busy[t.no][slot] > 1)
                fail(QStringLiteral("teacher %1 is in two places in slot %2").arg(t.no).arg(slot));
            ++perDay[{g.no, hs.section, course}][d];
        }
    }
    for (auto g = grades.cbegin(); g != grades.cend(); ++g) {
        // The inSchool test in the loop condition skips grades that are not in school. Every
        // section 1..sections of a grade in school needs a hidden timetable.
        for (int f = 1; g->inSchool && f <= g->sections; ++f) {
            if (!seenSections.contains({g->no, f}))
                fail(QStringLiteral("%1 / %2 has no hidden timetable").arg(g.key()).arg(f));
        }
    }

    // Weekly counts, daily maxima and pairs of every basic assignment.
    QHash<int, const Teacher*> byNumber;
    // Lookups by number; these pointers point into the grades and teachers hashes built above.
    for (const Teacher& t : teachers)
        byNumber.insert(t.no, &t);
    QHash<int, const Grade*> gradeByNumber;
    for (const Grade& g : grades)
        gradeByNumber.insert(g.no, &g);
    for (auto a = basic.cbegin(); a != basic.cend(); ++a) {
        const auto& [gradeNo, section, course] = a.key();
        const Grade& g = *gradeByNumber.value(gradeNo);
        const GradeCourse& c = courses[{gradeNo, course}];
        if (a->size() != 1) {
            fail(QStringLiteral("%1 of section %2 has %3 teachers").arg(course).arg(section).arg(a->size()));
            continue;
        }
        const Teacher* t = byNumber.value(a->first());
        if (!t) {
            fail(QStringLiteral("assignment names teacher %1 who does not exist").arg(a->first()));
            continue;
        }
        // A key with no placed lessons gives an all-zero day array, so placed is 0 and the count
        // check fails.
        const std::array<int, 6> counts = perDay.value(a.key());
        int placed = 0;
        int usable = 0;
        for (int d = 0; d < days; ++d) {
            placed += counts[d];
            bool allowed = false, suited = false;
            for (int p = 1; p <= g.periods[d]; ++p) {
                allowed = allowed || c.allowed[slotOf(d, p)];
                suited = suited || t->suits[slotOf(d, p)];
            }
            // A day is usable if the course is allowed in at least one of its periods and the
            // teacher suits at least one of them, not necessarily the same period.
            usable += allowed && suited;
        }
        if (placed != c.count)
            fail(QStringLiteral("%1 of section %2 has %3 lessons, its count is %4").arg(course).arg(section).arg(placed).arg(c.count));
        // Daily maximum is count divided by usable days, rounded up. Example: 4 lessons over 5
        // usable days gives (4 + 4) / 5 = 1; 6 lessons give 2. With no usable day the whole count
        // is allowed.
        int limit = usable == 0 ? c.count : (c.count + usable - 1) / usable;
        // A course taught in pairs may have at least 2 lessons a day, so that one pair fits into a
        // single day.
        if (c.together)
            limit = std::max(limit, 2);
        for (int d = 0; d < days; ++d) {
            if (counts[d] > limit)
                fail(QStringLiteral("%1 of section %2 has %3 lessons on day %4, at most %5").arg(course).arg(section).arg(counts[d]).arg(d).arg(limit));
        }
        if (c.together) {
            const HiddenSection* hs = nullptr;
            // The loop keeps the last section that matches this grade number and section.
            for (const HiddenSection& s : made.hidden.sections) {
                if (grades[school.grades[s.grade].name].no == gradeNo && s.section == section)
                    hs = &s;
            }
            int pairs = 0;
            for (int d = 0; hs && d < days; ++d) {
                for (int p = 1; p < g.periods[d]; ++p) {
                    const HiddenCell& x = hs->cells[slotOf(d, p)];
                    const HiddenCell& y = hs->cells[slotOf(d, p + 1)];
                    // Two adjacent periods form a pair if both hold this lesson course and no
                    // break follows the first. The p += 1 below then moves past the second period,
                    // so three in a row count as one pair.
                    if (!x.isFree() && !x.activity && school.courses[x.course] == course && !y.isFree() && !y.activity
                        && school.courses[y.course] == course && !g.breaks.contains(p)) {
                        ++pairs;
                        ++p;
                    }
                }
            }
            // Required pairs are half of TOGATHER_NUMBER, but never more than count / 2. Example:
            // TOGATHER_NUMBER 4 with count 3 requires min(2, 1) = 1 pair.
            if (pairs < std::min(c.togetherNumber / 2, c.count / 2))
                fail(QStringLiteral("%1 of section %2 has %3 pairs, %4 wanted").arg(course).arg(section).arg(pairs).arg(c.togetherNumber / 2));
        }
    }

    // Activities: held at their allowed slots, which are as many as their count.
    for (auto c = courses.cbegin(); c != courses.cend(); ++c) {
        if (!c->activity)
            continue;
        const Grade& g = *gradeByNumber.value(c.key().first);
        int held = 0;
        for (int slot = 1; slot <= 60; ++slot) {
            const int d = dayOfSlot(slot);
            const int p = periodOfSlot(slot);
            // Each allowed slot of an activity must lie inside its grade's week, and the number of
            // those slots must equal the activity's count.
            if (c->allowed[slot] && !(d < days && p <= g.periods[d]))
                fail(QStringLiteral("activity %1 allowed outside the week").arg(c.key().second));
            held += c->allowed[slot] && d < days && p <= g.periods[d];
        }
        if (held != c->count)
            fail(QStringLiteral("activity %1 is allowed in %2 slots, its count is %3").arg(c.key().second).arg(held).arg(c->count));
        const int supervising = static_cast<int>(supervisors.value(c.key()).size());
        // An activity needs one or two supervisors.
        if (supervising < 1 || supervising > 2)
            fail(QStringLiteral("activity %1 has %2 teachers").arg(c.key().second).arg(supervising));
        for (const HiddenSection& hs : made.hidden.sections) {
            if (grades[school.grades[hs.grade].name].no != g.no)
                continue;
            for (int slot = 1; slot <= 60; ++slot) {
                const HiddenCell& cell = hs.cells[slot];
                const bool here = cell.activity && school.courses[cell.course] == c.key().second;
                // The check works both ways: the activity must fill each of its allowed slots in
                // every section of the grade and appear at no other slot.
                if (here != c->allowed[slot])
                    fail(QStringLiteral("activity %1 of section %2 is not at its slots (slot %3)").arg(c.key().second).arg(hs.section).arg(slot));
            }
        }
    }

    // Teachers: limits kept, load not above what was entered.
    for (const Teacher& t : teachers) {
        // A teacher without duties gets a zero array from value(), which keeps every limit.
        const std::array<int, 61> b = busy.value(t.no);
        int work = 0;
        for (const Assignment& a : assignments)
            work += a.teacher == t.no ? a.count : 0;
        if (work > t.load)
            fail(QStringLiteral("teacher %1 has %2 periods, a load of %3").arg(t.no).arg(work).arg(t.load));
        for (int d = 0; d < days; ++d) {
            int inDay = 0, run = 0, longest = 0;
            for (int p = 1; p <= 10; ++p) {
                // The check is repeated here because the lesson loop did not catch two activity
                // duties at the same slot.
                if (b[slotOf(d, p)] > 1)
                    fail(QStringLiteral("teacher %1 has two duties in slot %2").arg(t.no).arg(slotOf(d, p)));
                inDay += b[slotOf(d, p)] > 0;
                // The run resets at each free period, and longest keeps the longest run of
                // consecutive busy periods in the day.
                run = b[slotOf(d, p)] > 0 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (inDay > t.maxInDay || longest > t.maxTogether)
                fail(QStringLiteral("teacher %1 breaks the daily or consecutive limit on day %2").arg(t.no).arg(d));
        }
    }
    return problems;
}
