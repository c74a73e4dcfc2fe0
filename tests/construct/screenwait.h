#pragma once

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "construct/ui/maketablesscreen.h"

// Lets the window thread's events run until `done` holds or `timeoutMs` has
// passed; returns done(). The screen's jobs work on a worker thread and reach
// the window only through these events.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 120000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

// Waits until the screen's job has ended and the screen has shown its outcome.
inline bool waitForJob(MakeTablesScreen& screen, int timeoutMs = 120000)
{
    bool ended = !screen.isRunning();
    const QMetaObject::Connection c =
        QObject::connect(&screen, &MakeTablesScreen::jobEnded, [&ended] { ended = true; });
    const bool done = waitUntil([&ended] { return ended; }, timeoutMs);
    QObject::disconnect(c);
    return done;
}

// Clicks a button of the screen and waits for the job it started, if any.
inline bool clickAndWait(MakeTablesScreen& screen, const char* button, int timeoutMs = 120000)
{
    auto* b = screen.findChild<QPushButton*>(QLatin1String(button));
    if (!b)
        return false;
    b->click();
    return waitForJob(screen, timeoutMs);
}
