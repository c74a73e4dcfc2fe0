/*
 * Builds the bell notice dialog: a label with the bell text, an exit button, and a repeating timer
 * that sounds one beep each half second and asks m_beeps after each beep whether to stop. Closing
 * by the button or by the count goes through done, which stops the timer.
 */
#include "shell/ui/bellwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int BeepInterval = 500;  // ms
// Integer division gives a fixed width of 406 pixels.
constexpr int WindowWidth = 6100 / 15;  // 6100 twips
}  // namespace

QString BellWindow::shownText(const QString& bellText)
{
    const QString text = bellText.trimmed();
    // Text of only whitespace counts as empty and shows the fallback text.
    return text.isEmpty() ? QStringLiteral("لا يوجدوصف مدخل") : text;
}

BellWindow::BellWindow(const QString& bellText, double timerRing, QWidget* parent, Beep beep)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_beeps(timerRing),
      m_beep(beep ? std::move(beep) : Beep([] { QApplication::beep(); })),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("MSG_B"));
    setWindowTitle(QStringLiteral("تنبيه"));
    setLayoutDirection(Qt::RightToLeft);
    if (parent)
        setWindowIcon(parent->windowIcon());

    auto* label = new QLabel(shownText(bellText), this);
    label->setObjectName(QStringLiteral("MSG_BOX"));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumHeight(60);
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    label->setFont(big);

    auto* exit = new QPushButton(QStringLiteral("خروج"), this);
    exit->setObjectName(QStringLiteral("form_1_exit"));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);
    setFixedWidth(WindowWidth);
    // The height is fixed after the layout and width are set, so sizeHint reflects the finished
    // contents.
    setFixedHeight(sizeHint().height());

    m_timer->setObjectName(QStringLiteral("TIME_TIMER"));
    m_timer->setInterval(BeepInterval);
    connect(m_timer, &QTimer::timeout, this, &BellWindow::onBeepTimer);
    m_timer->start();
}

void BellWindow::onBeepTimer()
{
    // A timeout still delivered after the timer stopped is ignored, so no beep follows done.
    if (!m_timer->isActive())
        return;
    m_beep();
    // The window closes when m_beeps.beep() returns true, after that step's beep has already
    // sounded.
    if (m_beeps.beep())
        accept();
}

void BellWindow::done(int result)
{
    m_timer->stop();
    QDialog::done(result);
}
