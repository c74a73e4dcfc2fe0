/*
 * Scans the timetable for a slot where two cells claim the same thing, first over all teacher
 * cells and then over all class cells. It returns the first clash with its side, slot and number;
 * an empty Conflict means none was found. The keys of each slot are gathered into one reused
 * vector and handed to firstDuplicate.
 */
#include "construct/finalcheck.h"
#include "core/slot.h"

#include <algorithm>
#include <vector>

#include "construct/runmodel.h"

namespace {

// The first number that occurs twice, or false.
bool firstDuplicate(std::vector<int>& keys, int& duplicate)
{
    // Sorting puts equal keys side by side, so one pass over neighbours finds a duplicate and the
    // smallest duplicated key is reported; e.g. {5,2,5,2} sorts to {2,2,5,5} and gives 2. The
    // vector is left sorted.
    std::sort(keys.begin(), keys.end());
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i] == keys[i - 1]) {
            duplicate = keys[i];
            return true;
        }
    return false;
}

// Teacher side: the section number of a teacher cell, unless it is "-1", "0" or an activity.
bool teacherKey(CellValue c, int& key)
{
    if (!c.isLesson() || c.number == -1 || c.number == 0)
        return false;
    key = c.number;
    return true;
}

// Class side: the teacher number of a class cell with a value, unless it is -1.
bool classKey(CellValue c, int& key)
{
    switch (c.state) {
    case CellState::Empty:
    case CellState::Free:
        return false;
    case CellState::Unsuitable:
        // An Unsuitable class cell counts as key 0, so two such cells in one slot report a
        // class-side conflict with number 0.
        key = 0;
        return true;
    case CellState::Code:
    case CellState::Raw:
        if (c.number == -1)
            return false;
        key = c.number;
        return true;
    }
    return false;
}

}  // namespace

Conflict findDoubleBooking(const RunModel& model)
{
    std::vector<int> keys;
    // A slot yields at most one key per teacher or per section, so this capacity avoids regrowth
    // across slots.
    keys.reserve(std::max(model.teachers.size(), model.sections.size()));
    int key = 0;
    for (int d = 0; d < model.maxDay; ++d)
        for (int p = 1; p <= model.maxClass; ++p) {
            const int s = slotOf(d, p);
            keys.clear();
            for (int t = 0; t < int(model.teachers.size()); ++t)
                if (teacherKey(model.teacherCell(t, s), key))
                    keys.push_back(key);
            // key is reused as the output here; the value left by the gathering loop is
            // overwritten only when a duplicate is found.
            if (firstDuplicate(keys, key))
                return {Conflict::Teacher, s, key};
        }
    for (int d = 0; d < model.maxDay; ++d)
        for (int p = 1; p <= model.maxClass; ++p) {
            const int s = slotOf(d, p);
            keys.clear();
            for (int c = 0; c < int(model.sections.size()); ++c)
                if (classKey(model.classCell(c, s), key))
                    keys.push_back(key);
            if (firstDuplicate(keys, key))
                return {Conflict::Class, s, key};
        }
    return {};
}
