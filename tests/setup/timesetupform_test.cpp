/*
 * Tests the bell times screen. Rows typed into its grid are stored in TIME_SETUP once the current
 * row moves off them, and duplicates, blank rows and text that is not a time are settled. The
 * tests also cover an empty table offering a line, closing that stores the ring count and arms the
 * bell timer, deleting and refreshing that keep rows ordered by time, and leaving with a new row
 * still in the grid. The grid's model is cast to BellTimesModel so time and description cells can
 * be set directly through setData.
 */
#include <QSpinBox>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "setup/belltimesmodel.h"
#include "setup/ui/timesetupform.h"
#include "shell/bell.h"
#include "shell/ui/belltimer.h"
#include "store/programvalues.h"

namespace {

// Types a time and a description into a new row, then moves to the first row.
void typeNewBell(ScreenDriver& d, const QVariant& time, const QString& description)
{
    // Add_Button asks its question and leaves the current index on the new row, whose number is
    // read back from the table.
    d.click("Add_Button");
    auto* table = d.get<QTableView>("Table1");
    auto* model = static_cast<BellTimesModel*>(table->model());
    const int row = table->currentIndex().row();
    model->setData(model->index(row, model->timeColumn()), time);
    model->setData(model->index(row, model->descriptionColumn()), description);
    // The tests expect the new row to be stored or refused only after this move off it.
    table->setCurrentIndex(model->index(0, model->descriptionColumn()));
}

QList<QVariantList> bells(Database& db)
{
    // Ordered by time, so comparisons do not depend on insertion order; times come back as
    // HH:mm:ss text.
    return rowsOf(db, QStringLiteral("SELECT TIME_SET, TIME_DES FROM TIME_SETUP ORDER BY TIME_SET"));
}

// Every case starts from one stored bell at 07:30:00. "7:45" is stored as "07:45:00", and a QTime
// is taken as readily as text. A time already stored and a blank row are both dropped, while text
// that is not a time is refused with a message.
TEST(TimeSetupForm, RowsAreStoredAsTheUserMovesAndRefusalsAreSettled)
{
    struct Case {
        QVariant time;
        const char* description;
        QStringList shown;
        QList<QVariantList> stored;
    } cases[] = {
        {QStringLiteral("7:45"), "الحصة الثانية", {},
         {{QStringLiteral("07:30:00"), QStringLiteral("الأولى")}, {QStringLiteral("07:45:00"), QStringLiteral("الحصة الثانية")}}},
        {QTime(8, 0), "", {}, {{QStringLiteral("07:30:00"), QStringLiteral("الأولى")}, {QStringLiteral("08:00:00"), QString()}}},
        // A time that exists is dropped without a word.
        {QStringLiteral("07:30"), "مكرر", {}, {{QStringLiteral("07:30:00"), QStringLiteral("الأولى")}}},
        // A row left blank is dropped too.
        {QString(), "", {}, {{QStringLiteral("07:30:00"), QStringLiteral("الأولى")}}},
        {QStringLiteral("ساعة"), "فسحة", {QStringLiteral("لابد من ادخال الوقت")},
         {{QStringLiteral("07:30:00"), QStringLiteral("الأولى")}}},
    };
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScriptedMessages messages;
        run(folder.main(), QStringLiteral("INSERT INTO TIME_SETUP (TIME_SET, TIME_DES) VALUES ('07:30:00', 'الأولى')"));
        ScreenDriver d("TIME_SETUP_FORM");
        typeNewBell(d, c.time, QString::fromUtf8(c.description));
        // The Add_Button question is asked in every case, whatever is typed afterwards.
        EXPECT_EQ(messages.questions, QStringList{QStringLiteral("هل تريد اضافة بند جديد ")});
        EXPECT_EQ(messages.shown, c.shown) << c.description;
        QList<QVariantList> stored = bells(folder.main());
        for (QVariantList& row : stored)
            row[1] = row[1].toString();  // an empty description may be stored as null
        EXPECT_EQ(stored, c.stored) << c.description;
        // A refused row stays in the grid, so the row count is the stored rows plus one: for
        // "ساعة", 1 + 1 = 2.
        const int pending = c.shown.isEmpty() ? 0 : 1;
        EXPECT_EQ(d.get<QTableView>("Table1")->model()->rowCount(), int(c.stored.size()) + pending) << c.description;
    }
}

// With no stored bell the grid offers one blank row to type into. The bell clock is fixed at 08:00
// and the pending flag cleared, so that closing can be seen to find the next bell and arm timer1.
TEST(TimeSetupForm, AnEmptyTableOffersALineAndClosingSetsTheBell)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    setBellClock(QTime(8, 0));
    bellState().bellPending = false;
    QTimer timer1;
    setBellTimer(&timer1);
    {
        ScreenDriver d("TIME_SETUP_FORM");
        auto* table = d.get<QTableView>("Table1");
        auto* model = static_cast<BellTimesModel*>(table->model());
        ASSERT_EQ(model->rowCount(), 1);
        model->setData(model->index(0, model->timeColumn()), QStringLiteral("09:15"));
        model->setData(model->index(0, model->descriptionColumn()), QStringLiteral("الحصة الثالثة"));

        auto* ring = d.get<QSpinBox>("FWMAX_RING");
        // A negative ring count is replaced by 1, while 0 is kept and stored as it is.
        ring->setValue(-4);
        EXPECT_EQ(ring->value(), 1);
        ring->setValue(0);
        d.click("form_1_exit");
    }
    // The clock and timer hooks are put back before the checks, so later tests do not run with
    // them.
    setBellClock(QTime());
    setBellTimer(nullptr);
    // Closing armed the timer at a 10 second interval and made 09:15, the first bell after the
    // fixed 08:00, the next bell, with its text.
    EXPECT_TRUE(timer1.isActive());
    EXPECT_EQ(timer1.interval(), 10000);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(bells(folder.main()), (QList<QVariantList>{{QStringLiteral("09:15:00"), QStringLiteral("الحصة الثالثة")}}));
    EXPECT_EQ(valueOf(folder.main(), QStringLiteral("SELECT TIMER_RING FROM INITIAL_SCHOOL_VALUE")).toInt(), 0);
    EXPECT_EQ(programValues().timerRing, 0);
    EXPECT_TRUE(bellState().bellPending);
    EXPECT_EQ(bellState().nextBellTime, QTime(9, 15));
    EXPECT_EQ(bellState().nextBellText, QStringLiteral("الحصة الثالثة"));
}

TEST(TimeSetupForm, DeletingAndReorderingWorkOnTheStoredRows)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    // Stored out of order on purpose: the grid still shows 08:00 first, so it is ordered by time
    // rather than by insertion.
    run(folder.main(), QStringLiteral("INSERT INTO TIME_SETUP (TIME_SET, TIME_DES) VALUES ('09:00:00', 'ب'), ('08:00:00', 'أ')"));
    ScreenDriver d("TIME_SETUP_FORM");
    auto* table = d.get<QTableView>("Table1");
    auto* model = static_cast<BellTimesModel*>(table->model());
    EXPECT_EQ(model->data(model->index(0, model->timeColumn()), Qt::DisplayRole).toString(), QStringLiteral("08:00:00"));
    typeNewBell(d, QStringLiteral("07:00"), QStringLiteral("صباح"));
    d.click("DATA_REFRESH");
    // The new 07:00 row moves to the top only after DATA_REFRESH.
    EXPECT_EQ(model->data(model->index(0, model->timeColumn()), Qt::DisplayRole).toString(), QStringLiteral("07:00:00"));

    // After the refresh the rows are 07:00, 08:00 and 09:00, so row 1 is the 08:00 bell that gets
    // deleted.
    table->setCurrentIndex(model->index(1, model->descriptionColumn()));
    d.click("Delete_Button");
    EXPECT_EQ(messages.questions.last(), QStringLiteral("هل تريد الغاء هذا البند "));
    EXPECT_EQ(bells(folder.main()), (QList<QVariantList>{{QStringLiteral("07:00:00"), QStringLiteral("صباح")},
                                                         {QStringLiteral("09:00:00"), QStringLiteral("ب")}}));
    EXPECT_EQ(model->rowCount(), 2);
}

// Leaving with a new row in the grid: a row nobody typed into (after "اضافة",
// or the line an empty table offers) goes without a word; a row with a
// description but no time asks, and Cancel keeps the screen on that row.
// "خروج" and Esc leave alike.
TEST(TimeSetupForm, LeavingWithANewRowClosesOrAsksAboutIt)
{
    struct Case {
        const char* name;
        bool storedRow;         // a bell stored before, so the table has a row
        bool add;               // "اضافة" pressed first
        const char* typed;      // the description typed into the new row
        Messages::Answer answer;
        bool byEscape;
        bool closed;
    } cases[] = {
        {"nothingTyped", true, true, "", Messages::Ok, false, true},
        {"nothingTypedByEscape", true, true, "", Messages::Ok, true, true},
        {"theLineOfAnEmptyTable", false, false, "", Messages::Ok, false, true},
        {"noTimeLeft", true, true, "فسحة", Messages::Ok, false, true},
        {"noTimeKept", true, true, "فسحة", Messages::Cancel, true, false},
    };
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScriptedMessages messages;
        if (c.storedRow)
            run(folder.main(), QStringLiteral("INSERT INTO TIME_SETUP (TIME_SET, TIME_DES) VALUES ('07:30:00', 'الأولى')"));
        ScreenDriver d("TIME_SETUP_FORM");
        // Closing is judged by visibility, so the screen has to be shown first; a widget never
        // shown is not visible either way.
        d.screen()->show();
        auto* table = d.get<QTableView>("Table1");
        auto* model = static_cast<BellTimesModel*>(table->model());
        // The first Ok goes to the Add_Button question; the second answer goes to the untimed-row
        // question, which is asked only when a description was typed.
        messages.answer({Messages::Ok, c.answer});
        if (c.add)
            d.click("Add_Button");
        // The last row is the new one: the added row, or the line an empty table offers.
        const int row = model->rowCount() - 1;
        if (*c.typed)
            model->setData(model->index(row, model->descriptionColumn()), QString::fromUtf8(c.typed));
        // Only the questions raised by leaving are compared, so those asked earlier are counted
        // out here.
        const int questionsBefore = int(messages.questions.size());
        if (c.byEscape)
            d.key("Table1", Qt::Key_Escape);
        else
            d.click("form_1_exit");

        EXPECT_EQ(!d.screen()->isVisible(), c.closed) << c.name;
        const QStringList asked = messages.questions.mid(questionsBefore);
        EXPECT_EQ(asked, *c.typed ? QStringList{TimeSetupForm::untimedRowQuestion()} : QStringList()) << c.name;
        EXPECT_TRUE(messages.shown.isEmpty()) << c.name << " " << messages.shown.join(QLatin1Char('|')).toStdString();
        // An untimed row is never stored, whichever answer it gets.
        EXPECT_EQ(bells(folder.main()).size(), c.storedRow ? 1 : 0) << c.name;
        if (!c.closed) {
            // On Cancel the grid keeps the stored row and the new one, and the current index goes
            // back to the time cell of the new row.
            EXPECT_EQ(model->rowCount(), 2) << c.name;
            EXPECT_EQ(table->currentIndex(), model->index(row, model->timeColumn())) << c.name;
        }
    }
}

}  // namespace
