#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// A whole school as the setup and assignment screens would have entered it,
// held in memory until it is written into a data folder. Indexes refer to the
// lists of the same School; the writer turns them into the table keys.

// One mark per slot of the week, index = 10 × day + period (1 .. 60); true = yes.
using SlotMarks = std::array<bool, 61>;
SlotMarks allSlots(bool value);

struct SchoolTexts {
    QString schoolName;   // SCHOOL_DESC
    QString yearName;     // YEAR_NAME
    QString principal;    // SCHOOL_MANEGER
    QString country;      // L_1
    QString ministry;     // L_2
    QString area;         // L_3
    QString centre;       // L_4
};

// A course of a grade (a COURSE_IN_SCHOOL row).
struct SchoolGradeCourse {
    int course = 0;              // index into School::courses
    int count = 0;               // COURSE_COUNT
    bool activity = false;       // NASAT_COUSRE
    int togetherNumber = 0;      // TOGATHER_NUMBER; COURSE_TOGATHER is yes when above 0
    SlotMarks allowed = allSlots(true);   // C_1 .. C_60

    bool together() const { return togetherNumber > 0; }
};

struct SchoolGrade {
    QString name;
    QString shortName;
    std::array<int, 6> dayPeriods{};   // DAY_1 .. DAY_6
    int sections = 0;                  // FASEL_COUNT
    bool rest1 = false;
    int class1 = 0;
    bool rest2 = false;
    int class2 = 0;
    QList<SchoolGradeCourse> courses;

    // Does a break fall between `period` and the next one?
    bool breakAfter(int period) const { return (rest1 && class1 == period) || (rest2 && class2 == period); }
    bool hasSlot(int day, int period) const { return day >= 0 && day < 6 && period >= 1 && period <= dayPeriods[day]; }
    // Index into `courses` of the course, -1 when the grade does not have it.
    int courseIndex(int course) const;
};

struct SchoolTeacher {
    QString name;
    QString shortName;
    int group = 0;            // index into School::groups
    int load = 0;             // TEACHER_ALL_COURSE
    int maxInDay = 5;         // TEACHER_MAX_IN_DAY
    int maxTogether = 3;      // TEACHER_MAX_TOGETHER
    SlotMarks suits = allSlots(true);   // TE_1 .. TE_60
};

// A TEACHER_COURSE row: a basic course of one section, or (section 0) an
// activity course of a grade supervised by the teacher.
struct SchoolAssignment {
    int teacher = 0;
    int grade = 0;
    int section = 0;
    int course = 0;           // index into School::courses
    bool activity = false;
};

struct BellTime {
    QString time;             // "HH:mm:ss"
    QString text;
};

struct School {
    int days = 5;             // SCHOOL_MAX_DAY
    int periods = 7;          // SCHOOL_MAX_CLASS
    QString startDay = QStringLiteral("الأحد");
    int timerRing = 3;
    SchoolTexts texts;
    QStringList groups;       // TEACHER_GROUP names, numbered 1, 2, .. in this order
    QStringList courses;      // COURSE names
    QList<SchoolGrade> grades;
    QList<SchoolTeacher> teachers;
    QList<SchoolAssignment> assignments;
    QList<BellTime> bells;

    int sectionCount() const;
    // COURSE_COUNT of an assignment's course in its grade.
    int countOf(const SchoolAssignment& a) const;
    const SchoolGradeCourse& gradeCourseOf(const SchoolAssignment& a) const;
    // Weekly periods of a teacher: every assignment's count, activities included.
    int loadOf(int teacher) const;
    // Periods a section of the grade has in a week.
    int weekPeriods(int grade) const;
    // The number of periods that are to be placed: every section's basic lessons.
    int basicLessons() const;
    // The most periods a day the construction allows for a basic assignment:
    // the weekly count spread over the days on which the course may stand in
    // some period of the grade and the teacher is suited to some period, taken
    // up; at least 2 for a course given in pairs.
    int classMaxInDay(const SchoolAssignment& a) const;
};
