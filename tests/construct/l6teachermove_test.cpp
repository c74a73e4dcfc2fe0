#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "construct/l6teachermove.h"
#include "repairmodel.h"

namespace {

const QString History = QStringLiteral("تاريخ");

// Two sections, two days of two periods. Section 1's only free slot is 12,
// where teacher 1 teaches religion in section 2; section 2 has slot 2 free,
// so that lesson can leave for day 1.
TEST(L6MakeTable, MovesTheTeachersOtherLessonAwayAndPlaces)
{
    RepairModel m(2, 2, 2);
    for (int t : {1, 2, 3, 4})
        m.teacher(t);
    const int science = m.assign(1, 1, Science);
    m.assign(1, 2, Religion);
    m.assign(2, 1, Math, 2);
    m.assign(3, 1, Art);
    m.assign(4, 2, Sport);
    m.build();
    m.block(4, {12});
    m.put(2, 1, Math, 1);
    m.put(3, 1, Art, 2);
    m.put(2, 1, Math, 11);
    m.put(4, 2, Sport, 1);
    m.put(1, 2, Religion, 12);

    EXPECT_FALSE(l6MakeTable(m.context()));

    EXPECT_EQ(m.cls(1, 12), m.code(1, Science));
    EXPECT_EQ(m.tch(1, 12), QStringLiteral("1    1علوم"));
    EXPECT_EQ(m.cls(2, 2), m.code(1, Religion));
    EXPECT_EQ(m.cls(2, 12), QString());
    EXPECT_EQ(m.need(science), 0);
    EXPECT_EQ(m.inconsistency(), QString());
}

TEST(L6MakeTable, ReportsAFreeSlotPassedOverForItsDay)
{
    RepairModel m(2, 2);
    for (int t : {1, 2, 3})
        m.teacher(t);
    const int science = m.assign(1, 1, Science, 2);
    m.assign(2, 1, Math);
    m.assign(3, 1, Art);
    m.build();
    m.put(2, 1, Math, 1);
    m.put(3, 1, Art, 2);
    m.put(1, 1, Science, 11);
    const TimetableCells before = m.cells();

    EXPECT_TRUE(l6MakeTable(m.context()));
    EXPECT_TRUE(m.unchangedSince(before));
    EXPECT_EQ(m.need(science), 1);
}

TEST(L6MakeHowManyChoice, ListsThePeriodsWhoseEmptyingKeepsTheRunWithinTheLimit)
{
    RepairModel m(1, 6, 2);
    m.teacher(1, 5, 3);
    for (const QString& c : {Religion, History, Math})
        m.assign(1, 2, c);
    m.build();
    m.put(1, 2, Religion, 1);
    m.put(1, 2, History, 2);
    m.put(1, 2, Math, 3);

    EXPECT_EQ(l6MakeHowManyChoice(m.model, 0, 0, 4), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(l6MakeHowManyChoice(m.model, 0, 0, 6), (std::vector<int>{1, 2, 3, 4, 5}));
}

// The teacher is free at the section's free slot 4 but already teaches periods
// 1 to 3 of that day (limit 3 in a row): the lesson at period 1 leaves for
// day 2, then the lesson is placed at 4.
TEST(L6MakeTable, RelievesTheTeachersDayThroughTheFirstChoice)
{
    RepairModel m(2, 4, 2);
    m.teacher(1, 5, 3);
    for (int t : {2, 3})
        m.teacher(t);
    const int science = m.assign(1, 1, Science);
    for (const QString& c : {Religion, History, Math})
        m.assign(1, 2, c);
    m.assign(2, 1, Art, 4, 2);
    m.assign(3, 1, Sport, 3, 2);
    m.build();
    m.block(1, {12, 13, 14});
    m.put(1, 2, Religion, 1);
    m.put(1, 2, History, 2);
    m.put(1, 2, Math, 3);
    for (int s : {1, 2, 11, 12})
        m.put(2, 1, Art, s);
    for (int s : {3, 13, 14})
        m.put(3, 1, Sport, s);

    EXPECT_FALSE(l6MakeTable(m.context()));

    EXPECT_EQ(m.cls(1, 4), m.code(1, Science));
    EXPECT_EQ(m.cls(2, 11), m.code(1, Religion));
    EXPECT_EQ(m.cls(2, 1), QString());
    EXPECT_EQ(m.need(science), 0);
    EXPECT_EQ(m.inconsistency(), QString());
}

}  // namespace
