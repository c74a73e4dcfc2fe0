/*
 * Helpers that seed grades, courses, teachers and teaching assignments into a test database one
 * SQL statement at a time, plus two widget helpers: one picks a combo box entry by its text, the
 * other reads every cell of a CountGrid. Each seeder that returns a key reads the table's highest
 * key right after its insert. Order matters: a course row needs the YEAR_NO that seedGrade
 * returns, and an assignment needs the teacher and grade numbers that seedTeacher and seedGrade
 * return.
 */
#pragma once

#include <QComboBox>
#include <QString>

#include "common/screendriver.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

// Small schools for the assignment screens' tests, one SQL row at a time.

inline int seedGrade(Database& db, const QString& name, int sections = 1, int periodsPerDay = 7, bool inSchool = true)
{
    // The grade gets the same period count on each of DAY_1 to DAY_5, IN_SCHOOL is -1 for yes and
    // 0 for no, and the short name is the first four characters of the name; for example
    // seedGrade(db, name, 2, 6) stores six periods a day and FASEL_COUNT 2.
    run(db, QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4, DAY_5,"
                           " IN_SCHOOL, FASEL_COUNT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {name, name.left(4), periodsPerDay, periodsPerDay, periodsPerDay, periodsPerDay, periodsPerDay,
         inSchool ? -1 : 0, sections});
    // Returning the highest YEAR_NO as the new grade's number relies on each insert taking a
    // higher number than the rows before it.
    return valueOf(db, QStringLiteral("SELECT max(YEAR_NO) FROM YEARS")).toInt();
}

// The grade's course row (the course is made when missing); returns its ID.
inline int seedCourse(Database& db, int yearNo, const QString& name, int count = 0, bool activity = false)
{
    // The NOT EXISTS guard keeps one COURSE row per name, however many grades a test seeds the
    // same course for.
    run(db, QStringLiteral("INSERT OR IGNORE INTO COURSE (COURSE_NAME) SELECT ? WHERE NOT EXISTS"
                           " (SELECT 1 FROM COURSE WHERE COURSE_NAME = ?)"),
        {name, name});
    // COURSE_NO and COURSE_NAME are copied from COURSE by name; an activity stores NASAT_COUSRE as
    // -1.
    run(db, QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME, COURSE_COUNT, NASAT_COUSRE)"
                           " SELECT ?, COURSE_NO, COURSE_NAME, ?, ? FROM COURSE WHERE COURSE_NAME = ?"),
        {yearNo, count, activity ? -1 : 0, name});
    return valueOf(db, QStringLiteral("SELECT max(ID) FROM COURSE_IN_SCHOOL")).toInt();
}

inline int seedTeacher(Database& db, const QString& name)
{
    run(db, QStringLiteral("INSERT INTO TEACHERS (TEACHER_NAME, TEACHER_SHORT_NAME) VALUES (?, ?)"), {name, name});
    return valueOf(db, QStringLiteral("SELECT max(TEACHER_NO) FROM TEACHERS")).toInt();
}

inline void seedAssignment(Database& db, int teacherNo, int yearNo, int section, const QString& course,
                           bool activity = false)
{
    run(db, QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE, COURSE_NASAT)"
                           " VALUES (?, ?, ?, ?, ?)"),
        {teacherNo, yearNo, section, course, activity ? -1 : 0});
}

inline void choose(QComboBox* box, const QString& text)
{
    // When the text is missing the expectation fails but the test goes on, and setCurrentIndex(-1)
    // leaves the box with no current entry.
    const int i = box->findText(text);
    EXPECT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
}

// Every cell of a grid, row by row; for comparing what a grid shows.
inline QList<QStringList> cellsOf(const CountGrid* grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->columnCount(); ++c)
            row << grid->cellText(r, c);
        rows << row;
    }
    return rows;
}
