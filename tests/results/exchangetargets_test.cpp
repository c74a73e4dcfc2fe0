/*
 * Checks ManualExchange's targets for moving a lesson. Direct exchanges are listed as olive and
 * three-way rotations as yellow, and each scheduling rule is relaxed only by its own ticked box.
 * School builds an in-memory model with two teachers, two sections and two courses, and places the
 * base lesson pair. Each case then plants an extra condition through the model before isTarget
 * asks whether slot b is a direct target of slot a. setModel must be called before targets are
 * asked for, and its second argument decides whether any targets are produced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/coursenames.h"
#include "common/memorymodel.h"
#include "core/days.h"
#include "results/manualexchange.h"

namespace {

// The box names are spelled as the exchange code expects them, including C_MAX_TOGATHER and
// C_CAN_COUSRE.
const QStringList Boxes = {QStringLiteral("C_MAX_TOGATHER"), QStringLiteral("C_MAX_IN_DAY"), QStringLiteral("C_CAN_IN_DAY"),
                           QStringLiteral("C_CAN_TEACHER"), QStringLiteral("C_CAN_COUSRE")};

enum class View { Teacher, Class };

// Section 1 (index 0): teacher 1 teaches Math at slot 1 (A, day 0), teacher 2
// Science at slot 12 (B, day 1). Section 2 gives the teachers other lessons.
struct School {
    MemoryModel f{5, 7, 2};
    RunModel* m = nullptr;
    School()
    {
        f.teacher(1, 5, 3);
        f.teacher(2, 5, 3);
        f.course(Math, 4);
        f.course(Science, 4);
        for (int s = 1; s <= 2; ++s) {
            f.assign(1, s, Math);
            f.assign(1, s, Science);
            f.assign(2, s, Math);
            f.assign(2, s, Science);
        }
        m = &f.prepare();
        // A class maximum of one per day makes a second lesson of the same course on a day break
        // the day limit.
        for (Assignment& a : m->assignments)
            a.classMaxInDay = 1;
        f.put(1, 0, Math, 1);
        f.put(2, 0, Science, 12);
    }
};

// The boxes are ticked first, then the model is set. The teacher view asks from teacher 1, the
// class view from section 1, and the result is whether b is among the direct targets of a.
bool isTarget(School& s, View view, const QStringList& ticked, int a = 1, int b = 12)
{
    ExchangeBoxes boxes;
    EXPECT_TRUE(boxes.tick(ticked));
    ManualExchange ex(boxes);
    ex.setModel(*s.m, true);
    const auto t = view == View::Teacher ? ex.teacherTargets(1, a, false) : ex.classTargets(1, a);
    return std::find(t.olive.begin(), t.olive.end(), b) != t.olive.end();
}

TEST(ExchangeTargets, EachRuleGivesWayExactlyWhenItsBoxIsTicked)
{
    struct Case {
        const char* what;
        View view;
        std::function<void(School&)> plant;
        const char* box;    // the box that lets it through; none: the boxes change nothing
        bool target;        // with no box ticked
    } cases[] = {
        {"a plain exchange, teacher view", View::Teacher, [](School&) {}, nullptr, true},
        {"a plain exchange, class view", View::Class, [](School&) {}, nullptr, true},
        {"teacher 2 busy with section 2 at A: double booking, teacher view", View::Teacher,
         [](School& s) { s.f.put(2, 1, Math, 1); }, nullptr, false},
        {"teacher 2 busy with section 2 at A: double booking, class view", View::Class,
         [](School& s) { s.f.put(2, 1, Math, 1); }, nullptr, false},
        {"teacher 1 barred at B: never in the teacher view", View::Teacher,
         [](School& s) { s.m->loadTeacherCell(0, 12, CellValue::unsuitable()); }, nullptr, false},
        {"teacher 1 barred at B: class view", View::Class,
         [](School& s) { s.m->loadTeacherCell(0, 12, CellValue::unsuitable()); }, "C_CAN_TEACHER", false},
        {"teacher 2 barred at A, teacher view", View::Teacher,
         [](School& s) { s.m->loadTeacherCell(1, 1, CellValue::unsuitable()); }, "C_CAN_TEACHER", false},
        {"Math barred at B", View::Class, [](School& s) { s.m->courseRows[0].allowed[12] = false; }, "C_CAN_COUSRE",
         false},
        {"Math at its day maximum on B's day", View::Teacher, [](School& s) { s.f.put(1, 0, Math, 14); },
         "C_CAN_IN_DAY", false},
        {"Math above its day maximum on B's day (a pair against 1)", View::Teacher,
         [](School& s) {
             s.f.put(1, 0, Math, 14, '2');
             s.f.put(1, 0, Math, 15, '2');
         },
         "C_CAN_IN_DAY", false},
        {"teacher 1's day at its maximum", View::Class,
         [](School& s) {
             s.m->teachers[0].maxInDay = 2;
             s.f.put(1, 1, Math, 14);
             s.f.put(1, 1, Science, 16);
         },
         "C_MAX_IN_DAY", false},
        {"teacher 1's day above its maximum", View::Teacher,
         [](School& s) {
             s.m->teachers[0].maxInDay = 1;
             s.f.put(1, 1, Math, 14);
             s.f.put(1, 1, Science, 16);
         },
         "C_MAX_IN_DAY", false},
        {"a run too long for teacher 1", View::Class,
         [](School& s) {
             s.m->teachers[0].maxTogether = 2;
             s.f.put(1, 1, Math, 11);
             s.f.put(1, 1, Science, 13);
         },
         "C_MAX_TOGATHER", false},
        {"the same course text never", View::Class,
         [](School& s) { s.f.put(2, 0, Math, 12); }, nullptr, false},
        {"a kind \"2\" lesson moves", View::Teacher, [](School& s) { s.f.put(1, 0, Math, 1, '2'); }, nullptr, true},
        {"same teacher, other course", View::Class, [](School& s) { s.f.put(1, 0, Science, 12); }, nullptr, true},
        {"same teacher, Science barred at A", View::Class,
         [](School& s) {
             s.f.put(1, 0, Science, 12);
             s.m->courseRows[1].allowed[1] = false;
         },
         "C_CAN_COUSRE", false},
        {"same teacher, Science at its day maximum on A's day", View::Class,
         [](School& s) {
             s.f.put(1, 0, Science, 12);
             s.f.put(2, 0, Science, 3);   // same key only with the same teacher: another lesson
             s.f.put(1, 0, Science, 4);
         },
         "C_CAN_IN_DAY", false},
    };
    // A case with no box must give the same answer with every box ticked as with none. A case with
    // a box must let the target through with only that box ticked, and still refuse it with all
    // the other boxes ticked.
    for (const Case& c : cases) {
        School s;
        c.plant(s);
        EXPECT_EQ(isTarget(s, c.view, {}), c.target) << c.what;
        if (!c.box) {
            EXPECT_EQ(isTarget(s, c.view, Boxes), c.target) << c.what << ", every box ticked";
            continue;
        }
        const QString own = QString::fromLatin1(c.box);
        QStringList others = Boxes;
        others.removeAll(own);
        EXPECT_TRUE(isTarget(s, c.view, {own})) << c.what << ", " << c.box << " ticked";
        EXPECT_FALSE(isTarget(s, c.view, others)) << c.what << ", every other box ticked";
    }
}

TEST(ExchangeTargets, LessonsWithoutATeacherAndForeignTablesGetNone)
{
    School s;
    // A class cell with teacher -1 is an activity. Picking it gives no targets, and no other
    // lesson may choose it as a partner.
    s.m->loadClassCell(0, 2, CellValue::code(-1, s.m->courseIndex(Science)));
    ManualExchange ex;
    ex.setModel(*s.m, true);
    EXPECT_TRUE(ex.classTargets(1, 2).empty()) << "an activity picked";
    EXPECT_FALSE(ex.classTargets(1, 1).olive.empty());
    for (int b : ex.classTargets(1, 1).olive)
        EXPECT_NE(b, 2) << "an activity is no partner";

    // A lesson whose teacher has no result row.
    s.m->loadClassCell(0, 5, CellValue::code(9, s.m->courseIndex(Science)));
    ex.setModel(*s.m, true);
    EXPECT_TRUE(ex.classTargets(1, 5).empty());

    // With false, the model counts as other data, and both views return nothing.
    ex.setModel(*s.m, false);
    EXPECT_TRUE(ex.classTargets(1, 1).empty()) << "tables of other data";
    EXPECT_TRUE(ex.teacherTargets(1, 1, true).empty());
}

// Teacher 1's Math at A = 1 cannot swap with teacher 2's Science at B = 12
// (teacher 2 is barred at A), but Science goes on to X = 22 whose History
// lesson (teacher 3) comes to A; History could also swap with Math directly.
TEST(ExchangeTargets, ARotationReachesWhatNoExchangeDoes)
{
    const QString History = QStringLiteral("تاريخ");
    School s;
    s.f.teacher(3, 5, 3);
    s.f.course(History, 4);
    s.f.assign(3, 1, History);
    // The model is prepared again after teacher 3 and History are added, so the assignments are
    // reset and need their class maximum set once more.
    RunModel& m = s.f.prepare();
    for (Assignment& a : m.assignments)
        a.classMaxInDay = 1;
    s.m = &m;
    s.f.put(1, 0, Math, 1);
    s.f.put(2, 0, Science, 12);
    s.f.put(3, 0, History, 22);
    // Barring teacher 2 at slot 1 stops Science from moving straight to A, which is what the
    // rotation has to get around.
    m.loadTeacherCell(1, 1, CellValue::unsuitable());

    ManualExchange ex;
    ex.setModel(m, true);
    const auto plain = ex.teacherTargets(1, 1, false);
    EXPECT_EQ(plain.olive, std::vector<int>{22});   // History swaps with Math directly
    EXPECT_TRUE(plain.yellow.empty());
    // With rotations allowed, slot 12 becomes a yellow target, reached through slot 22 as
    // rotationSlots reports.
    const auto three = ex.teacherTargets(1, 1, true);
    EXPECT_EQ(three.olive, std::vector<int>{22});
    EXPECT_EQ(three.yellow, std::vector<int>{12});
    EXPECT_EQ(ex.rotationSlots(1, 1, 12), std::vector<int>{22});
    // The caption for a rotation step names the teacher of slot 12, the name of its day and its
    // period.
    EXPECT_EQ(ex.rotationCaption(0, 12), QStringLiteral("مدرس 2 يوم ") + dayNameOfNumber(2) + QStringLiteral(" الحصة 2"));
}

}  // namespace
