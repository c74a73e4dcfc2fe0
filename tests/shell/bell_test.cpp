/*
 * Tests the bell. BellWatch finds the next bell in TIME_SETUP against a clock that tests set with
 * setBellClock, MainWindow arms Timer1 only while a bell is pending, and BellWindow beeps a set
 * number of times and then closes. BellTest stores bells at 08:00 with text and at 09:00 with NULL
 * text, and TearDown sets the clock back to a null QTime.
 */
#include <QPushButton>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "shell/bell.h"
#include "shell/bellwatch.h"
#include "shell/ui/bellwindow.h"
#include "shell/ui/mainwindow.h"
#include "store/programvalues.h"

namespace {

QTime at(const char* hms)
{
    // An empty string gives an invalid QTime; it appears only as "next" for steps where no bell is
    // pending, so it is never compared.
    return QTime::fromString(QString::fromLatin1(hms), QStringLiteral("HH:mm:ss"));
}

class BellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.main().exec(QStringLiteral("INSERT INTO TIME_SETUP (TIME_SET, TIME_DES) VALUES"
                                          " ('08:00:00', 'الحصة الأولى'), ('09:00:00', NULL)"));
    }
    // Without this reset, later tests would run with the last clock a test set.
    void TearDown() override { setBellClock(QTime()); }

    TestDataFolder folder;
};

TEST_F(BellTest, TheNextBellIsFoundFromTheTimeTheWindowClosed)
{
    struct Step {
        const char* tick;    // the clock at the tick
        const char* closes;  // the clock when the bell window closes
        bool rings;
        bool pending;        // a bell still pending after the tick
        const char* next;
    };
    struct Case {
        const char* start;
        bool pending;
        std::vector<Step> steps;
    } cases[] = {
        // No bell at or after the start: the bell never rings that day.
        {"10:00:00", false, {{"23:00:00", "23:00:00", false, false, ""}}},
        // Two bells, each rung once; after the second there is none left.
        {"07:00:00", true,
         {{"07:59:59", "07:59:59", false, true, "08:00:00"},
          {"08:00:05", "08:00:07", true, true, "09:00:00"},
          {"08:30:00", "08:30:00", false, true, "09:00:00"},
          {"09:00:02", "09:00:04", true, false, ""}}},
        // A bell closed within its own second does not ring again.
        {"07:00:00", true, {{"08:00:00", "08:00:00", true, true, "09:00:00"}}},
    };
    for (const Case& c : cases) {
        setBellClock(at(c.start));
        const char* closes = "";
        int rung = 0;
        // The callback stands in for the bell window: it counts a ring and moves the clock to when
        // the window closes, so the next bell is searched from there. Tick 08:00:05 rings, the
        // window closes at 08:00:07 and 09:00:00 is next; a window closing at 08:00:00 still
        // leaves 09:00:00 next, not 08:00:00 again.
        BellWatch watch([&] {
            ++rung;
            setBellClock(at(closes));
        });
        ASSERT_FALSE(watch.start().failed());
        EXPECT_EQ(bellState().bellPending, c.pending) << c.start;
        if (c.pending) {
            EXPECT_EQ(bellState().nextBellText, QStringLiteral("الحصة الأولى"));
        }
        for (const Step& s : c.steps) {
            const int before = rung;
            // closes is captured by reference, so each step sets it before the tick that may ring.
            closes = s.closes;
            setBellClock(at(s.tick));
            EXPECT_EQ(watch.tick(), s.rings) << s.tick;
            EXPECT_EQ(rung - before, s.rings ? 1 : 0) << s.tick;
            EXPECT_EQ(bellState().bellPending, s.pending) << s.tick;
            if (s.pending) {
                EXPECT_EQ(bellState().nextBellTime, at(s.next)) << s.tick;
                // The 09:00 bell was stored with NULL text, so its text is empty.
                if (QLatin1String(s.next) == QLatin1String("09:00:00")) {
                    EXPECT_TRUE(bellState().nextBellText.isEmpty());
                }
            }
        }
    }
}

TEST_F(BellTest, MainWindowArmsTimer1OnlyWhenABellIsPending)
{
    struct Case {
        const char* now;
        bool armed;
    } cases[] = {{"07:30:00", true}, {"09:00:01", false}};
    for (const Case& c : cases) {
        setBellClock(at(c.now));
        MainWindow window;
        ASSERT_TRUE(window.load());
        const QTimer* timer1 = window.findChild<QTimer*>(QStringLiteral("Timer1"));
        ASSERT_NE(timer1, nullptr);
        EXPECT_EQ(timer1->isActive(), c.armed) << c.now;
        EXPECT_EQ(timer1->interval(), 10000);
    }
}

TEST(BellWindow, BeepsTimerRingTimesThenCloses)
{
    struct Case {
        double timerRing;
        int ticks;
        int beeps;
        bool closed;
    } cases[] = {{3, 5, 3, true}, {1, 1, 1, true}, {0, 25, 25, false}};
    for (const Case& c : cases) {
        int beeps = 0;
        int finished = 0;
        BellWindow window(QStringLiteral("نهاية الدوام"), c.timerRing, nullptr, [&] { ++beeps; });
        QObject::connect(&window, &QDialog::finished, [&] { ++finished; });
        const QTimer* timer = window.findChild<QTimer*>(QStringLiteral("TIME_TIMER"));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 500);
        for (int i = 0; i < c.ticks; ++i)
            window.onBeepTimer();
        EXPECT_EQ(beeps, c.beeps) << c.timerRing;
        EXPECT_EQ(finished, c.closed ? 1 : 0) << c.timerRing;
        EXPECT_EQ(timer->isActive(), !c.closed);
    }
}

TEST(BellWindow, ExitClosesAtOnceAndAnEmptyTextIsNamed)
{
    int beeps = 0;
    // Text of only spaces shows a fixed text instead, and the title is fixed too.
    BellWindow window(QStringLiteral("   "), 5, nullptr, [&] { ++beeps; });
    EXPECT_EQ(window.windowTitle(), QStringLiteral("تنبيه"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("MSG_BOX"))->text(), QStringLiteral("لا يوجدوصف مدخل"));
    window.onBeepTimer();
    // Exit stops the beep timer at once, so the tick after it adds no beep and the count stays at
    // 1.
    window.findChild<QPushButton*>(QStringLiteral("form_1_exit"))->click();
    EXPECT_FALSE(window.findChild<QTimer*>(QStringLiteral("TIME_TIMER"))->isActive());
    window.onBeepTimer();
    EXPECT_EQ(beeps, 1);
    // shownText trims the outer spaces of the bell text.
    EXPECT_EQ(BellWindow::shownText(QStringLiteral(" حصة ")), QStringLiteral("حصة"));
}

}  // namespace
