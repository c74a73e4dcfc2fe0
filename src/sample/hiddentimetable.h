#pragma once

#include <QList>
#include <QString>
#include <array>

#include "sample/school.h"

// The timetable a school was built from: it proves the school can be
// timetabled and is never written into the result tables.
struct HiddenCell {
    int course = -1;          // index into School::courses; -1 = free
    int teacher = -1;         // index into School::teachers; -1 for an activity
    bool activity = false;

    bool isFree() const { return course < 0; }
};

struct HiddenSection {
    int grade = 0;
    int section = 0;          // 1 .. FASEL_COUNT
    std::array<HiddenCell, 61> cells{};   // by slot
};

struct HiddenTimetable {
    QList<HiddenSection> sections;
};

// A school together with the timetable it was derived from.
struct GeneratedSchool {
    School school;
    HiddenTimetable hidden;
    QString error;            // empty when the school was made
    bool refused = false;     // the request itself can't be met (as opposed to no timetable found)

    bool ok() const { return error.isEmpty(); }
};
