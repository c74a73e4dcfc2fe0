/*
 * Checks the main window's menu actions against a small seeded school database. The fixture fills
 * the tables, registers two screens so actions can open sub-windows, and loads the window. Each
 * test fires an action by object name through choose() and compares row counts from counts()
 * before and after. Questions are answered in order by the ScriptedMessages member, except in one
 * test that installs real MessageBoxes and restores the scripted ones at its end.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/messageboxes.h"
#include "shell/ui/screenregistry.h"
#include "store/datafiles.h"

namespace {

// The order matters: the delete-all test treats the first nine names as the tables it empties
// (mid(0, 9)) and the last four as the ones it keeps (mid(9)).
const QStringList AllTables = {
    QStringLiteral("COURSE_IN_SCHOOL"), QStringLiteral("FASEL_FINAL"),        QStringLiteral("FASEL_FINAL_HAND"),
    QStringLiteral("TEACHER_COURSE"),   QStringLiteral("TEACHER_GROUP"),      QStringLiteral("TEACHER_FINAL"),
    QStringLiteral("TEACHER_FINAL_HAND"), QStringLiteral("TEACHERS"),         QStringLiteral("WAIT_TABLE"),
    QStringLiteral("YEARS"),            QStringLiteral("COURSE"),             QStringLiteral("TIME_SETUP"),
    QStringLiteral("INITIAL_SCHOOL_VALUE")};

// A small school with a row in every table the actions touch.
class MenuActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database& db = folder.main();
        // YEARS marks years 1 and 2 as in school (IN_SCHOOL -1) with FASEL_COUNT 1 and 2, and year
        // 3 as not in school. The new manual timetable therefore expects three sections: 1/1, 2/1
        // and 2/2.
        const QStringList rows = {
            QStringLiteral("INSERT INTO YEARS (YEAR_NO, YEAR_NAME, YEAR_SHORT_NAME, IN_SCHOOL, FASEL_COUNT) VALUES"
                           " (1, 'الأول', 'أول', -1, 1), (2, 'الثاني', 'ثان', -1, 2), (3, 'الثالث', 'ثالث', 0, 3)"),
            QStringLiteral("INSERT INTO COURSE (COURSE_NO, COURSE_NAME) VALUES (1, 'رياضيات')"),
            QStringLiteral("INSERT INTO TEACHER_GROUP VALUES (1, 'علوم', 1)"),
            QStringLiteral("INSERT INTO TEACHERS (TEACHER_NO, TEACHER_NAME, TEACHER_SHORT_NAME, TE_12, TE_13)"
                           " VALUES (5, 'أحمد', 'أحمد', -1, 0)"),
            QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME, COURSE_COUNT)"
                           " VALUES (1, 1, 'رياضيات', 5)"),
            QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE, COURSE_COUNT, COURSE_TAKE_HAND)"
                           " VALUES (5, 1, 1, 'رياضيات', 5, 3)"),
            QStringLiteral("INSERT INTO FASEL_FINAL (ID, YEAR_NO, FASEL_NO, TE_1) VALUES (1, 1, 1, '5    1رياضيات')"),
            QStringLiteral("INSERT INTO FASEL_FINAL_HAND (ID, YEAR_NO, FASEL_NO, TE_1) VALUES (9, 1, 1, '5    2رياضيات')"),
            QStringLiteral("INSERT INTO TEACHER_FINAL (TEACHER_NO, TEACHER_NAME, TE_1) VALUES (5, 'أحمد', '1    1رياضيات')"),
            QStringLiteral("INSERT INTO TEACHER_FINAL_HAND (TEACHER_NO, TEACHER_NAME, TE_1) VALUES (5, 'أحمد', '1    2رياضيات')"),
            QStringLiteral("INSERT INTO WAIT_TABLE (WAIT_ID, TE_1) VALUES (1, '5')"),
            QStringLiteral("INSERT INTO TIME_SETUP (TIME_SET, TIME_DES) VALUES ('23:59:00', '')"),
        };
        // A fatal assertion here ends SetUp, so the test body does not run on a table whose rows
        // are missing.
        for (const QString& sql : rows)
            ASSERT_FALSE(db.exec(sql).failed()) << sql.toStdString();
        // Both factories return a bare QWidget, which is enough for openSubWindow to find the
        // screen once an action has opened it.
        ScreenRegistry::add(QStringLiteral("HAND_TABLE"), [] { return new QWidget; });
        ScreenRegistry::add(QStringLiteral("MAKE_TABLES"), [] { return new QWidget; });
        // The window is loaded only after the rows and screens are in place.
        ASSERT_TRUE(window.load());
    }

    // The table name is concatenated into the SQL, so it must be a real table name, such as those
    // in AllTables.
    int count(const QString& table) { return folder.main().scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }
    QMap<QString, int> counts()
    {
        QMap<QString, int> c;
        for (const QString& t : AllTables)
            c[t] = count(t);
        // "IN_SCHOOL" is not a table. It is the sum of YEARS.IN_SCHOOL, which is -2 after seeding
        // (-1 + -1 + 0), and delete-all must bring it to 0.
        c[QStringLiteral("IN_SCHOOL")] = folder.main().scalar(QStringLiteral("SELECT sum(IN_SCHOOL) FROM YEARS")).toInt();
        return c;
    }
    // The entry must be an existing QAction's objectName; findChild gives null otherwise.
    void choose(const char* entry) { window.findChild<QAction*>(QString::fromLatin1(entry))->trigger(); }

    // Members are built in this order, so the data folder and the messages exist before the window
    // is constructed.
    TestDataFolder folder;
    ScriptedMessages messages;
    MainWindow window;
};

TEST_F(MenuActionTest, DeleteAllAsksTwiceAndKeepsGradesCoursesAndSettings)
{
    // The answers are handed out in order. Cancel on the first question stops after one question.
    // Ok then Cancel asks twice and keeps everything. Only Ok, Ok deletes.
    struct Case {
        std::initializer_list<int> answers;
        int questions;
        bool deletes;
    } cases[] = {{{Messages::Cancel}, 1, false}, {{Messages::Ok, Messages::Cancel}, 2, false}, {{Messages::Ok, Messages::Ok}, 2, true}};
    for (const Case& c : cases) {
        // The scripted messages keep what they recorded across loop iterations, so each case
        // starts from empty lists.
        messages.questions.clear();
        messages.titles.clear();
        messages.answer(c.answers);
        const QMap<QString, int> before = counts();
        choose("DEL_ALL");
        ASSERT_EQ(messages.questions.size(), c.questions);
        const QString prompt = QStringLiteral("ان الغاء هذه البيانات سوف يحذفها نهائيا \nولن تتمكن من استرجاعها أبدأ \n"
                                              "لذا يرجى حفظ الجدول اذا كنت ترغب بحفظ نسخة عنها");
        EXPECT_EQ(messages.questions[0], prompt);
        EXPECT_EQ(messages.titles[0], QStringLiteral("رسالة تنبيه"));
        if (c.questions == 2) {
            EXPECT_EQ(messages.questions[1], prompt);
            EXPECT_EQ(messages.titles[1], QStringLiteral("رسالة تنبيه نهائية"));
        }
        const QMap<QString, int> after = counts();
        if (!c.deletes) {
            EXPECT_EQ(after, before);
            continue;
        }
        // The nine working tables must be empty, while years, courses, the time setup and the
        // initial values keep their counts.
        for (const QString& t : AllTables.mid(0, 9))
            EXPECT_EQ(after[t], 0) << t.toStdString();
        for (const QString& t : AllTables.mid(9))
            EXPECT_EQ(after[t], before[t]) << t.toStdString();
        EXPECT_EQ(after[QStringLiteral("IN_SCHOOL")], 0);
    }
    // None of the three paths shows a plain message, only questions.
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The real boxes: Enter on either question answers "الغاء", so nothing is
// deleted unless "موافق" is chosen twice on purpose.
TEST_F(MenuActionTest, DeleteAllQuestionsTakeCancelAsTheirDefault)
{
    // The real boxes replace the scripted ones; the call at the end puts the scripted ones back.
    // Only EXPECTs come between the two, so the restore is always reached.
    MessageBoxes boxes;
    setMessages(&boxes);
    struct Case {
        int okClicks;   // questions answered "موافق" before Enter is pressed
        int boxes;
    } cases[] = {{0, 1}, {1, 2}};
    for (const Case& c : cases) {
        QStringList defaults;
        int seen = 0;
        // choose() blocks inside each modal box's own event loop, so the timer is what answers. It
        // polls every 5 ms and marks each box "answered" so that a later tick does not answer the
        // same box twice.
        QTimer answerer;
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            defaults << (box->defaultButton() ? box->defaultButton()->text() : QString());
            // With okClicks 1, the first box (seen 0) gets Ok and the second box (seen 1) gets
            // Enter. With okClicks 0, the first box gets Enter.
            if (seen++ < c.okClicks) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            // Enter activates the box's default button, so the answer depends only on which button
            // is the default.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        });
        answerer.start();
        const QMap<QString, int> before = counts();
        choose("DEL_ALL");
        answerer.stop();
        EXPECT_EQ(seen, c.boxes) << c.okClicks;
        // Every box that was shown must have had "الغاء" as its default button.
        EXPECT_EQ(defaults, QStringList(c.boxes, QStringLiteral("الغاء"))) << c.okClicks;
        EXPECT_EQ(counts(), before) << c.okClicks;
    }
    setMessages(&messages);
}

TEST_F(MenuActionTest, DeleteResultsKeepsTheManualTimetable)
{
    // The first run is answered Cancel and changes nothing. The second is answered Ok and empties
    // only FASEL_FINAL and TEACHER_FINAL; the manual (_HAND) tables keep their rows.
    messages.answer({Messages::Cancel, Messages::Ok});
    const QMap<QString, int> before = counts();
    choose("MnuDeleteAllResults");
    EXPECT_EQ(counts(), before);
    choose("MnuDeleteAllResults");
    // value(1) gives an empty string instead of failing when fewer than two questions were asked.
    EXPECT_EQ(messages.questions.value(1), QStringLiteral("هل أنت نتأكد من أنك تريد حذف النتائج"));
    EXPECT_EQ(messages.titles.value(1), QStringLiteral("رسالة تنبيه"));
    QMap<QString, int> expected = before;
    expected[QStringLiteral("FASEL_FINAL")] = 0;
    expected[QStringLiteral("TEACHER_FINAL")] = 0;
    EXPECT_EQ(counts(), expected);
}

TEST_F(MenuActionTest, NewManualTimetableIsRebuiltEmptyAndOpened)
{
    // Cancel leaves the old manual row in place and opens no HAND_TABLE screen.
    messages.answer({Messages::Cancel});
    choose("HAND_TABLE_NEW");
    EXPECT_EQ(count(QStringLiteral("FASEL_FINAL_HAND")), 1);
    EXPECT_EQ(window.openSubWindow(QStringLiteral("HAND_TABLE")), nullptr);

    messages.answer({Messages::Ok});
    choose("HAND_TABLE_NEW");
    // The question list was not cleared, so the second question is the one the Ok run asked.
    ASSERT_EQ(messages.questions.size(), 2);
    EXPECT_EQ(messages.questions[1], QStringLiteral("ان هذا الأمر سيقوم بحذف بيانات الجدول اليدوي الموجود حالياً \n"
                                                    "وسيقوم بعمل جدول يدوي فارغ جديد من أجل ادخالات جديدة \n"
                                                    "هل ترغب في الاستمرار"));
    QList<QVariantList> sections;
    folder.main().select(QStringLiteral("SELECT ID, YEAR_NO, FASEL_NO, FASEL_DESC, YEAR_NAME, TE_1 FROM FASEL_FINAL_HAND ORDER BY ID"),
                         {}, sections);
    // The rows are rebuilt from the years in school, one per section, with IDs numbered from 1.
    // The old row with ID 9 is gone. FASEL_DESC is the year's short name, " / ", then the section
    // number.
    const QList<QVariantList> expected = {
        {1, 1, 1, QStringLiteral("أول / 1"), QStringLiteral("الأول"), QVariant()},
        {2, 2, 1, QStringLiteral("ثان / 1"), QStringLiteral("الثاني"), QVariant()},
        {3, 2, 2, QStringLiteral("ثان / 2"), QStringLiteral("الثاني"), QVariant()},
    };
    ASSERT_EQ(sections.size(), expected.size());
    for (int i = 0; i < sections.size(); ++i) {
        // Only the first five columns are compared as text. An empty QVariant converts to "", so
        // the nullness of TE_1 is checked on its own.
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(sections[i][j].toString(), expected[i][j].toString()) << i << "/" << j;
        EXPECT_TRUE(sections[i][5].isNull());
    }

    QList<QVariantList> teacher;
    // The teacher's row is rebuilt with TE_1 as "-1" and TE_12/TE_13 equal to the TEACHERS row's
    // -1 and 0, with TE_12 stored as text. Every COURSE_TAKE_HAND (seeded as 3) goes back to 0.
    folder.main().select(QStringLiteral("SELECT TEACHER_NO, TE_1, typeof(TE_12), TE_12, TE_13 FROM TEACHER_FINAL_HAND"), {}, teacher);
    ASSERT_EQ(teacher.size(), 1);
    EXPECT_EQ(teacher[0][0].toInt(), 5);
    EXPECT_EQ(teacher[0][1].toString(), QStringLiteral("-1"));
    EXPECT_EQ(teacher[0][2].toString(), QStringLiteral("text"));
    EXPECT_EQ(teacher[0][3].toString(), QStringLiteral("-1"));
    EXPECT_EQ(teacher[0][4].toString(), QStringLiteral("0"));
    EXPECT_EQ(folder.main().scalar(QStringLiteral("SELECT sum(COURSE_TAKE_HAND) FROM TEACHER_COURSE")).toInt(), 0);
    // The construction's own tables are not the manual one.
    EXPECT_EQ(count(QStringLiteral("FASEL_FINAL")), 1);
    EXPECT_EQ(count(QStringLiteral("TEACHER_FINAL")), 1);
    EXPECT_NE(window.openSubWindow(QStringLiteral("HAND_TABLE")), nullptr);
}

TEST_F(MenuActionTest, TeacherNumbersAbove99AreWarnedAndConstructionStillOpens)
{
    struct Case {
        int greatest;
        bool warned;
    } cases[] = {{99, false}, {100, true}};
    // Teacher number 99 passes silently; 100 triggers the single warning, and the screen still
    // opens.
    for (const Case& c : cases) {
        folder.main().exec(QStringLiteral("DELETE FROM TEACHERS"));
        folder.main().exec(QStringLiteral("INSERT INTO TEACHERS (TEACHER_NO, TEACHER_NAME) VALUES (?, 'معلم')"), {c.greatest});
        messages.shown.clear();
        // A MAKE_TABLES window left from the previous case is closed, so the later non-null check
        // proves that this action opened it.
        if (QMdiSubWindow* open = window.openSubWindow(QStringLiteral("MAKE_TABLES")))
            open->close();
        choose("MAKE_TABLES_MENU");
        EXPECT_EQ(messages.shown,
                  c.warned ? QStringList{QStringLiteral("لن يتمكن البرنامج من عمل التفكير الرجاء اجراء فحص توافق")}
                           : QStringList{})
            << c.greatest;
        EXPECT_NE(window.openSubWindow(QStringLiteral("MAKE_TABLES")), nullptr) << c.greatest;
    }
    EXPECT_TRUE(messages.questions.isEmpty());
}

TEST_F(MenuActionTest, AFailureEndsTheActionWithTheEngineNumber)
{
    // The main file is closed and removed so that the action's database work fails. The message
    // shown then ends with the engine's error number, 3024 here.
    folder.main().close();
    ASSERT_TRUE(QFile::remove(folder.file(FileName::Main)));
    messages.answer({Messages::Ok});
    choose("MnuDeleteAllResults");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].endsWith(QStringLiteral(" 3024"))) << messages.shown[0].toStdString();
}

}  // namespace
