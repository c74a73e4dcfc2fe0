#pragma once

#include <QString>

// A teacher's assigned periods against the weekly load (TEACHER_ALL_COURSE),
// as the basic-assignment screen shows them beside each other: the basic
// periods listed there plus the activity periods, each at its course's
// current weekly count, which is what the data check adds up too.
struct TeacherLoad {
    int basic = 0;
    int activity = 0;
    int load = 0;

    int assigned() const { return basic + activity; }
    bool overloaded() const { return assigned() > load; }
    // One line: how far the assigned periods are from the load.
    QString stateText() const;
};
