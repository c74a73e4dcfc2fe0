/*
 * Tests BackgroundRun, whose jobs run on another thread while progress reports, options, the
 * failure question and stops pass between that thread and the test's thread. finishes() connects
 * to the finished signal and waits with waitUntil. The jobs use atomics or a spin on `go` to
 * decide when they move.
 */
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

#include "construct/backgroundrun.h"
#include "screenwait.h"

namespace {

bool finishes(BackgroundRun& worker)
{
    bool ended = false;
    QObject::connect(&worker, &BackgroundRun::finished, [&ended] { ended = true; });
    return waitUntil([&ended] { return ended; });
}

TEST(BackgroundRun, ReportsReachTheWindowThreadBeforeTheEnd)
{
    BackgroundRun worker;
    Qt::HANDLE jobThread = nullptr;
    std::atomic<bool> go = false;
    // The job spins until `go`, so the second start below is tried while the first job is still
    // running.
    ASSERT_TRUE(worker.start([&](RunObserver& o) {
        jobThread = QThread::currentThreadId();
        while (!go)
            QThread::yieldCurrentThread();
        o.tryStarted(3);
        o.stageCaption(QStringLiteral("المرحلة الأولى"));
        o.progressRange(40);
        for (int i = 1; i <= 40; ++i)
            o.progressValue(i, 40);
        o.elapsedSeconds(2);
    }));
    EXPECT_FALSE(worker.start([](RunObserver&) {})) << "one job at a time";
    go = true;
    ASSERT_TRUE(finishes(worker));
    // The job ran off the test's thread, yet progress() read afterwards holds its last reports: 3
    // tries, 40 of 40 and 2 seconds.
    EXPECT_NE(jobThread, QThread::currentThreadId());
    const BackgroundRun::Progress p = worker.progress();
    EXPECT_EQ(p.tries, 3);
    EXPECT_EQ(p.caption, QStringLiteral("المرحلة الأولى"));
    EXPECT_EQ(p.maximum, 40);
    EXPECT_EQ(p.value, 40);
    EXPECT_EQ(p.seconds, 2);
    EXPECT_FALSE(worker.isRunning());
}

// The boxes reach a job while it works; a stop ends it at its next check.
TEST(BackgroundRun, OptionsAndStopReachAWorkingJob)
{
    BackgroundRun worker;
    std::atomic<bool> sawAlarm = false;
    ASSERT_TRUE(worker.start([&sawAlarm](RunObserver& o) {
        // The job reads the options on each pass and ends only when keepRunning turns false, which
        // happens through requestStop below.
        while (o.keepRunning())
            if (o.options().checkAlarm)
                sawAlarm = true;
    }));
    ScreenOptions boxes;
    boxes.checkAlarm = true;
    // The options are set after start, so seeing checkAlarm shows that they reach a job that is
    // already working.
    worker.setOptions(boxes);
    ASSERT_TRUE(waitUntil([&sawAlarm] { return sawAlarm.load(); }));
    worker.requestStop();
    ASSERT_TRUE(finishes(worker));
}

// The failure question is asked on the window thread and its answer goes
// back; a stop while the question waits ends the wait with "no new try".
TEST(BackgroundRun, TheQuestionIsAskedOnTheWindowThread)
{
    BackgroundRun worker;
    QStringList asked;
    Qt::HANDLE askedOn = nullptr;
    worker.setQuestion([&](const QString& report) {
        asked << report;
        askedOn = QThread::currentThreadId();
        // The second question asks for a stop before answering true, so that answer comes back
        // false. The third call returns false without being asked, which gives true, false, false.
        if (asked.size() == 2)
            worker.requestStop();
        return true;
    });
    std::vector<bool> answers;
    ASSERT_TRUE(worker.start([&answers](RunObserver& o) {
        answers.push_back(o.askNewTry(QStringLiteral("أولى")));
        answers.push_back(o.askNewTry(QStringLiteral("ثانية")));
        answers.push_back(o.askNewTry(QStringLiteral("ثالثة")));
    }));
    ASSERT_TRUE(finishes(worker));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("أولى"), QStringLiteral("ثانية")}));
    EXPECT_EQ(askedOn, QThread::currentThreadId());
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

// Ending the owner stops the job and waits for it, also in the middle of a question.
TEST(BackgroundRun, TheDestructorStopsTheJobAndWaits)
{
    std::atomic<bool> returned = false;
    {
        BackgroundRun worker;
        std::atomic<bool> asking = false;
        // The question always answers true, so the job stays in askNewTry until the worker's
        // destructor stops it. `returned` being true shows that the destructor waited for the job
        // to leave.
        worker.setQuestion([](const QString&) { return true; });
        ASSERT_TRUE(worker.start([&](RunObserver& o) {
            asking = true;
            while (o.askNewTry(QString())) {
            }
            returned = true;
        }));
        // The block ends only once the job is inside its question loop, so the stop lands in the
        // middle of a question.
        while (!asking)
            QThread::yieldCurrentThread();
    }
    EXPECT_TRUE(returned);
}

}  // namespace
