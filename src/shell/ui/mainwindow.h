#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "shell/bellwatch.h"

class QMdiArea;
class QMdiSubWindow;
class QTimer;
struct MenuItem;

// The main window APP_FORM: a right-to-left frame whose menu opens every
// screen as a child window, with the bell timer Timer1 and the menu's own
// data actions.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Load: the program-wide values and the next bell from TABLE_D.MDB (a
    // damaged file is repaired first). False when the file could not be read;
    // the message has been shown and the window must not be shown.
    bool load();

    // Opens the screen of that name as a child window, one instance per
    // screen; a screen already open is brought to the front. Returns the
    // screen, nullptr when no such screen is registered.
    QWidget* openScreen(const QString& screenName);
    // The open child window of a screen, nullptr when it is not open.
    QMdiSubWindow* openSubWindow(const QString& screenName) const;

    QMdiArea* mdiArea() const { return m_mdi; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void runEntry(const MenuItem& item);
    void runShellEntry(const QString& name);
    void openModalScreen(const QString& screenName);

    void deleteAllEnteredData();
    void deleteResults();
    void newHandTable();
    void printSetup();
    void makeTables();
    void endProgram();

    void onTimer1();
    void ringBell();

    QMdiArea* m_mdi;
    QTimer* m_timer1;
    BellWatch m_bell;
    QHash<QString, QPointer<QMdiSubWindow>> m_screens;
    bool m_ending = false;
};
