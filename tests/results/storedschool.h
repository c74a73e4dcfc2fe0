#pragma once

#include <QStringList>
#include <functional>

#include "common/schoolfixture.h"

class RunModel;

// A data file with one grade of two sections (IDs 1 and 2), five days of seven
// periods, teachers 1 .. 3 and the courses Math, Science and History taught
// by each teacher in each section; the result tables are written by the
// preparation and then hold the lessons `plant` puts into the model.
class StoredSchool : public SchoolFile {
public:
    StoredSchool();

    // Places lessons in the prepared model and writes the result tables.
    void write(const std::function<void(RunModel&)>& plant);
    // Places a lesson of the teacher and course in section ID `section` at the slot.
    static void put(RunModel& m, int teacherNo, int section, const QString& course, int slot, char kind = '1');

    // Every row of the table in key order, each value with its type, null kept apart.
    QStringList snapshot(const QString& table, const QString& key);

    int year = 0;
    static const QString Math;
    static const QString Science;
    static const QString History;
};
