/*
 * Reads the main data file into a fresh RunModel, and the hand-made tables into its manual rows.
 * Each table is read with one select, and the row code indexes its columns by position, so a
 * column added to a query shifts every index after it. Grades, teachers, course rows and
 * assignments are pushed in key order, with course names interned as they come. The names are
 * sorted and the indexes built only after all four are in.
 */
#include "construct/modelloader.h"

#include <algorithm>

#include "construct/runmodel.h"
#include "store/database.h"
#include "store/programvalues.h"
#include "store/schema.h"

namespace {
bool yes(const QVariant& v)
{
    // A stored flag is set only when it reads -1; 1 or any other value counts as false.
    return v.toInt() == -1;
}

QString slotList(const QString& prefix)
{
    return Schema::slotColumnList(prefix);
}
}  // namespace

QString teacherRowColumns()
{
    return Schema::teacherColumns().join(QStringLiteral(", "));
}

TeacherInfo teacherOfRow(const QVariantList& r)
{
    // The fields follow the order of Schema::teacherColumns, the same order the writer's insert
    // binds them in; groupNo is kept as the raw variant.
    TeacherInfo t;
    t.teacherNo = r[0].toInt();
    t.name = r[1].toString();
    t.shortName = r[2].toString();
    t.groupNo = r[3];
    t.allCourse = r[4].toInt();
    t.maxInDay = r[5].toInt();
    t.maxTogether = r[6].toInt();
    t.teacherAll = r[7].toInt();
    return t;
}

DbError loadRunModel(Database& db, RunModel& model, const SchoolWeek& week)
{
    model = RunModel{};
    // Out-of-range sizes are pulled in, not rejected: 7 days become 6, and 0 periods become 1.
    model.maxDay = std::clamp(week.days, 1, 6);
    model.maxClass = std::clamp(week.periods, 1, 10);
    model.startDayIndex = week.startDayIndex;

    QList<QVariantList> rows;
    // A failed select returns at once, leaving the model with whatever was loaded before it.
    if (DbError e = db.select(QStringLiteral("SELECT YEAR_NO, YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4,"
                                             " DAY_5, DAY_6, IN_SCHOOL, FASEL_COUNT, REST_1, REST_2, CLASS_1, CLASS_2"
                                             " FROM YEARS ORDER BY YEAR_NO"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        GradeInfo g;
        g.yearNo = r[0].toInt();
        g.name = r[1].toString();
        g.shortName = r[2].toString();
        // A grade's day may have 0 periods, but never more than 10.
        for (int d = 0; d < 6; ++d)
            g.periods[d] = std::clamp(r[3 + d].toInt(), 0, 10);
        g.inSchool = yes(r[9]);
        g.sectionCount = std::max(0, r[10].toInt());
        g.rest1 = yes(r[11]);
        g.rest2 = yes(r[12]);
        g.class1 = r[13].toInt();
        g.class2 = r[14].toInt();
        model.grades.push_back(std::move(g));
    }

    if (DbError e = db.select(QStringLiteral("SELECT %1, %2 FROM TEACHERS ORDER BY TEACHER_NO")
                                  .arg(teacherRowColumns(), slotList(QStringLiteral("TE_"))),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        TeacherInfo t = teacherOfRow(r);
        // Eight teacher columns come first, so slot 1 reads r[8] and slot 60 reads r[67]; the
        // suits entries are indexed from 1.
        for (int s = 1; s <= 60; ++s)
            t.suits[s] = yes(r[7 + s]);
        model.teachers.push_back(std::move(t));
    }

    if (DbError e = db.select(QStringLiteral("SELECT ID, YEAR_NO, COURSE_NAME, COURSE_COUNT, NASAT_COUSRE,"
                                             " COURSE_TOGATHER, TOGATHER_NUMBER, %1 FROM COURSE_IN_SCHOOL ORDER BY ID")
                                  .arg(slotList(QStringLiteral("C_"))),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        CourseRowInfo c;
        c.id = r[0].toInt();
        c.yearNo = r[1].toInt();
        c.course = model.internCourse(r[2].toString());
        c.count = r[3].toInt();
        c.activity = yes(r[4]);
        c.together = yes(r[5]);
        c.togetherNumber = r[6].toInt();
        // Seven leading columns here, so slot 1 reads r[7].
        for (int s = 1; s <= 60; ++s)
            c.allowed[s] = yes(r[6 + s]);
        model.courseRows.push_back(c);
    }

    if (DbError e = db.select(QStringLiteral("SELECT ID, TEACHER_NO, YEAR, FASEL, COURSE, COURSE_NASAT, COURSE_COUNT,"
                                             " COURSE_TAKE, COURSE_TAKE_HAND, TOGATHER_TAKE, TEACHER_ALL,"
                                             " CLASS_MAX_IN_DAY, COURSE_IN_WEEK FROM TEACHER_COURSE ORDER BY ID"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        Assignment a;
        a.id = r[0].toInt();
        a.teacherNo = r[1].toInt();
        a.yearNo = r[2].toInt();
        a.fasel = r[3].toInt();
        a.course = model.internCourse(r[4].toString());
        a.activity = yes(r[5]);
        a.courseCount = r[6].toInt();
        a.courseTake = r[7].toInt();
        a.courseTakeHand = r[8].toInt();
        a.togetherTake = r[9].toInt();
        a.teacherAll = r[10].toInt();
        a.classMaxInDay = r[11].toInt();
        a.courseInWeek = r[12].toInt();
        model.assignments.push_back(a);
    }

    model.sortCourseNames();
    model.buildIndexes();
    return {};
}

DbError loadManualTables(Database& db, RunModel& model)
{
    model.manualSections.clear();
    model.manualTeachers.clear();
    const QString cells = slotList(QStringLiteral("TE_"));
    QList<QVariantList> rows;
    if (DbError e = db.select(QStringLiteral("SELECT YEAR_NO, FASEL_NO, %1 FROM FASEL_FINAL_HAND ORDER BY rowid").arg(cells),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        ManualRow row;
        // A manual row whose year and section match no section of the model is dropped without
        // error.
        row.target = model.sectionOf(r[0].toInt(), r[1].toInt());
        if (row.target < 0)
            continue;
        // YEAR_NO and FASEL_NO lead, so slot s reads r[1 + s]; in the teacher table below only
        // TEACHER_NO leads, so slot s reads r[s].
        for (int s = 1; s <= 60; ++s)
            row.cells[s] = model.parseCell(r[1 + s]);
        model.manualSections.push_back(row);
    }
    if (DbError e = db.select(QStringLiteral("SELECT TEACHER_NO, %1 FROM TEACHER_FINAL_HAND ORDER BY rowid").arg(cells),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows) {
        ManualRow row;
        row.target = model.teacherOfNo(r[0].toInt());
        if (row.target < 0)
            continue;
        for (int s = 1; s <= 60; ++s)
            row.cells[s] = model.parseCell(r[s]);
        model.manualTeachers.push_back(row);
    }
    // The flag is set only once both tables have been read; an earlier failure returns without
    // touching it.
    model.manualLoaded = true;
    return {};
}
