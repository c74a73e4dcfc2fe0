/*
 * Keeps a guarded pointer to the main window's timer, so updateBellTimer does nothing once that
 * timer is destroyed or was never handed over.
 */
#include "shell/ui/belltimer.h"

#include <QPointer>
#include <QTimer>

#include "store/programvalues.h"

namespace {
QPointer<QTimer>& bellTimer()
{
    static QPointer<QTimer> timer;
    return timer;
}
}  // namespace

void setBellTimer(QTimer* timer)
{
    bellTimer() = timer;
}

void updateBellTimer()
{
    QTimer* timer = bellTimer();
    if (!timer)
        return;
    if (bellState().bellPending) {
        timer->setInterval(BellTimerInterval);
        if (!timer->isActive())
            timer->start();
    } else {
        timer->stop();
    }
}
