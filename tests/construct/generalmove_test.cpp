#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "construct/generalmove.h"
#include "repairmodel.h"

namespace {


int teacherIndex(const RepairModel& m, int teacherNo)
{
    return m.model.teacherOfNo(teacherNo);
}

// Two days of three periods. Teacher 1's maths at slot 1; slot 2 is free
// (same day); day 2 is full: slot 11 holds `other`'s lesson, 12 and 13
// teacher 4's lessons that cannot move.
struct TwoWay {
    RepairModel m{2, 3};
    explicit TwoWay(int other)
    {
        for (int t : {1, 2, 4})
            m.teacher(t);
        m.assign(1, 1, Math);
        m.assign(other, 1, Religion);
        m.assign(2, 1, Art);
        m.assign(4, 1, Language, 2);
        m.build();
        m.block(4, {1, 2, 3, 11});
        m.put(1, 1, Math, 1);
        m.put(other, 1, Religion, 11);
        m.put(4, 1, Language, 12);
        m.put(4, 1, Language, 13, '2');
    }
};

TEST(GeneralMove2Way, NeverMovesWithinTheDayButTheImprovementVariantDoes)
{
    TwoWay w(4);   // 11 holds teacher 4's lesson, which cannot come to slot 1
    const TimetableCells before = w.m.cells();

    EXPECT_FALSE(generalMove2Way(w.m.model, w.m.rules(), 1, teacherIndex(w.m, 1), 0, 1));
    EXPECT_TRUE(w.m.unchangedSince(before));

    EXPECT_TRUE(generalMove2WayTahseen(w.m.model, w.m.rules(), 1, teacherIndex(w.m, 1), 0, 1));
    EXPECT_EQ(w.m.cls(1, 2), w.m.code(1, Math));
    EXPECT_EQ(w.m.tch(1, 1), QStringLiteral("-1"));
    EXPECT_EQ(w.m.inconsistency(), QString());
}

TEST(GeneralMove2Way, SwapsWithAnotherTeachersLessonOnly)
{
    for (const int other : {2, 1}) {
        SCOPED_TRACE(other);
        TwoWay w(other);
        const TimetableCells before = w.m.cells();

        const bool moved = generalMove2Way(w.m.model, w.m.rules(), 1, teacherIndex(w.m, 1), 0, 1);

        EXPECT_EQ(moved, other != 1);
        if (moved) {
            EXPECT_EQ(w.m.cls(1, 11), w.m.code(1, Math));
            EXPECT_EQ(w.m.cls(1, 1), w.m.code(2, Religion));
            EXPECT_EQ(w.m.tch(2, 11), QStringLiteral("-1"));
            EXPECT_EQ(w.m.tch(1, 1), QStringLiteral("-1"));
        } else {
            EXPECT_TRUE(w.m.unchangedSince(before));
        }
        EXPECT_EQ(w.m.inconsistency(), QString());
    }
}

TEST(GeneralMove2Way, RefusesAFixedLessonAndSectionMinusOne)
{
    TwoWay w(2);
    w.m.put(1, 1, Math, 1, '2');
    const TimetableCells before = w.m.cells();
    for (const int sectionId : {1, -1}) {
        EXPECT_FALSE(generalMove2Way(w.m.model, w.m.rules(), sectionId, teacherIndex(w.m, 1), 0, 1));
        EXPECT_FALSE(generalMove3Way(w.m.model, w.m.rules(), sectionId, teacherIndex(w.m, 1), 0, 1));
    }
    EXPECT_TRUE(w.m.unchangedSince(before));
}

// Two days of two periods, no free slot. Math (teacher 1) at 1 can go to 11
// but art (teacher 2) there cannot come to 1; language (teacher 3) at 12 can
// come to 1 and art can go to 12: the rotation maths 1 -> 11, art 11 -> 12,
// language 12 -> 1. Teacher 4's lesson at 2 moves nowhere.
TEST(GeneralMove3Way, RotatesThreeLessonsOfTheSection)
{
    RepairModel m(2, 2);
    for (int t : {1, 2, 3, 4})
        m.teacher(t);
    m.assign(1, 1, Math);
    m.assign(2, 1, Art);
    m.assign(3, 1, Language);
    m.assign(4, 1, Religion);
    m.build();
    m.block(1, {12});
    m.block(2, {1, 2});
    m.block(4, {1, 11, 12});
    m.put(1, 1, Math, 1);
    m.put(4, 1, Religion, 2);
    m.put(2, 1, Art, 11);
    m.put(3, 1, Language, 12);
    const int teacher = teacherIndex(m, 1);

    EXPECT_FALSE(generalMove2Way(m.model, m.rules(), 1, teacher, 0, 1));
    ASSERT_TRUE(generalMove3Way(m.model, m.rules(), 1, teacher, 0, 1));

    EXPECT_EQ(m.cls(1, 11), m.code(1, Math));
    EXPECT_EQ(m.cls(1, 12), m.code(2, Art));
    EXPECT_EQ(m.cls(1, 1), m.code(3, Language));
    EXPECT_EQ(m.cls(1, 2), m.code(4, Religion));
    for (const auto& [teacherNo, left] : {std::pair{1, 1}, std::pair{2, 11}, std::pair{3, 12}})
        EXPECT_EQ(m.tch(teacherNo, left), QStringLiteral("-1")) << teacherNo;
    EXPECT_EQ(m.inconsistency(), QString());
}

}  // namespace
