#include "construct/ui/improvementactions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>

#include "construct/improvementrun.h"
#include "construct/ui/maketablesscreen.h"
#include "construct/teachercheck.h"
#include "construct/ui/teachererrorlist.h"
#include "core/messages.h"
#include "shell/ui/programprinter.h"
#include "shell/ui/waitcursor.h"

namespace {

// The screen's progress display and boxes for a pass. Window events run
// through the screen, but a stop left over from a construction does not end
// the pass.
class ScreenProgress : public RunObserver {
public:
    explicit ScreenProgress(MakeTablesScreen& screen) : m_screen(screen) {}
    ScreenOptions options() override { return m_screen.options(); }
    void progressRange(int maximum) override { m_screen.progressRange(maximum); }
    void progressValue(int value, int maximum) override { m_screen.progressValue(value, maximum); }
    bool keepRunning() override
    {
        m_screen.keepRunning();
        return true;
    }

private:
    MakeTablesScreen& m_screen;
};

// The controls a pass works with; the pointer, the progress bar and the
// disabled button come back when it goes out of scope.
class BusyScreen {
public:
    BusyScreen(MakeTablesScreen& screen, QPushButton* disabled)
        : m_gauge(screen.findChild<QProgressBar*>(QStringLiteral("Gauge1"))), m_disabled(disabled)
    {
        m_wait = std::make_unique<WaitCursor>();
        if (m_gauge) {
            m_gauge->setValue(0);
            m_gauge->show();
        }
        for (const char* name : {"TIME_TEXT", "LEVEL_NAME"})
            if (auto* l = screen.findChild<QLabel*>(QLatin1String(name)))
                l->clear();
        if (m_disabled)
            m_disabled->setEnabled(false);
        QApplication::processEvents();
    }
    ~BusyScreen() { restore(); }
    void restore()
    {
        m_wait.reset();
        if (m_gauge)
            m_gauge->hide();
        if (m_disabled)
            m_disabled->setEnabled(true);
    }

private:
    std::unique_ptr<WaitCursor> m_wait;
    QPointer<QProgressBar> m_gauge;
    QPointer<QPushButton> m_disabled;
};

QPushButton* buttonOf(MakeTablesScreen& screen, const char* name)
{
    return screen.findChild<QPushButton*>(QLatin1String(name));
}

bool enabled(MakeTablesScreen& screen, const char* name)
{
    QPushButton* b = buttonOf(screen, name);
    return b && b->isEnabled();
}

// Closing the screen during a pass ends it silently.
bool screenGone(const QPointer<MakeTablesScreen>& screen)
{
    return !screen || !screen->database().isOpen();
}

// Printouts of the check's table go to the program's printer in landscape,
// on Letter unless the paper is Letter or A4.
void preparePrinter()
{
    QPrinter& printer = programPrinter();
    const QPageSize::PageSizeId size = printer.pageLayout().pageSize().id();
    if (size != QPageSize::Letter && size != QPageSize::A4)
        printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
}

}  // namespace

void improveTimetable(MakeTablesScreen& screen)
{
    if (screen.isRunning() || !enabled(screen, "THINKING"))
        return;
    QPointer<MakeTablesScreen> guard(&screen);
    QElapsedTimer clock;
    clock.start();
    ImprovementRun run;
    {
        BusyScreen busy(screen, buttonOf(screen, "TAHSEEN"));
        ScreenProgress progress(screen);
        run = runImprovementPass(screen.database(), progress, screen.maxDayLabelValue(), screen.maxClassLabelValue());
        if (guard)
            screen.elapsedSeconds(int(clock.elapsed() / 1000));
    }
    if (screenGone(guard))
        return;
    if (run.error.failed()) {
        inform(unexpectedErrorText(run.error.number));
        return;
    }
    inform(improvementMessage(run.outcome));
}

void checkTeachers(MakeTablesScreen& screen)
{
    if (screen.isRunning() || !enabled(screen, "THINKING") || !enabled(screen, "TAHSEEN"))
        return;
    QPointer<MakeTablesScreen> guard(&screen);
    std::vector<TeacherErrorRow> rows;
    DbError error;
    {
        // "تحسين" stays disabled while the check runs, so no run or pass starts meanwhile.
        BusyScreen busy(screen, buttonOf(screen, "TAHSEEN"));
        preparePrinter();
        ScreenProgress progress(screen);
        error = runTeacherCheck(screen.database(), progress, rows);
    }
    if (screenGone(guard))
        return;
    if (error.failed()) {
        inform(unexpectedErrorText(error.number));
        return;
    }
    if (auto* list = screen.findChild<TeacherErrorList*>())
        list->showRows(rows);
}
