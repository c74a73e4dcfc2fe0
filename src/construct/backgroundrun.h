#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "construct/runobserver.h"

class QThread;

// A job of the construction screen ("تفكير", "تحسين", "فحص") on a worker
// thread of its own, with the RunObserver it works with. The object lives on
// the window thread; the job reaches it only through the observer:
//
// - Progress: the figures the job reports are kept under a lock and
//   progressChanged() is emitted (a queued signal, at most every few
//   milliseconds); progress() reads the latest figures.
// - Options: setOptions() from the window thread, read by the job at its
//   next options() call.
// - Stop: requestStop() sets an atomic flag the job sees at its next
//   keepRunning(); it also ends a failure question still waiting.
// - The failure question: the job waits while the window thread asks it
//   through the function given to setQuestion(), then gets the answer.
//
// finished() comes on the window thread after the job has returned and after
// its last progressChanged(). The destructor stops the job and waits for it.
class BackgroundRun : public QObject, private RunObserver {
    Q_OBJECT
public:
    struct Progress {
        std::optional<int> tries;
        std::optional<QString> caption;
        std::optional<int> seconds;
        std::optional<int> maximum;
        std::optional<int> value;
        int percentOf = 0;   // the maximum the job gave with its value
    };
    using Job = std::function<void(RunObserver&)>;

    explicit BackgroundRun(QObject* parent = nullptr);
    ~BackgroundRun() override;

    // Starts `job` on a new worker thread; false while a job runs.
    bool start(Job job);
    bool isRunning() const;
    void requestStop();
    bool stopRequested() const { return m_stop.load(); }
    // Stops the job and waits until it has returned (window thread).
    void stopAndWait();

    void setOptions(const ScreenOptions& options);
    // How the window thread answers the failure question (true: a new try).
    void setQuestion(std::function<bool(const QString&)> ask) { m_ask = std::move(ask); }
    Progress progress() const;

signals:
    void progressChanged();
    void finished();

private:
    // RunObserver: called on the worker thread.
    ScreenOptions options() override;
    void tryStarted(int tries) override;
    void stageCaption(const QString& caption) override;
    void elapsedSeconds(int seconds) override;
    void progressRange(int maximum) override;
    void progressValue(int value, int maximum) override;
    bool keepRunning() override;
    bool askNewTry(const QString& report) override;

    // Changes the figures; emits progressChanged() when one is due.
    template <typename Change>
    void report(Change change);
    bool signalDue();
    // The window thread's side of a failure question.
    void answer(const QString& report, quint64 serial);
    void threadEnded();

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    ScreenOptions m_options;
    Progress m_progress;
    QElapsedTimer m_sinceSignal;
    std::condition_variable m_answered;
    bool m_questionOpen = false;
    bool m_answer = false;
    quint64 m_questionSerial = 0;
    std::function<bool(const QString&)> m_ask;
};
