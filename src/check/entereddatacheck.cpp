/*
 * Runs the entered-data check over grades, teachers and assignments, listing each problem as a
 * line of text. checkEnteredData clears the caller's list and hands it to a Checker. The Checker
 * reads every grade and teacher once, then runs eight numbered checks and a final group in a fixed
 * order, writing findings and separator lines straight into that list. It stops at the first
 * database error. writeErrorList copies a finished list into ERROR_MSG of the print database
 * inside one transaction, and a settable printer function is kept in one static slot.
 */
#include "check/entereddatacheck.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>

#include "check/assignmentswithoutteacher.h"
#include "check/unplaceableassignments.h"
#include "check/wrongkindvalues.h"
#include "core/days.h"
#include "core/slot.h"
#include "store/database.h"
#include "store/programvalues.h"
#include "store/schema.h"

namespace {

// One YEARS row: days[k-1] holds the periods on school day k, inSchool is true when IN_SCHOOL
// holds -1, and sections comes from FASEL_COUNT.
struct Grade {
    int no = 0;
    QString name;
    QString shortName;
    std::array<int, Slot::DaysMax> days{};
    bool inSchool = false;
    int sections = 0;

    // Periods of the grade on school day k (1 .. 6).
    int periodsOn(int k) const { return k >= 1 && k <= Slot::DaysMax ? days[k - 1] : 0; }
};

// One TEACHERS row. available[s] is true when the teacher's column for slot s holds -1; index 0 is
// unused, so slot codes index the array directly.
struct Teacher {
    int no = 0;
    QString name;
    int load = 0;          // TEACHER_ALL_COURSE
    int maxTogether = 0;   // TEACHER_MAX_TOGETHER
    std::array<bool, Slot::CodeMax + 1> available{};
};

QString n(int v)
{
    return QString::number(v);
}

DbError readGrades(Database& db, QList<Grade>& grades)
{
    QList<QVariantList> rows;
    // Ordering by YEAR_NO makes every check that walks m_grades report grades in number order.
    if (DbError e = db.select(QStringLiteral("SELECT YEAR_NO, YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4,"
                                             " DAY_5, DAY_6, IN_SCHOOL, FASEL_COUNT FROM YEARS ORDER BY YEAR_NO"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        Grade g;
        g.no = r[0].toInt();
        g.name = r[1].toString();
        g.shortName = r[2].toString();
        for (int k = 0; k < Slot::DaysMax; ++k)
            g.days[k] = r[3 + k].toInt();
        // Only -1 counts as in school; any other value, 0 included, leaves the grade out of checks
        // 2 to 6 and 8.
        g.inSchool = r[9].toInt() == -1;
        g.sections = r[10].toInt();
        grades << g;
    }
    return {};
}

DbError readTeachers(Database& db, QList<Teacher>& teachers)
{
    QList<QVariantList> rows;
    // The slot columns follow the four fixed columns, so slot s is read from r[3 + s]; slot 1, for
    // example, is at index 4.
    if (DbError e = db.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_NAME, TEACHER_ALL_COURSE, TEACHER_MAX_TOGETHER, %1"
                                             " FROM TEACHERS ORDER BY TEACHER_NAME")
                                  .arg(Schema::slotColumnList(QStringLiteral("TE_"))),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        Teacher t;
        t.no = r[0].toInt();
        t.name = r[1].toString();
        t.load = r[2].toInt();
        t.maxTogether = r[3].toInt();
        for (int s = 1; s <= Slot::CodeMax; ++s)
            t.available[s] = r[3 + s].toInt() == -1;
        teachers << t;
    }
    return {};
}

class Checker {
public:
    // The Checker keeps a reference to the caller's list, so findings land there as they are
    // found, even if a later step fails.
    Checker(Database& db, const SchoolWeek& week, QStringList& lines) : m_db(db), m_week(week), m_lines(lines) {}

    DbError run()
    {
        // The week replaces the defaults of 5 days and 7 periods before any check reads them.
        m_days = m_week.days;
        m_periods = m_week.periods;
        if (DbError e = readGrades(m_db, m_grades); e)
            return e;
        if (DbError e = readTeachers(m_db, m_teachers); e)
            return e;
        // m_gradeByNo holds copies for lookup by number. A number that is not found yields a
        // default Grade with no periods on any day.
        for (const Grade& g : m_grades)
            m_gradeByNo.insert(g.no, g);
        using Step = DbError (Checker::*)();
        // separatorAfter is read at the same index as steps, so the two arrays must stay the same
        // length and in the same order.
        const Step steps[] = {&Checker::courseCountChanged, &Checker::gradePeriods, &Checker::basicWithoutTeacher,
                              &Checker::activityWithoutTeacher, &Checker::activityMarkedSlots,
                              &Checker::teacherAvailability, &Checker::crowdedTeachers, &Checker::teachersPerSlot,
                              &Checker::findingsOfOurs};
        // Separators after checks 1, 2, 4 (3 and 4 share one), 5, 6 and 7.
        const bool separatorAfter[] = {true, true, false, true, true, true, true, false, false};
        for (size_t i = 0; i < std::size(steps); ++i) {
            // The first failing step ends the run; lines added by earlier steps stay in the list.
            if (DbError e = (this->*steps[i])(); e)
                return e;
            if (separatorAfter[i])
                m_lines << checkSeparator();
        }
        return {};
    }

private:
    // Check 1: assignments whose period count is out of date.
    DbError courseCountChanged()
    {
        QList<QVariantList> rows;
        // The inner joins keep only assignments whose teacher, course and grade all still exist.
        // The assignment's own COURSE_COUNT is compared with the course's current one.
        if (DbError e = m_db.select(
                QStringLiteral("SELECT T.TEACHER_NAME, TC.COURSE, Y.YEAR_NAME, TC.FASEL FROM TEACHER_COURSE TC"
                               " JOIN TEACHERS T ON T.TEACHER_NO = TC.TEACHER_NO"
                               " JOIN COURSE_IN_SCHOOL C ON C.YEAR_NO = TC.YEAR AND C.COURSE_NAME = TC.COURSE"
                               " JOIN YEARS Y ON Y.YEAR_NO = TC.YEAR"
                               " WHERE TC.COURSE_COUNT <> C.COURSE_COUNT ORDER BY T.TEACHER_NAME, TC.ID"),
                {}, rows);
            e)
            return e;
        for (const QVariantList& r : rows)
            m_lines << QStringLiteral("المدرس  ( ") + r[0].toString() + QStringLiteral(" ) للمادة ( ") + r[1].toString()
                    + QStringLiteral(" ) للمرحلة ( ") + r[2].toString() + QStringLiteral(" ) الفصل ( ")
                    + r[3].toString() + QStringLiteral(" ) يرجى إلغاء اسنادها وإعادته من جديد لتغير عدد الحصص");
        return {};
    }

    // Check 2: a grade's periods against the sum of its courses' periods.
    DbError gradePeriods()
    {
        for (const Grade& g : m_grades) {
            if (!g.inSchool)
                continue;
            DbError e;
            const QVariant sum = m_db.scalar(
                QStringLiteral("SELECT sum(COURSE_COUNT) FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ?"), {g.no}, &e);
            if (e)
                return e;
            // sum() over no rows gives NULL, so a grade with no courses is skipped rather than
            // reported.
            if (sum.isNull() || !sum.isValid())
                continue;  // no course at all
            const int s = sum.toInt();
            int p = 0;
            // Only the first m_days school days count. For example, days of 7, 7, 7, 7 and 6
            // periods give 34, and no line is listed when the courses also sum to 34.
            for (int k = 1; k <= m_days; ++k)
                p += g.periodsOn(k);
            if (p > s)
                m_lines << QStringLiteral("عدد حصص المرحلة  ( ") + g.shortName
                        + QStringLiteral("  ) أكبر من عدد حصص المواد المدخلة لها");
            else if (p < s)
                m_lines << QStringLiteral("عدد حصص المرحلة  ( ") + g.shortName
                        + QStringLiteral("  )  أصغر من عدد حصص المواد المدخلة لها");
        }
        return {};
    }

    // Courses of a grade of one kind, by name.
    DbError coursesOf(int yearNo, bool activity, QList<QVariantList>& rows)
    {
        // The slot columns follow name and count, so slot s sits at index 1 + s. The activity kind
        // is the rows where NASAT_COUSRE is -1.
        return m_db.select(QStringLiteral("SELECT COURSE_NAME, COURSE_COUNT, %1 FROM COURSE_IN_SCHOOL"
                                          " WHERE YEAR_NO = ? AND NASAT_COUSRE %2 ORDER BY COURSE_NAME")
                               .arg(Schema::slotColumnList(QStringLiteral("C_")),
                                    activity ? QStringLiteral("= -1") : QStringLiteral("<> -1")),
                           {yearNo}, rows);
    }

    DbError assigned(int yearNo, int section, const QString& course, bool& found)
    {
        DbError e;
        // found is true when scalar returns a valid value, which happens when at least one
        // matching row exists.
        found = m_db.scalar(QStringLiteral("SELECT 1 FROM TEACHER_COURSE WHERE YEAR = ? AND FASEL = ? AND COURSE = ?"),
                            {yearNo, section, course}, &e)
                    .isValid();
        return e;
    }

    // Calls visit(grade, course row) for every basic (activity) course of
    // every grade in the school; stops at the first error.
    template <class Visit>
    DbError eachCourse(bool activity, Visit visit)
    {
        for (const Grade& g : m_grades) {
            if (!g.inSchool)
                continue;
            QList<QVariantList> courses;
            if (DbError e = coursesOf(g.no, activity, courses); e)
                return e;
            for (const QVariantList& c : courses)
                if (DbError e = visit(g, c); e)
                    return e;
        }
        return {};
    }

    // Check 3: basic courses of a section without a teacher.
    DbError basicWithoutTeacher()
    {
        return eachCourse(false, [this](const Grade& g, const QVariantList& c) -> DbError {
            const QString course = c[0].toString();
            // Sections run from 1 to FASEL_COUNT, and each missing one gets its own line. For
            // example, 3 sections with only section 2 assigned give two lines.
            for (int s = 1; s <= g.sections; ++s) {
                bool found = false;
                if (DbError e = assigned(g.no, s, course, found); e)
                    return e;
                if (!found)
                    m_lines << QStringLiteral("المادة  ( ") + course + QStringLiteral(" ) للمرحلة ( ") + g.shortName
                            + QStringLiteral(" ) الفصل ( ") + n(s) + QStringLiteral(" ) لم يتم اسنادها الى أي مدرس");
            }
            return {};
        });
    }

    // Check 4: activity courses without a teacher.
    DbError activityWithoutTeacher()
    {
        return eachCourse(true, [this](const Grade& g, const QVariantList& c) -> DbError {
            bool found = false;
            // Activity assignments are looked up under section 0, matching how activity rows carry
            // no section.
            if (DbError e = assigned(g.no, 0, c[0].toString(), found); e)
                return e;
            if (!found)
                m_lines << QStringLiteral("المادة  ( ") + c[0].toString() + QStringLiteral(" ) للمرحلة ( ") + g.shortName
                        + QStringLiteral(" ) لم يتم اسنادها الى أي مدرس");
            return {};
        });
    }

    // Check 5: an activity course marked in more slots than its periods.
    DbError activityMarkedSlots()
    {
        return eachCourse(true, [this](const Grade& g, const QVariantList& c) -> DbError {
            int marked = 0;
            for (int d = 0; d < m_days; ++d)
                for (int p = 1; p <= std::min(g.periodsOn(d + 1), Slot::PeriodsPerDayMax); ++p)
                    marked += c[1 + slotOf(d, p)].toInt() == -1 ? 1 : 0;
            const int count = c[1].toInt();
            // Only more marks than periods is listed; fewer marks pass.
            if (marked > count)
                m_lines << QStringLiteral(" لابد أن تكون حصص النشاط (") + c[0].toString() + QStringLiteral("(") + n(count)
                        + QStringLiteral(") للمرحلة") + g.shortName
                        + QStringLiteral(") يساوي الحصص للمادة في تفضيلات مادة ( هنا ") + n(marked) + QStringLiteral(")");
            return {};
        });
    }

    // Check 6: each teacher's available slots against the teacher's work.
    DbError teacherAvailability()
    {
        for (const Teacher& t : m_teachers) {
            QList<QVariantList> rows;
            if (DbError e = m_db.select(
                    QStringLiteral("SELECT sum(C.COURSE_COUNT), count(*) FROM TEACHER_COURSE TC"
                                   " JOIN COURSE_IN_SCHOOL C ON C.YEAR_NO = TC.YEAR AND C.COURSE_NAME = TC.COURSE"
                                   " WHERE TC.TEACHER_NO = ?"),
                    {t.no}, rows);
                e)
                return e;
            // count(*) separates a teacher with no assignments, who is skipped, from one whose sum
            // is zero.
            if (rows.isEmpty() || rows[0][1].toInt() == 0)
                continue;
            const int work = rows[0][0].toInt();
            QList<QVariantList> years;
            if (DbError e = m_db.select(QStringLiteral("SELECT DISTINCT YEAR FROM TEACHER_COURSE WHERE TEACHER_NO = ?"),
                                        {t.no}, years);
                e)
                return e;
            // L(t, k): the longest day k among the teacher's grades.
            std::array<int, Slot::DaysMax + 1> dayLength{};
            for (const QVariantList& y : years) {
                const Grade g = m_gradeByNo.value(y[0].toInt());
                for (int k = 1; k <= Slot::DaysMax; ++k)
                    dayLength[k] = std::max(dayLength[k], g.periodsOn(k));
            }
            int available = 0;
            int underLimit = 0;
            // available counts free slots. underLimit counts the free slots usable without
            // exceeding maxTogether periods in a row: after a run reaches the limit, the next free
            // period resets the run and is not counted. With maxTogether 2 and periods 1 to 5
            // free, periods 1, 2, 4 and 5 count, giving 4. With maxTogether 0, no period counts.
            for (int d = 0; d < m_days; ++d) {
                int run = 0;
                for (int p = 1; p <= std::min(dayLength[d + 1], Slot::PeriodsPerDayMax); ++p) {
                    const bool free = t.available[slotOf(d, p)];
                    available += free ? 1 : 0;
                    if (!free || run == t.maxTogether) {
                        run = 0;
                    } else {
                        ++run;
                        ++underLimit;
                    }
                }
            }
            // Error (1) skips both error (2) and the load comparison for this teacher.
            if (available < work) {
                m_lines << QStringLiteral("عدد حصص المدرس  ( ") + t.name
                        + QStringLiteral("  ) أقل من عدد حصص المواد المدخلة له خطأ رقم  (1) ( شروط المدرس ) ينصح تعديله");
                continue;
            }
            if (underLimit < work)
                m_lines << QStringLiteral("عدد حصص المدرس  ( ") + t.name
                        + QStringLiteral("  ) أقل من عدد حصص المواد المدخلة له خطأ رقم  (2) (شروط المدرس مع التعاقب الأعظمي) ينصح تعديله");
            // The line shows the assigned work against the teacher's load, as work / load.
            if (t.load < work)
                m_lines << QStringLiteral("عدد الحصص المدخلة للمدرس  ( ") + t.name
                        + QStringLiteral("  ) أكبر من نصابه يرجى تعديله") + QStringLiteral("  ") + n(work)
                        + QStringLiteral(" / ") + n(t.load);
        }
        return {};
    }

    // Check 7: teachers whose load is far above the average grade's week.
    DbError crowdedTeachers()
    {
        // An empty grade list returns early, which also keeps the division below from dividing by
        // zero.
        if (m_grades.isEmpty())
            return {};
        qint64 weeks = 0;
        for (const Grade& g : m_grades)
            for (int k = 1; k <= Slot::DaysMax; ++k)
                weeks += g.periodsOn(k);
        // The whole part of 85 × (ΣQ / grades) / 100, in whole numbers.
        const qint64 threshold = (85 * weeks) / (100 * qint64(m_grades.size()));
        DbError e;
        // Teachers are counted by the sum of the COURSE_COUNT copies on their assignments,
        // compared strictly above the threshold.
        const int crowded = m_db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT TEACHER_NO FROM TEACHER_COURSE"
                                                       " GROUP BY TEACHER_NO HAVING sum(COURSE_COUNT) > ?)"),
                                        {threshold}, &e)
                                .toInt();
        if (e)
            return e;
        if (crowded > 0)
            m_lines << QStringLiteral("هناك ضغط ( ") + QString::number(threshold)
                    + QStringLiteral(" ) كبير على بعض المدرسين ( ") + n(crowded)
                    + QStringLiteral(" ) سيحاول البرنامج عمل الجدول");
        return {};
    }

    // Check 8: enough available teachers in every slot for the sections in class.
    DbError teachersPerSlot()
    {
        // The grades each teacher teaches, so a teacher counts in a slot only for grades he has
        // assignments in.
        QHash<int, QSet<int>> gradesOfTeacher;
        QList<QVariantList> rows;
        if (DbError e = m_db.select(QStringLiteral("SELECT DISTINCT TEACHER_NO, YEAR FROM TEACHER_COURSE"), {}, rows); e)
            return e;
        for (const QVariantList& r : rows)
            gradesOfTeacher[r[0].toInt()].insert(r[1].toInt());
        for (int d = 0; d < m_days; ++d) {
            for (int p = 1; p <= m_periods; ++p) {
                QSet<int> inClass;
                int sections = 0;
                for (const Grade& g : m_grades) {
                    // A grade is in class at period p on day d when its day has at least p
                    // periods; all of its sections count then.
                    if (g.inSchool && g.periodsOn(d + 1) >= p) {
                        inClass.insert(g.no);
                        sections += g.sections;
                    }
                }
                if (inClass.isEmpty())
                    continue;
                int teachers = 0;
                for (const Teacher& t : m_teachers) {
                    // A teacher counts when free in that slot and teaching at least one grade that
                    // is in class.
                    if (t.available[slotOf(d, p)] && gradesOfTeacher.value(t.no).intersects(inClass))
                        ++teachers;
                }
                QString suffix;
                if (sections > teachers) {
                    suffix = QStringLiteral("  يجب تعديل شروط بعض المدرسين");
                } else {
                    // The margin is at least 2, otherwise a tenth of the sections plus one. With
                    // 30 sections the margin is 4: fewer than 30 teachers gives the must-change
                    // line, 30 to 33 the should-change line, and 34 or more nothing.
                    const int margin = std::max(2, sections / 10 + 1);
                    if (sections + margin > teachers)
                        suffix = QStringLiteral("  يفضل تعديل شروط بعض المدرسين");
                }
                if (!suffix.isEmpty())
                    m_lines << dayNameOfNumber(d + 1, m_week.startDayIndex) + QStringLiteral("  الحصة  ") + n(p)
                            + QStringLiteral(" عدد المدرسين ") + n(teachers) + QStringLiteral("  عدد الفصول ")
                            + n(sections) + suffix;
            }
        }
        return {};
    }

    // After check 8: a teacher in a group that is gone, assignments that can't
    // be placed, assignments of teachers that are gone, and values of the
    // wrong kind in number fields, under one separator when there are any.
    DbError findingsOfOurs()
    {
        // Findings are gathered in found first, so the separator is added only when there is at
        // least one.
        QStringList found;
        QList<QVariantList> rows;
        // NOT EXISTS also lists teachers whose group number is NULL, because no group row equals
        // NULL.
        if (DbError e = m_db.select(QStringLiteral("SELECT TEACHER_NAME FROM TEACHERS WHERE NOT EXISTS (SELECT 1"
                                                   " FROM TEACHER_GROUP G WHERE G.TEACHER_GROUP_NO = TEACHERS.TEACHER_GROUP_NO)"
                                                   " ORDER BY TEACHER_NAME"),
                                    {}, rows);
            e)
            return e;
        for (const QVariantList& r : rows)
            found << QStringLiteral("المدرس  ( ") + r[0].toString()
                    + QStringLiteral(" ) مسجل في مجموعة غير موجودة يرجى تعديل مجموعته");
        QList<UnplaceableAssignment> unplaceable;
        if (DbError e = findUnplaceableAssignments(m_db, unplaceable); e)
            return e;
        for (const UnplaceableAssignment& a : unplaceable)
            found << unplaceableText(a);
        QList<AssignmentWithoutTeacher> withoutTeacher;
        if (DbError e = findAssignmentsWithoutTeacher(m_db, withoutTeacher); e)
            return e;
        for (const AssignmentWithoutTeacher& a : withoutTeacher)
            found << withoutTeacherText(a);
        QList<WrongKindValue> wrongKind;
        if (DbError e = findWrongKindValues(m_db, wrongKind); e)
            return e;
        for (const WrongKindValue& v : wrongKind)
            found << wrongKindText(v);
        if (!found.isEmpty())
            m_lines << checkSeparator() << found;
        return {};
    }

    Database& m_db;
    const SchoolWeek m_week;
    QStringList& m_lines;
    int m_days = 5;
    int m_periods = 7;
    QList<Grade> m_grades;
    QHash<int, Grade> m_gradeByNo;
    QList<Teacher> m_teachers;
};

}  // namespace

QString checkSeparator()
{
    // checkFindingCount compares lines against this exact text of 66 dashes, so a separator built
    // any other way would count as a finding.
    return QString(66, QLatin1Char('-'));
}

QString checkDoneText()
{
    return QStringLiteral("انتهت العملية  بنجاح");
}

DbError checkEnteredData(Database& db, const SchoolWeek& week, QStringList& lines)
{
    lines.clear();
    // The list is cleared before the run, so after a failed run it holds only the lines of the
    // checks that finished.
    return Checker(db, week, lines).run();
}

DbError checkEnteredData(Database& db, QStringList& lines)
{
    // Uses the week from schoolWeek() at the time of the call.
    return checkEnteredData(db, schoolWeek(), lines);
}

DbError writeErrorList(Database& printDb, const QStringList& lines)
{
    // The delete and all inserts run in one transaction, committed only after every insert has
    // gone through.
    Transaction tx(printDb);
    if (tx.beginError())
        return tx.beginError();
    // Old rows are deleted first, so the table holds only this run's lines, in list order.
    if (DbError e = printDb.exec(QStringLiteral("DELETE FROM ERROR_MSG")); e)
        return e;
    for (const QString& line : lines) {
        if (DbError e = printDb.exec(QStringLiteral("INSERT INTO ERROR_MSG (ERROR) VALUES (?)"), {line}); e)
            return e;
    }
    return tx.commit();
}

namespace {
ErrorListPrinter& printerSlot()
{
    // A function-local static created on first use. setErrorListPrinter assigns into it, and
    // errorListPrinter returns a reference to it, so a reference taken earlier sees later
    // replacements.
    static ErrorListPrinter printer;
    return printer;
}
}  // namespace

void setErrorListPrinter(ErrorListPrinter printer)
{
    printerSlot() = std::move(printer);
}

const ErrorListPrinter& errorListPrinter()
{
    return printerSlot();
}
