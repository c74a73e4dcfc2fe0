#pragma once

#include <QDialog>
#include <functional>

#include "shell/bellbeeps.h"

class QLabel;
class QTimer;

// The bell window MSG_B: shows what the bell announces and beeps TIMER_RING
// times at half-second steps, then closes itself; "خروج" closes it at once.
class BellWindow : public QDialog {
    Q_OBJECT
public:
    using Beep = std::function<void()>;
    // `beep` sounds one beep (the system beep unless a test passes another).
    BellWindow(const QString& bellText, double timerRing, QWidget* parent = nullptr, Beep beep = {});

    static QString shownText(const QString& bellText);  // the text or "لا يوجدوصف مدخل"

public slots:
    void onBeepTimer();  // one step of TIME_TIMER

protected:
    void done(int result) override;

private:
    BellBeeps m_beeps;
    Beep m_beep;
    QTimer* m_timer;
};
