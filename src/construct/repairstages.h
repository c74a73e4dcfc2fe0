#pragma once

#include <functional>

class RunContext;

// The repair stages the driver runs while lessons remain. A stage that is not
// there yet is skipped (an empty function; a missing teacher-move stage counts
// as returning false, which ends the driver's last loop).
//
//   moveInClass          L3_MAKE_TABLE_MOVE
//   moveInClassTwoSteps  L4_MAKE_TABLE_MOVE
//   classMove            L5_MAKE_TABLE_CLASS_MOVE
//   classMoveTwo         L5_MAKE_TABLE_CLASS_MOVE_2
//   teacherMove          L6_MAKE_TABLE (its result decides whether the last loop goes on)
//   randomReplace        L7_RND
//
// Each stage takes the run's context and keeps COURSE_TAKE and both result
// tables of the model consistent.
struct RepairStages {
    std::function<void(RunContext&)> moveInClass;
    std::function<void(RunContext&)> moveInClassTwoSteps;
    std::function<void(RunContext&)> classMove;
    std::function<void(RunContext&)> classMoveTwo;
    std::function<bool(RunContext&)> teacherMove;
    std::function<void(RunContext&)> randomReplace;
};

// The stages the program runs (repairstages.cpp: one line per stage).
RepairStages programRepairStages();
