/*
 * Checks that checkHiddenTimetable finds each kind of broken rule. Each Fault case writes the
 * sample school, confirms the check passes on it, then breaks one thing in the in-memory timetable
 * or in the database. It then expects the check's report to contain that fault's text. Fault names
 * are used as the names of the test instances.
 */
#include <functional>
#include <gtest/gtest.h>

#include "sample/sampleschool.h"
#include "core/slot.h"
#include "common/datafolder.h"
#include "schoolcheck.h"
#include "store/database.h"
#include "store/schema.h"

namespace {

// The check is the proof that a made school can be timetabled, so it must
// notice a timetable or data that breaks a rule.
struct Fault {
    const char* name;
    // Changes either the hidden timetable or the written database so that exactly one rule is
    // broken on purpose.
    std::function<void(GeneratedSchool&, Database&)> spoil;
    // Text that must appear in one of the check's lines.
    const char* reported;
};

// Lets gtest print a failing parameter by its name and not its raw bytes.
void PrintTo(const Fault& f, std::ostream* os)
{
    *os << f.name;
}

// The first basic lesson of the first section: its slot.
int firstLessonSlot(const GeneratedSchool& s)
{
    // Returns the first slot of section 0 that holds a lesson and not an activity, or -1 if there
    // is none.
    for (int slot = 1; slot <= 60; ++slot) {
        const HiddenCell& c = s.hidden.sections[0].cells[slot];
        if (!c.isFree() && !c.activity)
            return slot;
    }
    return -1;
}

class SchoolCheckTest : public ::testing::TestWithParam<Fault> {};

TEST_P(SchoolCheckTest, NoticesABrokenRule)
{
    GeneratedSchool sample = sampleSchool();
    ASSERT_TRUE(sample.ok());
    TestDataFolder folder;
    ASSERT_FALSE(writeSampleSchool(folder.path()).failed());
    // The data must pass before it is broken, so the finding below can only come from this fault.
    ASSERT_TRUE(checkHiddenTimetable(folder.main(), sample).isEmpty());

    GetParam().spoil(sample, folder.main());
    const QString found = checkHiddenTimetable(folder.main(), sample).join(QLatin1Char('\n'));
    EXPECT_TRUE(found.contains(QString::fromUtf8(GetParam().reported))) << found.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SchoolCheckTest,
    ::testing::Values(
        Fault{"EmptySlot",
              [](GeneratedSchool& s, Database&) { s.hidden.sections[0].cells[firstLessonSlot(s)] = HiddenCell{}; },
              "is empty"},
        Fault{"TeacherInTwoPlaces",
              [](GeneratedSchool& s, Database&) {
                  const int slot = firstLessonSlot(s);
                  // Copying the cell puts the same teacher into section 1 at the same slot, so
                  // that teacher's busy count reaches 2.
                  s.hidden.sections[1].cells[slot] = s.hidden.sections[0].cells[slot];
              },
              "in two places"},
        Fault{"UnsuitableSlot",
              [](GeneratedSchool& s, Database& db) {
                  const int slot = firstLessonSlot(s);
                  const QString name = s.school.teachers[s.hidden.sections[0].cells[slot].teacher].name;
                  // Clearing the teacher's column at the lesson's slot makes the existing lesson
                  // stand in an unsuitable slot.
                  db.exec(QStringLiteral("UPDATE TEACHERS SET %1 = 0 WHERE TEACHER_NAME = ?")
                              .arg(Schema::slotColumn(QStringLiteral("TE_"), slot)),
                          {name});
              },
              "unsuitable slot"},
        Fault{"DisallowedSlot",
              [](GeneratedSchool& s, Database& db) {
                  const int slot = firstLessonSlot(s);
                  const QString course = s.school.courses[s.hidden.sections[0].cells[slot].course];
                  // The update matches by course name only, so the slot is cleared for that course
                  // in every grade.
                  db.exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET %1 = 0 WHERE COURSE_NAME = ?")
                              .arg(Schema::slotColumn(QStringLiteral("C_"), slot)),
                          {course});
              },
              "disallowed slot"},
        Fault{"TooManyInOneDay",
              [](GeneratedSchool& s, Database&) {
                  // English has 4 lessons on 5 days, so at most 1 a day: bring a second
                  // one to the day of the first.
                  HiddenSection& hs = s.hidden.sections[0];
                  const int english = static_cast<int>(s.school.courses.indexOf(QStringLiteral("لغة انجليزية")));
                  int first = 0;
                  while (hs.cells[first].course != english)
                      ++first;
                  int second = first + 1;
                  while (hs.cells[second].course != english)
                      ++second;
                  int target = slotOf(dayOfSlot(first), 1);
                  // The target skips English cells so the swap really adds one to the day, and
                  // skips activities so none leaves its allowed slots.
                  while (hs.cells[target].course == english || hs.cells[target].activity)
                      ++target;
                  std::swap(hs.cells[second], hs.cells[target]);
              },
              "lessons on day"},
        Fault{"PairBroken",
              [](GeneratedSchool& s, Database&) {
                  // Science of the first section is given in one pair: split it over two days.
                  HiddenSection& hs = s.hidden.sections[0];
                  const int science = static_cast<int>(s.school.courses.indexOf(QStringLiteral("علوم")));
                  for (int slot = 1; slot < 60; ++slot) {
                      if (hs.cells[slot].course == science && hs.cells[slot + 1].course == science) {
                          // The first cell of the pair moves away. Example: slot 3 swaps with slot
                          // 23 and slot 15 with slot 5.
                          const int other = slot <= 10 ? slot + 20 : slot - 10;
                          std::swap(hs.cells[slot], hs.cells[other]);
                          return;
                      }
                  }
              },
              "pairs"},
        Fault{"ActivityHeldElsewhere",
              [](GeneratedSchool&, Database& db) {
                  // Marking one more slot for the activity breaks the count of its allowed slots
                  // and its placement in the sections; both findings contain "activity".
                  db.exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET C_11 = -1 WHERE NASAT_COUSRE = -1"));
              },
              "activity"},
        Fault{"TeacherNumberAbove99",
              [](GeneratedSchool&, Database& db) {
                  // Both tables are updated so that the assignments still name an existing teacher
                  // and only the number range check fires.
                  db.exec(QStringLiteral("UPDATE TEACHER_COURSE SET TEACHER_NO = 120 WHERE TEACHER_NO = 20"));
                  db.exec(QStringLiteral("UPDATE TEACHERS SET TEACHER_NO = 120 WHERE TEACHER_NO = 20"));
              },
              "outside 1 .. 99"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
