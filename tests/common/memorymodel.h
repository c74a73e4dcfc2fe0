#pragma once

#include <QString>
#include <initializer_list>

#include "construct/runmodel.h"

// A model built in memory for the placement tests: one grade in the school with
// `sections` sections and `periods` periods every day, teachers numbered
// 1 .. n suited everywhere, courses allowed everywhere. prepare() makes the
// empty tables the preparation leaves.
class MemoryModel {
public:
    MemoryModel(int days, int periods, int sections);

    int teacher(int number, int maxInDay = 5, int maxTogether = 3);
    int course(const QString& name, int count);
    int assign(int teacherNo, int fasel, const QString& course);
    RunModel& prepare();

    RunModel model;
    // The class code of a lesson of teacher / course.
    CellValue code(int teacherNo, const QString& course, char kind = '1') const;
    // Places a lesson of the teacher and course in a section at a slot, both tables.
    void put(int teacherNo, int section, const QString& course, int slot, char kind = '1');
};
