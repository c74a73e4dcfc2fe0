/*
 * Builds the main frame: a right-to-left window with an MDI area for screens, a menu made from the
 * menu definition, and a timer that drives the bell. Menu entries go through runEntry to open a
 * screen as a child window, open a modal screen, run a shell action by name, or run an outside
 * action. Open screens are kept by name, so opening one again brings up the existing window. load
 * must succeed before the window is shown: it reads the program values and starts the bell inside
 * loadMainFile.
 */
#include "shell/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QTimer>

#include "shell/appversion.h"
#include "shell/ui/belltimer.h"
#include "shell/ui/bellwindow.h"
#include "shell/handtables.h"
#include "shell/mainfileload.h"
#include "shell/menuactions.h"
#include "shell/menudefinition.h"
#include "core/messages.h"
#include "shell/ui/productpicture.h"
#include "shell/ui/programprinter.h"
#include "shell/ui/screenpattern.h"
#include "shell/ui/screenregistry.h"
#include "shell/shellactions.h"
#include "shell/ui/waitcursor.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/installsettings.h"
#include "store/programvalues.h"

namespace {

constexpr int ScreenTop = 20 / 15;  // 20 twips from the top of the frame

// A failed delete action ends with the engine's text and number.
QString engineErrorText(const DbError& e)
{
    return e.text + QLatin1Char(' ') + QString::number(e.number);
}

// Runs a data action on the main data file under the wait cursor; a failure
// is shown with the engine's text and number, and returned.
DbError runOnMainFile(DbError (*action)(Database&))
{
    DbError e;
    {
        // The inner block ends the wait cursor and destroys the Database object before any message
        // box appears.
        WaitCursor wait;
        Database db;
        e = openMainFile(db);
        if (!e)
            e = action(db);
    }
    if (e)
        inform(engineErrorText(e));
    return e;
}

}  // namespace

// The bell object calls back ringBell; the timer reaches it only through onTimer1.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_mdi(new QMdiArea(this)), m_timer1(new QTimer(this)), m_bell([this] { ringBell(); })
{
    setObjectName(QStringLiteral("APP_FORM"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowIcon(programIcon());
    setWindowTitle(AppVersion::mainWindowCaption(applicationTitle()));

    m_mdi->setObjectName(QStringLiteral("MDI_AREA"));
    m_mdi->setBackground(QColor(0x26, 0x46, 0x53));
    setCentralWidget(m_mdi);

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(BellTimerInterval);
    connect(m_timer1, &QTimer::timeout, this, &MainWindow::onTimer1);
    // The timer is handed to the shared bell-timer code, and the destructor hands over nullptr
    // before the timer goes with the window.
    setBellTimer(m_timer1);

    buildMenu();
}

MainWindow::~MainWindow()
{
    setBellTimer(nullptr);
}

void MainWindow::buildMenu()
{
    QMenu* top = nullptr;
    QMenu* sub = nullptr;
    // The definition is flat. A level-0 menu goes on the bar and becomes top; a deeper menu goes
    // under top and becomes sub. Actions at level 2 land under sub, and all others under top.
    for (const MenuItem& item : menuDefinition()) {
        if (item.kind == MenuItem::Kind::Menu) {
            QMenu* m = item.level == 0 ? menuBar()->addMenu(item.caption) : top->addMenu(item.caption);
            m->setObjectName(item.name);
            m->menuAction()->setObjectName(item.name);
            m->menuAction()->setVisible(!item.hidden);
            (item.level == 0 ? top : sub) = m;
            continue;
        }
        QMenu* owner = item.level == 2 ? sub : top;
        // Separators still get a name and visibility, but no handler.
        QAction* action = item.kind == MenuItem::Kind::Separator ? owner->addSeparator() : owner->addAction(item.caption);
        action->setObjectName(item.name);
        action->setVisible(!item.hidden);
        if (item.kind != MenuItem::Kind::Separator)
            connect(action, &QAction::triggered, this, [this, &item] { runEntry(item); });
    }

    // The bell-times entry is hidden; a hidden action takes no shortcut, so a
    // window-wide action of its own carries it.
    auto* timeSetup = new QAction(this);
    timeSetup->setObjectName(QStringLiteral("TIME_SETUP_SHORTCUT"));
    timeSetup->setShortcut(QKeySequence(TimeSetupShortcut));
    timeSetup->setShortcutContext(Qt::WindowShortcut);
    // Runs the same menu item as the hidden entry, so the shortcut does whatever TIME_SETUP is
    // defined to do.
    connect(timeSetup, &QAction::triggered, this, [this] { runEntry(*findMenuItem(QStringLiteral("TIME_SETUP"))); });
    addAction(timeSetup);
    // The same for the hidden saved-timetable entries.
    const std::pair<const char*, const QString*> hiddenEntries[] = {{"SAVE_LOAD_TABLE_MENU", &SaveTableShortcut},
                                                                    {"SAVE_ON_DISK_MENU", &SaveOnDiskShortcut}};
    // Each hidden entry gets an action named after it with _SHORTCUT added, carrying the key
    // sequence paired with it.
    for (const auto& [entry, keys] : hiddenEntries) {
        auto* action = new QAction(this);
        const QString name = QString::fromLatin1(entry);
        action->setObjectName(name + QStringLiteral("_SHORTCUT"));
        action->setShortcut(QKeySequence(*keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, name] { runEntry(*findMenuItem(name)); });
        addAction(action);
    }
}

void MainWindow::runEntry(const MenuItem& item)
{
    switch (item.kind) {
    case MenuItem::Kind::Screen:
        openScreen(item.target);
        break;
    case MenuItem::Kind::ModalScreen:
        openModalScreen(item.target);
        break;
    case MenuItem::Kind::Shell:
        runShellEntry(item.name);
        break;
    case MenuItem::Kind::Outside:
        MenuActions::run(item.name);
        break;
    case MenuItem::Kind::Menu:
    case MenuItem::Kind::Separator:
        break;
    }
}

void MainWindow::runShellEntry(const QString& name)
{
    // Any name not listed here does nothing.
    if (name == QLatin1String("DEL_ALL"))
        deleteAllEnteredData();
    else if (name == QLatin1String("PRINT_SETUP"))
        printSetup();
    else if (name == QLatin1String("Mnu_End"))
        endProgram();
    else if (name == QLatin1String("HAND_TABLE_NEW"))
        newHandTable();
    else if (name == QLatin1String("MAKE_TABLES_MENU"))
        makeTables();
    else if (name == QLatin1String("MnuDeleteAllResults"))
        deleteResults();
}

bool MainWindow::load()
{
    setWindowTitle(AppVersion::mainWindowCaption(applicationTitle()));
    // Program values load first and the bell starts from them; an error from either makes the load
    // fail.
    const bool ok = loadMainFile([this](Database& db) {
        if (DbError e = loadProgramValues(db); e)
            return e;
        return m_bell.start();
    });
    if (!ok)
        return false;
    // The timer is adjusted only after a successful load.
    updateBellTimer();
    return true;
}

QMdiSubWindow* MainWindow::openSubWindow(const QString& screenName) const
{
    // Null when nothing is recorded under that name.
    return m_screens.value(screenName);
}

QWidget* MainWindow::openScreen(const QString& screenName)
{
    // A screen already open is brought to the front instead of being created again.
    if (QMdiSubWindow* open = openSubWindow(screenName)) {
        if (open->widget()) {
            m_mdi->setActiveSubWindow(open);
            return open->widget();
        }
        open->close();  // its screen has closed itself already
    }
    // Nothing opens when the registry gives no screen for the name.
    QWidget* screen = ScreenRegistry::create(screenName);
    if (!screen)
        return nullptr;
    if (screen->objectName().isEmpty())
        screen->setObjectName(screenName);
    screen->setAttribute(Qt::WA_DeleteOnClose);

    // The window gets a title bar only, plus a close button unless the screen is a ScreenPattern
    // that declines one.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const auto* pattern = qobject_cast<ScreenPattern*>(screen);
    if (!pattern || pattern->hasCloseBox())
        flags |= Qt::WindowCloseButtonHint;
    QMdiSubWindow* window = m_mdi->addSubWindow(screen, flags);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(windowIcon());
    window->setLayoutDirection(Qt::RightToLeft);
    // The screen keeps the size it gave itself (or its natural size); the
    // child window adds its frame and title bar around it.
    const QSize inner = screen->testAttribute(Qt::WA_Resized) ? screen->size() : screen->sizeHint();
    const QMargins frame = window->contentsMargins();
    // Example: a 600 by 400 screen in a frame of 4 on each side and 24 on top gets a fixed 608 by
    // 428 window.
    window->setFixedSize(inner.grownBy(frame));
    // Centred across the viewport, clamped to 0 when the window is wider than the area.
    window->move(std::max(0, (m_mdi->viewport()->width() - window->width()) / 2), ScreenTop);
    // Recorded under its name, replacing any window kept there before.
    m_screens.insert(screenName, window);
    // A screen that closes itself (its own exit button) takes its child window
    // with it. Queued: the child window may itself be going away just then.
    connect(
        screen, &QObject::destroyed, this,
        [this, screenName] {
            // Closes only a child window left without a widget, so a newer window opened under the
            // same name in the meantime is left alone.
            QMdiSubWindow* open = openSubWindow(screenName);
            if (open && !open->widget())
                open->close();
        },
        Qt::QueuedConnection);
    window->show();
    m_mdi->setActiveSubWindow(window);
    return screen;
}

void MainWindow::openModalScreen(const QString& screenName)
{
    QWidget* screen = ScreenRegistry::create(screenName);
    if (!screen)
        return;
    if (screen->objectName().isEmpty())
        screen->setObjectName(screenName);
    // Reparented as a separate dialog window owned by the frame.
    screen->setParent(this, screen->windowFlags() | Qt::Dialog);
    screen->setWindowIcon(windowIcon());
    screen->setLayoutDirection(Qt::RightToLeft);
    if (auto* dialog = qobject_cast<QDialog*>(screen)) {
        // A QDialog runs its own loop and is deleted once that returns; any other widget is shown
        // application-modal and deletes itself when closed.
        dialog->exec();
        delete dialog;
        return;
    }
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // endProgram sets m_ending so that this question is skipped.
    if (!m_ending && askOkCancel(QStringLiteral("هل تريد الخروج فعلا من البرنامج"), warningTitle()) != Messages::Ok) {
        event->ignore();
        return;
    }
    // Each open screen closes first, so it can save what it holds.
    m_mdi->closeAllSubWindows();
    // A screen that refuses to close stays in the list, and the program goes on running.
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    m_timer1->stop();
    event->accept();
    // The program ends, whatever other window may still stand.
    QCoreApplication::quit();
}

void MainWindow::endProgram()
{
    // close runs closeEvent before returning, so the flag is true only for that call.
    m_ending = true;
    close();
    m_ending = false;
}

void MainWindow::deleteAllEnteredData()
{
    const QString prompt = QStringLiteral("ان الغاء هذه البيانات سوف يحذفها نهائيا ") + QLatin1Char('\n')
        + QStringLiteral("ولن تتمكن من استرجاعها أبدأ ") + QLatin1Char('\n')
        + QStringLiteral("لذا يرجى حفظ الجدول اذا كنت ترغب بحفظ نسخة عنها");
    // Nothing brings the data back: Enter answers "الغاء" in both questions.
    if (askOkCancelDefaultCancel(prompt, warningTitle()) != Messages::Ok)
        return;
    // The second question repeats the prompt under a title of its own.
    if (askOkCancelDefaultCancel(prompt, QStringLiteral("رسالة تنبيه نهائية")) != Messages::Ok)
        return;
    // runOnMainFile already shows any error, so its result is not needed here.
    runOnMainFile(ShellActions::deleteAllEnteredData);
}

void MainWindow::deleteResults()
{
    if (askOkCancel(QStringLiteral("هل أنت نتأكد من أنك تريد حذف النتائج"), warningTitle()) != Messages::Ok)
        return;
    runOnMainFile(ShellActions::deleteResults);
}

void MainWindow::newHandTable()
{
    const QString prompt = QStringLiteral("ان هذا الأمر سيقوم بحذف بيانات الجدول اليدوي الموجود حالياً ")
        + QLatin1Char('\n') + QStringLiteral("وسيقوم بعمل جدول يدوي فارغ جديد من أجل ادخالات جديدة ")
        + QLatin1Char('\n') + QStringLiteral("هل ترغب في الاستمرار");
    if (askOkCancel(prompt, warningTitle()) != Messages::Ok)
        return;
    const QString handTable = findMenuItem(QStringLiteral("HAND_TABLE_NEW"))->target;
    // An open manual-timetable screen would show the old table: it closes
    // first (and may keep the rebuild from going on by staying open).
    if (QMdiSubWindow* open = openSubWindow(handTable)) {
        if (!open->close())
            return;
    }
    // A failure has already been shown; the screen opens only on success.
    if (runOnMainFile(HandTables::newEmptyHandTable))
        return;
    WaitCursor wait;
    openScreen(handTable);
}

void MainWindow::printSetup()
{
    // The chosen printer becomes the program's printer; Cancel changes nothing.
    QPrintDialog dialog(&programPrinter(), this);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.exec();
}

void MainWindow::makeTables()
{
    // The check only warns: the construction screen opens even when the read failed or the
    // greatest teacher number is over the limit.
    int greatest = 0;
    DbError e;
    {
        // The block closes the database before any message or screen appears.
        Database db;
        e = openMainFile(db);
        if (!e)
            e = ShellActions::greatestTeacherNumber(db, greatest);
    }
    if (e)
        inform(unexpectedErrorText(e.number));
    else if (greatest > ShellActions::MaxTeacherNumber)
        inform(QStringLiteral("لن يتمكن البرنامج من عمل التفكير الرجاء اجراء فحص توافق"));
    openScreen(findMenuItem(QStringLiteral("MAKE_TABLES_MENU"))->target);
}

void MainWindow::onTimer1()
{
    // Each tick advances the bell, then lets the timer follow the bell's new state.
    m_bell.tick();
    updateBellTimer();
}

void MainWindow::ringBell()
{
    // Shows the next bell text with the ring setting in a modal box that blocks until dismissed.
    BellWindow bell(bellState().nextBellText, programValues().timerRing, this);
    bell.exec();
}
