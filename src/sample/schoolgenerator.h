#pragma once

#include <QString>
#include <cstdint>

#include "sample/hiddentimetable.h"
#include "shell/shellactions.h"

struct GeneratorOptions {
    int sections = 0;
    int days = 5;
    int periods = 7;
    std::uint64_t seed = 1;
    double tightness = 0;     // 0 .. 1: the share of the free room taken away
    bool pairs = false;       // some courses given in consecutive pairs
    bool activities = false;  // one activity course per grade
    bool breaks = false;      // grades with one or two breaks a day
    // Most courses given in pairs, more pairs wanted than fit: once the
    // timetable the school is built from is laid out (with the pairs of
    // `pairs`), seven courses in ten of two periods or more ask for a pair
    // (about two periods in five wanted in pairs), whatever room the
    // teachers and the grades have for them. The school keeps a timetable;
    // every pair together often does not.
    bool pairHeavy = false;
};

// Makes a school that is known to have a clash-free timetable: it first lays
// out a valid timetable at random (sections in grades of 2 to 6, every period
// filled, each course of a section taught by one teacher, loads of about 18 to
// 24 periods), then derives the grades, courses, weekly counts, teachers and
// assignments from it, and marks unsuitable teacher slots and disallowed
// course slots only where that timetable leaves room. The same options give
// the same school.
class SchoolGenerator {
public:
    static constexpr int MaxSections = 72;        // twelve grades of six sections
    static constexpr int MaxTeachers = ShellActions::MaxTeacherNumber;

    // Empty when the options can be used, else what is wrong with them.
    static QString checkOptions(const GeneratorOptions& options);
    static GeneratedSchool generate(const GeneratorOptions& options);
};
