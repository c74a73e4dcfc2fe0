#pragma once

class RunModel;

// A double booking the final check found.
struct Conflict {
    enum Side { None, Teacher, Class };
    Side side = None;
    int slot = 0;
    int number = 0;     // the section ID (teacher side) or teacher number (class side) booked twice
    explicit operator bool() const { return side != None; }
};

// The final check of a try, over the school's slots (day 0 .., period 1 ..
// SCHOOL_MAX_CLASS): first every slot on the teacher side (one section in the
// cells of two teachers), then every slot on the class side (one teacher in the
// cells of two sections). Activity lessons and manual marks (number -1) never
// count. The class side compares whole teacher numbers, so teacher 7 and
// teacher 70 (or 10 and 100) are different teachers.
Conflict findDoubleBooking(const RunModel& model);
