#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>

#include "common/datafolder.h"

// Writes a small school into a test data file with SQL, one call per row.
class SchoolFixture {
public:
    explicit SchoolFixture(Database& db);

    // INITIAL_SCHOOL_VALUE and the program-wide values.
    void school(int days, int periods);
    // A grade in the school with `sections` sections and the same number of
    // periods every school day; returns YEAR_NO.
    int grade(const QString& name, int sections, int periodsPerDay, bool inSchool = true);
    void gradePeriods(int yearNo, int day, int periods);
    void gradeBreaks(int yearNo, int after1, int after2 = 0);
    // Returns TEACHER_NO.
    int teacher(const QString& name, int maxInDay = 5, int maxTogether = 3);
    void teacherSlot(int teacherNo, int slot, bool suits);
    // A course row of a grade (the course is created when missing); returns COURSE_IN_SCHOOL.ID.
    int course(int yearNo, const QString& name, int count, bool activity = false, bool together = false,
               int togetherNumber = 0);
    void courseSlot(int courseRowId, int slot, bool allowed);
    // Allows the course only in the listed slots.
    void courseOnly(int courseRowId, std::initializer_list<int> allowed);
    // Returns TEACHER_COURSE.ID.
    int assign(int teacherNo, int yearNo, int fasel, const QString& course, bool activity = false);

    // A manual-table lesson: the class cell of section (yearNo, fasel) with ID
    // `sectionId` and the teacher's cell, both kind "2"; COURSE_TAKE_HAND + 1.
    void handLesson(int yearNo, int fasel, int sectionId, int teacherNo, const QString& course, int slot);

    void exec(const QString& sql, const QVariantList& args = {});
    // Removes every grade, teacher, course and assignment (one file, several cases).
    void clear();

private:
    Database& m_db;
};

// A fresh program folder whose main file holds a school of five days and seven
// periods, with a fixture writing into it: where the driver tests start.
class SchoolFile {
public:
    SchoolFile() : db(folder.main()), f(db) { f.school(5, 7); }

    TestDataFolder folder;
    Database& db;
    SchoolFixture f;
};

// A stored cell of the written timetables: FASEL_FINAL by section ID,
// TEACHER_FINAL by TEACHER_NO.
QVariant sectionFinalCell(Database& db, int sectionId, int slot);
QVariant teacherFinalCell(Database& db, int teacherNo, int slot);
