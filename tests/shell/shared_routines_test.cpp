/*
 * Checks the day-name lookups, the cell text codes and the slot numbering.
 */
#include <gtest/gtest.h>

#include "core/cellcode.h"
#include "core/days.h"

namespace {

TEST(Days, NameOfNumberCountsFromTheFirstDay)
{
    struct Case {
        int start;
        int n;
        const char* name;
    } cases[] = {
        {1, 1, "الأحد"}, {6, 2, "السبت"}, {0, 7, "الجمعة"}, {1, 7, "السبت"}, {0, 0, " "}, {6, 9, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayNameOfNumber(c.n, c.start), QString::fromUtf8(c.name)) << c.start << "/" << c.n;
}

TEST(Days, IndexOfName)
{
    EXPECT_EQ(dayIndexOfName(QStringLiteral("السبت")), 0);
    EXPECT_EQ(dayIndexOfName(QStringLiteral("الجمعة")), 6);
    // An empty or unknown name gives 0, the same as the first day.
    EXPECT_EQ(dayIndexOfName(QString()), 0);
    EXPECT_EQ(dayIndexOfName(QStringLiteral("Monday")), 0);
}

TEST(CellCode, TextAndReadingBack)
{
    // The number is padded to five characters, then comes the kind digit and then the course: "7"
    // plus four spaces, or "-1" plus three spaces. padTableId zero-pads to four digits.
    EXPECT_EQ(cellCode(QStringLiteral("علوم"), 7), QStringLiteral("7    1علوم"));
    EXPECT_EQ(cellCodeOfKind(QStringLiteral("علوم"), -1, 2), QStringLiteral("-1   2علوم"));
    EXPECT_EQ(padTableId(7), QStringLiteral("0007"));
    EXPECT_EQ(padTableId(1234), QStringLiteral("1234"));

    const Cell c = Cell::fromValue(cellCode(QStringLiteral("رياضيات"), 12));
    EXPECT_EQ(c.number(), 12);
    EXPECT_EQ(c.kind(), QLatin1Char('1'));
    EXPECT_EQ(c.course(), QStringLiteral("رياضيات"));
    EXPECT_EQ(c.lessonKey(), QStringLiteral("12   رياضيات"));
    EXPECT_EQ(c.lessonKey(), Cell::lesson(12, QStringLiteral("رياضيات"), CellKind::Fixed).lessonKey());
}

TEST(CellCode, FreeAndUnsuitableMarks)
{
    EXPECT_TRUE(Cell::fromValue(QVariant()).isFreeClassCell());
    // Only a null value is a free class cell; an empty string is not.
    EXPECT_FALSE(Cell::fromValue(QString(QLatin1String(""))).isFreeClassCell());
    EXPECT_TRUE(Cell::fromValue(QStringLiteral("-1")).isFreeTeacherCell());
    EXPECT_TRUE(Cell::fromValue(QStringLiteral("0")).isUnsuitableTeacherCell());
    EXPECT_FALSE(Cell::fromValue(QStringLiteral("0")).isFreeTeacherCell());
    EXPECT_TRUE(Cell::fromValue(cellCode(ManualMarkCourse, -1)).isActivity());
}

TEST(Slots, NumberingKeepsPeriodTenOnItsDay)
{
    // The cases fit ten periods per day: slot 10 is day 0, period 10; slot 20 is day 1; slot 21 is
    // day 2, period 1.
    EXPECT_EQ(slotOf(0, 10), 10);
    EXPECT_EQ(dayOfSlot(10), 0);
    EXPECT_EQ(periodOfSlot(10), 10);
    EXPECT_EQ(dayOfSlot(20), 1);
    EXPECT_EQ(periodOfSlot(21), 1);
    EXPECT_EQ(dayOfSlot(21), 2);
}

}  // namespace
