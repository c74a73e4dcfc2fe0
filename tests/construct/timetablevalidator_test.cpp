/*
 * Checks that timetableProblems reports each planted fault in an otherwise sound timetable as
 * exactly one problem containing the expected text, and reports nothing for the sound timetable.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/coursenames.h"
#include "common/memorymodel.h"
#include "construct/timetablevalidator.h"

namespace {


// A sound two-section timetable of teachers 1 and 2, then one fault planted
// in it: each fault is named, and the sound timetable has no problem.
TEST(TimetableValidator, NamesEachKindOfFault)
{
    struct Case {
        const char* what;
        std::function<void(MemoryModel&)> plant;
        ValidationOptions options;
        QString expected;   // a part of the one problem; empty: none
    };
    const ValidationOptions plain;
    // The pair check is on and the count check off, so the extra lesson is judged only as a lone
    // pair period.
    ValidationOptions withPairs;
    withPairs.pairs = true;
    withPairs.counts = false;
    // Sections and teachers are 1-based in the texts, and the slot numbers show ten slots a day:
    // slot 31 is day 4, period 1, and slot 23 is day 3, period 3.
    const Case cases[] = {
        {"sound", [](MemoryModel&) {}, plain, {}},
        {"a teacher in two sections",
         [](MemoryModel& f) { f.model.loadClassCell(1, 12, f.code(1, Math)); }, plain,
         QStringLiteral("teacher 1 in sections 1 and 2")},
        {"a class lesson without its teacher cell",
         [](MemoryModel& f) { f.model.loadClassCell(1, 31, f.code(2, Math)); }, plain,
         QStringLiteral("section 2 slot 31 (day 4, period 1): the teacher cell does not match")},
        {"a teacher cell without a value",
         [](MemoryModel& f) { f.model.loadTeacherCell(1, 5, CellValue::empty()); }, plain,
         QStringLiteral("teacher 2 slot 5 (day 1, period 5): no value")},
        {"a count that does not match",
         [](MemoryModel& f) { f.model.assignments[0].courseTake = 2; }, plain,
         QStringLiteral("assignment 1: 1 lessons in the table, COURSE_TAKE 2")},
        {"a fixed lesson alone, pairs checked",
         [](MemoryModel& f) { f.put(2, 1, Math, 23, '2'); }, withPairs,
         QStringLiteral("section 2 slot 23 (day 3, period 3): a pair period without its twin")},
    };
    for (const Case& c : cases) {
        MemoryModel f(5, 7, 2);
        f.teacher(1);
        f.teacher(2);
        f.course(Math, 4);
        f.assign(1, 1, Math);
        f.assign(2, 2, Math);
        RunModel& m = f.prepare();
        // Teacher 1 teaches the first section at slot 12 and teacher 2 the second section at slot
        // 13, one lesson each, which matches COURSE_TAKE 1.
        f.put(1, 0, Math, 12);
        f.put(2, 1, Math, 13);
        m.assignments[0].courseTake = 1;
        m.assignments[1].courseTake = 1;
        c.plant(f);
        const QStringList problems = timetableProblems(m, c.options);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.what << ": " << problems.join(QLatin1Char('\n')).toStdString();
        } else {
            // filter keeps the problems that contain the expected text, and exactly one of them
            // must.
            EXPECT_TRUE(problems.filter(c.expected).size() == 1)
                << c.what << ": " << problems.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
