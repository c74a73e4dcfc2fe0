/*
 * Tests that a table written in one screen reaches the other open screens once
 * ChangeNotice::deliver runs, and that a screen holding unsaved edits asks before dropping or
 * overwriting them. Each case builds a fresh data folder, either through seedSchool or directly
 * with SchoolFixture, and opens screens by name through ScreenDriver. ScriptedMessages records
 * every message box, so a case can script answers and also fail on any message it did not expect.
 * The first test pairs a watching screen with a writing screen and probes a list before and after
 * the write. The second test edits a grid, changes the database behind it and announces the change
 * with ChangeNotice::tell.
 */
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "common/shownlists.h"
#include "core/days.h"
#include "shell/changenotice.h"
#include "shell/handtables.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/screenpattern.h"

namespace {

// These names both seed the database and serve as expected item texts, so a probe's result
// compares directly against them.
const QString First = QStringLiteral("الأول");
const QString Second = QStringLiteral("الثاني");
const QString Math = QStringLiteral("رياضيات");
const QString Science = QStringLiteral("علوم");
const QString Salem = QStringLiteral("سالم");
const QString Khaled = QStringLiteral("خالد");

// Grade First in the school with Math, grade Second outside it, the course
// Science in no grade, the group "علوم" and the teacher Salem, with his row in
// the results and in the manual timetable, and rosters 1 and 2.
void seedSchool(Database& db)
{
    SchoolFixture f(db);
    const int first = f.grade(First, 1, 7);
    f.grade(Second, 1, 7, false);
    f.course(first, Math, 4);
    // Science goes in through raw SQL with no grade, so the grade-course case can later send it to
    // grade First.
    f.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {Science});
    f.exec(QStringLiteral("INSERT INTO TEACHER_GROUP VALUES (1, ?, 1)"), {Science});
    const int salem = f.teacher(Salem);
    // This puts the seeded teacher into group 1, which shares its name with the course, and that
    // name is what the group drop-down lists.
    f.exec(QStringLiteral("UPDATE TEACHERS SET TEACHER_GROUP_NO = 1"));
    // The renaming, deletion and roster cases watch these result rows.
    ResultRows rows(db);
    rows.teacher(salem, Salem, Salem);
    rows.roster(1);
    rows.roster(2);
    // Because seedSchool returns void, an ASSERT here leaves only the helper if the empty manual
    // timetable cannot be made.
    ASSERT_FALSE(HandTables::newEmptyHandTable(db).failed());
}

// Saves Khaled with the first group in the list. The teacher cases expect him in different places,
// so each expected list carries the order its watcher uses.
void addTeacher(ScreenDriver& d)
{
    d.type("TEACHER_NAME", Khaled);
    d.type("SHORT_NAME", Khaled);
    d.get<QComboBox>("GROUP_LIST")->setCurrentIndex(0);
    d.click("SAVE");
}

void chooseFirstGrade(ScreenDriver& d)
{
    // The grade is found by its text, so the choice does not rest on its row.
    auto* grades = d.get<QComboBox>("YEAR_LIST");
    grades->setCurrentIndex(grades->findText(First));
}

void sendSecondGrade(ScreenDriver& d)
{
    // Key 2 is the second grade the seed made, Second, which is still outside the school and so
    // appears among the available grades.
    auto* available = d.get<KeyedList>("YEAR_LIST");
    available->selectRow(available->rowOfKey(2));
    d.click("SEND");
}

// Builds the names of days 1 through days, in the order the wish grid's first column lists them.
// dayNames(0) gives an empty list.
QStringList dayNames(int days)
{
    QStringList names;
    for (int k = 1; k <= days; ++k)
        names << dayNameOfNumber(k);
    return names;
}

// A write in one screen reaches every other open screen that shows the
// table: each case opens the screen that watches beside the one that writes.
TEST(ChangeNotice, EveryOpenScreenShowsTheTablesAsTheyAreNow)
{
    using Probe = std::function<QStringList(ScreenDriver&)>;
    // The probe builders each return a function that reads a named widget from the watcher, so
    // every case runs through the same comparison.
    const auto list = [](const char* name) -> Probe {
        return [name](ScreenDriver& d) { return itemsOf(d.get<QListWidget>(name)); };
    };
    const auto dropDown = [](const char* name) -> Probe {
        return [name](ScreenDriver& d) { return itemsOf(d.get<QComboBox>(name)); };
    };
    // The REST and TEACHER_CHOICE watchers both show a CountGrid named REST_GRID.
    const auto column = [](int col) -> Probe {
        return [col](ScreenDriver& d) { return columnOf(d.get<CountGrid>("REST_GRID"), col); };
    };
    // watcher and writer are screen names that ScreenDriver opens. before and after are the lists
    // the probe must return around the write.
    struct Case {
        const char* what;
        const char* watcher;
        std::function<void(ScreenDriver&)> prepare;  // choices made in the watcher first
        const char* writer;
        std::function<void(ScreenDriver&)> write;
        Probe shown;
        QStringList before;
        QStringList after;
    } cases[] = {
        {"a teacher added is offered for assignments", "COURSE_TEACHER_INSERT", nullptr, "TEACHERS", addTeacher,
         dropDown("TEACHER_LIST"), {Salem}, {Khaled, Salem}},
        {"a teacher added is offered for activities", "NASAT_TEACHER_INSERT", nullptr, "TEACHERS", addTeacher,
         list("TEACHER_LIST"), {Salem}, {Salem, Khaled}},
        {"a teacher added has wishes", "TEACHER_CHOICE", nullptr, "TEACHERS", addTeacher, dropDown("TEACHER_LIST"),
         {Salem}, {Salem, Khaled}},
        {"a course added can be given to a grade", "CLASS_YEAR_INSERT", nullptr, "COURSE_INSERT",
         [](ScreenDriver& d) {
             d.type("COURSE_NAME", QStringLiteral("تاريخ"));
             d.click("SAVE");
         },
         list("COURSE_LIST"), {Math, Science}, {QStringLiteral("تاريخ"), Math, Science}},
        {"a grade added can join the school", "PUT_SCHOOL_YEAR", nullptr, "YEARS_INSERT",
         [](ScreenDriver& d) {
             d.type("YEAR_NAME", QStringLiteral("الثالث"));
             d.type("YEAR_SHORT_NAME", QStringLiteral("ثالث"));
             d.click("SAVE");
         },
         list("YEAR_LIST"), {First, Second}, {First, Second, QStringLiteral("الثالث")}},
        {"a grade joining the school gets sections", "REST", nullptr, "PUT_SCHOOL_YEAR", sendSecondGrade, column(0),
         {First}, {First, Second}},
        {"a grade joining the school gets courses", "CLASS_MAIN_SPE", nullptr, "PUT_SCHOOL_YEAR", sendSecondGrade,
         dropDown("YEAR_LIST"), {First}, {First, Second}},
        {"a group added can be chosen", "TEACHERS", nullptr, "INSERT_GROUP",
         [](ScreenDriver& d) {
             d.type("GROUP_NAME", QStringLiteral("لغات"));
             d.click("SAVE");
         },
         dropDown("GROUP_LIST"), {Science}, {Science, QStringLiteral("لغات")}},
        {"a course given to the grade gets conditions", "CLASS_PUT_CHOICE", chooseFirstGrade, "CLASS_YEAR_INSERT",
         [](ScreenDriver& d) {
             // The writer picks grade First as well, then sends course key 2, which this seed
             // gives Science.
             chooseFirstGrade(d);
             auto* courses = d.get<KeyedList>("COURSE_LIST");
             courses->selectRow(courses->rowOfKey(2));
             d.click("SEND");
         },
         list("SCHOOL_COURSE_LIST"), {Math}, {Math, Science}},
        {"a sixth school day gets wishes", "TEACHER_CHOICE", nullptr, "LABEL_FORM",
         [](ScreenDriver& d) {
             // Raising the day count to six and saving adds a sixth day to the wish grid.
             d.get<QSpinBox>("FWMAX_DAY")->setValue(6);
             d.click("FORM_1_UPDATE");
         },
         column(0), dayNames(5), dayNames(6)},
        {"a teacher renamed shows in the results", "SHOW_DATA", nullptr, "TEACHERS",
         [](ScreenDriver& d) {
             // OPERATION_1 is chosen here for renaming, and the deletion case chooses OPERATION_2.
             // Each then selects row 0, the seeded teacher, and saves.
             d.click("OPERATION_1");
             d.get<KeyedList>("TEACHER_LIST")->selectRow(0);
             d.type("TEACHER_NAME", QStringLiteral("سالم علي"));
             d.click("SAVE");
         },
         dropDown("TEACHER_CLASS_COMBO"), {Salem}, {QStringLiteral("سالم علي")}},
        {"a teacher deleted leaves the manual timetable", "HAND_TABLE", nullptr, "TEACHERS",
         [](ScreenDriver& d) {
             d.click("OPERATION_2");
             d.get<KeyedList>("TEACHER_LIST")->selectRow(0);
             d.click("SAVE");
         },
         dropDown("TEACHER_CLASS_COMBO"), {Salem}, {}},
        {"a roster added can be printed", "PRINT_FORM",
         [](ScreenDriver& d) { d.get<QRadioButton>("TEACHER_CLASS_2")->click(); }, "WAIT_FORM",
         [](ScreenDriver& d) { d.click("ADD_WAIT"); },
         list("TEACHER_CLASS_COMBO"), {QStringLiteral("منتظر 1"), QStringLiteral("منتظر 2")},
         {QStringLiteral("منتظر 1"), QStringLiteral("منتظر 2"), QStringLiteral("منتظر 3")}},
    };
    // Each case gets its own data folder and message recorder, so no case sees another case's
    // writes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDataFolder folder;
        ScriptedMessages messages;
        seedSchool(folder.main());
        // Notices are delivered before the watcher opens and again after the writer opens, so the
        // before-probe reads a settled screen and only the write's notice is left for the
        // after-probe.
        ChangeNotice::deliver();
        ScreenDriver watcher(c.watcher);
        if (c.prepare)
            c.prepare(watcher);
        ScreenDriver writer(c.writer);
        ChangeNotice::deliver();
        EXPECT_EQ(c.shown(watcher), c.before);
        c.write(writer);
        ChangeNotice::deliver();
        EXPECT_EQ(c.shown(watcher), c.after);
        // Any message box during a case fails it, and the failure prints every text that was
        // shown.
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char('\n')).toStdString();
    }
}

// A screen holding unsaved edits asks before it drops or writes them; edits
// the change does not touch stay without a question.
TEST(ChangeNotice, UnsavedEditsAreKeptDroppedOrSavedAsTheUserSays)
{
    struct Case {
        const char* what;
        const char* change;  // what another window stores in grade First
        bool outdated;       // the change touches what the grid shows
        // This is the scripted reply to the data-changed question. Only the cases that expect a
        // question use it.
        int answer;
        int stored;          // FASEL_COUNT of grade First afterwards
        QString shown;       // the grid's sections cell afterwards
    } cases[] = {
        {"its periods changed, which the grid does not show: no question, the edit stays", "DAY_1 = 3", false,
         Messages::Ok, 1, QStringLiteral("2")},
        {"its sections changed, OK: the edit is written over them", "FASEL_COUNT = 5", true, Messages::Ok, 2,
         QStringLiteral("2")},
        {"its sections changed, Cancel: the edit goes", "FASEL_COUNT = 5", true, Messages::Cancel, 5,
         QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDataFolder folder;
        Database& db = folder.main();
        SchoolFixture f(db);
        const int first = f.grade(First, 1, 7);
        f.grade(Second, 1, 7);
        ScriptedMessages messages;
        messages.answer({c.answer});
        ScreenDriver rest("REST");
        auto* grid = rest.get<CountGrid>("REST_GRID");
        grid->actOn(grid->rowOfKey(first), 1);  // sections 1 -> 2, unsaved
        // The write goes straight to the database, as another window would make it, without
        // passing through the open REST screen.
        run(db, QStringLiteral("UPDATE YEARS SET %1 WHERE YEAR_NO = ?").arg(QLatin1String(c.change)), {first});
        // The grid learns of the direct write only through this notice and the deliver that
        // follows it.
        ChangeNotice::tell(StoredTable::YEARS);
        ChangeNotice::deliver();
        EXPECT_EQ(messages.questions.size(), c.outdated ? 1 : 0);
        if (c.outdated) {
            EXPECT_EQ(messages.questions.value(0), ScreenPattern::dataChangedQuestion());
        }
        // With OK, the grid's 2 is saved over the stored 5. With Cancel, the 5 stays and the grid
        // shows it. In the periods case nothing is saved, so the seeded 1 stays.
        EXPECT_EQ(valueOf(db, QStringLiteral("SELECT FASEL_COUNT FROM YEARS WHERE YEAR_NO = ?"), {first}).toInt(),
                  c.stored);
        EXPECT_EQ(grid->cellText(grid->rowOfKey(first), 1), c.shown);
    }
}

}  // namespace
