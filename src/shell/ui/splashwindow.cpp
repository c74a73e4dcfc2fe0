/*
 * Builds the frameless start dialog with the product picture, the version label and two buttons,
 * centred on the primary screen. BEGIN runs the begin callback under a wait cursor and accepts
 * only when it reports success. Otherwise the dialog hides and the event loop is asked to exit
 * with code 1. EXIT and Esc go through reject, which also quits the application. load only
 * forwards checkMainFileAtStart's result.
 */
#include "shell/ui/splashwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/appversion.h"
#include "shell/mainfileload.h"
#include "shell/ui/productpicture.h"
#include "shell/ui/waitcursor.h"
#include "store/installsettings.h"

SplashWindow::SplashWindow(Begin begin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_begin(std::move(begin))
{
    setObjectName(QStringLiteral("OPEN_FORM"));
    setWindowTitle(applicationTitle());
    // Right to left puts the version at the right end of the button row and the buttons at its
    // left.
    setLayoutDirection(Qt::RightToLeft);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("PICTURE"));
    picture->setPixmap(productPicture(applicationTitle()));

    auto* version = new QLabel(AppVersion::splashLabel(), this);
    version->setObjectName(QStringLiteral("VERSION_LABEL"));

    auto* beginButton = new QPushButton(QStringLiteral("بدء العمل Enter"), this);
    beginButton->setObjectName(QStringLiteral("BEGIN"));
    beginButton->setDefault(true);
    connect(beginButton, &QPushButton::clicked, this, &SplashWindow::onBegin);

    auto* exitButton = new QPushButton(QStringLiteral("خروج Esc"), this);
    exitButton->setObjectName(QStringLiteral("EXIT"));
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &SplashWindow::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(version);
    row->addStretch();
    row->addWidget(beginButton);
    row->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(picture);
    row->setContentsMargins(12, 0, 12, 0);
    layout->addLayout(row);
    // The size is fixed to the layout's hint once all widgets are in; the centring below relies on
    // this size through rect().
    setFixedSize(sizeHint());

    // Without a primary screen the window keeps the position the system gives it.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    beginButton->setFocus();
}

bool SplashWindow::load()
{
    return checkMainFileAtStart();
}

void SplashWindow::onBegin()
{
    bool ok = true;
    {
        // The braces end the wait cursor before exit is asked, so the pointer is restored on both
        // outcomes.
        WaitCursor wait;
        // A missing callback counts as success, so the dialog simply accepts.
        if (m_begin)
            ok = m_begin();
        if (ok)
            accept();
    }
    if (!ok) {
        // The main window could not read its data and stays hidden: with
        // nothing left to show, the program ends.
        hide();
        QCoreApplication::exit(1);
    }
}

void SplashWindow::reject()
{
    QDialog::reject();
    QCoreApplication::quit();
}
