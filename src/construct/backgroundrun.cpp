#include "construct/backgroundrun.h"

#include <QThread>

namespace {
// The window thread is told of new figures at most this often.
constexpr int SignalIntervalMs = 20;
}  // namespace

BackgroundRun::BackgroundRun(QObject* parent) : QObject(parent) {}

BackgroundRun::~BackgroundRun()
{
    stopAndWait();
}

bool BackgroundRun::start(Job job)
{
    if (isRunning())
        return false;
    if (m_thread)
        m_thread->wait();
    m_stop = false;
    {
        std::lock_guard lock(m_mutex);
        m_progress = {};
        m_sinceSignal.invalidate();
        m_questionOpen = false;
    }
    m_thread.reset(QThread::create([this, job = std::move(job)] { job(*this); }));
    // QThread::finished comes from the worker thread: queued to this object.
    connect(m_thread.get(), &QThread::finished, this, &BackgroundRun::threadEnded);
    m_thread->start();
    return true;
}

bool BackgroundRun::isRunning() const
{
    return m_thread && !m_thread->isFinished();
}

void BackgroundRun::requestStop()
{
    m_stop = true;
    // Taking the lock after setting the flag: a job about to wait for an
    // answer either sees the flag or is woken here.
    std::lock_guard lock(m_mutex);
    m_answered.notify_all();
}

void BackgroundRun::stopAndWait()
{
    if (!m_thread)
        return;
    requestStop();
    m_thread->wait();
}

void BackgroundRun::threadEnded()
{
    if (sender() != m_thread.get())
        return;
    m_thread->wait();
    emit finished();
}

void BackgroundRun::setOptions(const ScreenOptions& options)
{
    std::lock_guard lock(m_mutex);
    m_options = options;
}

BackgroundRun::Progress BackgroundRun::progress() const
{
    std::lock_guard lock(m_mutex);
    return m_progress;
}

ScreenOptions BackgroundRun::options()
{
    std::lock_guard lock(m_mutex);
    return m_options;
}

bool BackgroundRun::signalDue()
{
    if (m_sinceSignal.isValid() && m_sinceSignal.elapsed() < SignalIntervalMs)
        return false;
    m_sinceSignal.start();
    return true;
}

template <typename Change>
void BackgroundRun::report(Change change)
{
    bool due = false;
    {
        std::lock_guard lock(m_mutex);
        change(m_progress);
        due = signalDue();
    }
    // Emitted without the lock: a receiver on this thread may read progress().
    if (due)
        emit progressChanged();
}

void BackgroundRun::tryStarted(int tries)
{
    report([&](Progress& p) { p.tries = tries; });
}

void BackgroundRun::stageCaption(const QString& caption)
{
    report([&](Progress& p) { p.caption = caption; });
}

void BackgroundRun::elapsedSeconds(int seconds)
{
    report([&](Progress& p) { p.seconds = seconds; });
}

void BackgroundRun::progressRange(int maximum)
{
    report([&](Progress& p) { p.maximum = maximum; });
}

void BackgroundRun::progressValue(int value, int maximum)
{
    report([&](Progress& p) {
        p.value = value;
        p.percentOf = maximum;
    });
}

bool BackgroundRun::keepRunning()
{
    return !m_stop.load(std::memory_order_relaxed);
}

bool BackgroundRun::askNewTry(const QString& failureReport)
{
    // The figures so far reach the window before the question does.
    emit progressChanged();
    std::unique_lock lock(m_mutex);
    if (m_stop)
        return false;
    const quint64 serial = ++m_questionSerial;
    m_questionOpen = true;
    m_sinceSignal.start();
    QMetaObject::invokeMethod(this, [this, failureReport, serial] { answer(failureReport, serial); }, Qt::QueuedConnection);
    m_answered.wait(lock, [this] { return !m_questionOpen || m_stop; });
    const bool newTry = !m_questionOpen && m_answer && !m_stop;
    m_questionOpen = false;
    return newTry;
}

void BackgroundRun::answer(const QString& report, quint64 serial)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_questionOpen || serial != m_questionSerial)
            return;
    }
    // Asked without the lock: the question may take the user a while.
    const bool newTry = m_ask && m_ask(report);
    std::lock_guard lock(m_mutex);
    if (!m_questionOpen || serial != m_questionSerial)
        return;
    m_answer = newTry;
    m_questionOpen = false;
    m_answered.notify_all();
}
