/*
 * Builds the construction screen and runs its three jobs one at a time on a BackgroundRun worker.
 * Each click handler first checks that no job is running, sets up the busy controls, and hands
 * start() a lambda that opens its own main-file connection and fills a shared Outcome. m_job marks
 * the current job until it ends. The worker's progress signal feeds showProgress, and its finished
 * signal reaches endJob, which restores the controls and turns the Outcome into a message,
 * diagnosis lines or the error list. Box toggles and each start push the boxes' state to the
 * worker; closing the screen stops the worker and ends the job quietly.
 */
#include "construct/ui/maketablesscreen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <tuple>

#include "construct/constructiondriver.h"
#include "construct/failurereport.h"
#include "check/runrefusal.h"
#include "construct/improvementrun.h"
#include "construct/teachercheck.h"
#include "construct/ui/teachererrorlist.h"
#include "core/messages.h"
#include "shell/ui/captionbox.h"
#include "shell/ui/waitcursor.h"
#include "store/datafiles.h"
#include "shell/ui/namedwidgets.h"

// What a job hands back. Each job works on a connection of its own to the
// main file: a connection belongs to the thread that opened it.
struct MakeTablesScreen::Outcome {
    // Filled only by a construction run; pass only by an improvement pass; rows only by a check.
    RunResult run;
    ImprovementRun pass;
    std::vector<TeacherErrorRow> rows;
    // Set when the job's own connection fails to open, and also copied from a failed pass or
    // check, so endJob needs only one test.
    DbError error;
};

namespace {

// The object name is what lookups by name go by, such as findChild in the improvement actions.
CaptionBox* captionBox(QWidget* parent, const char* name, const QString& unticked, const QString& ticked)
{
    auto* box = new CaptionBox(unticked, ticked, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The screen's width when its controls need less.
constexpr int MinimumWidth = 420;

}  // namespace

MakeTablesScreen::MakeTablesScreen(QWidget* parent)
    : ScreenPattern(QStringLiteral("MAKE_TABLES"), QStringLiteral("عمل الجدول"), MinimumWidth * TwipsPerPixel, parent)
{
    // The controls exist before the file is opened, and an opening failure is only kept here;
    // think() reports it when a run is asked for.
    build();
    m_openError = openMainFile(m_db);
    // The worker's failure question goes through askNewTry, so the user sees the latest figures
    // before answering.
    m_worker.setQuestion([this](const QString& report) { return askNewTry(report); });
    connect(&m_worker, &BackgroundRun::progressChanged, this, &MakeTablesScreen::showProgress);
    connect(&m_worker, &BackgroundRun::finished, this, &MakeTablesScreen::jobFinished);
    // Gives the worker the boxes' initial state before any job starts.
    updateOptions();
}

MakeTablesScreen::~MakeTablesScreen()
{
    // Blocks until the worker thread has returned, so no job writes into an Outcome or signals the
    // screen after this point.
    m_worker.stopAndWait();
}

void MakeTablesScreen::build()
{
    auto* panel = new QVBoxLayout(this);

    auto* state = new QGridLayout;
    m_levelName = namedLabel(this, QString(), "LEVEL_NAME");
    m_tryCount = namedLabel(this, QString(), "TRY_C");
    m_timeText = namedLabel(this, QString(), "TIME_TEXT");
    state->addWidget(namedLabel(this, QStringLiteral("المرحلة")), 0, 0);
    state->addWidget(m_levelName, 0, 1);
    state->addWidget(namedLabel(this, QStringLiteral("عدد المحاولات")), 1, 0);
    state->addWidget(m_tryCount, 1, 1);
    state->addWidget(namedLabel(this, QStringLiteral("الوقت المستغرق")), 2, 0);
    state->addWidget(m_timeText, 2, 1);
    panel->addLayout(state);

    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    m_gauge->setTextVisible(false);
    m_gauge->hide();
    panel->addWidget(m_gauge);
    m_percentPanel = new QFrame(this);
    m_percentPanel->setObjectName(QStringLiteral("G_PANEL"));
    auto* percentLayout = new QHBoxLayout(m_percentPanel);
    m_percent = namedLabel(m_percentPanel, QString(), "G_LABEL");
    percentLayout->addWidget(m_percent);
    m_percentPanel->hide();
    panel->addWidget(m_percentPanel);

    m_useHandTab = captionBox(this, "USE_HAND_TAB", QStringLiteral("بدون اعتماد الجدول اليدوي"),
                              QStringLiteral("باعتماد الجدول اليدوي"));
    m_checkAlarm = captionBox(this, "CHECK_ALARM", QStringLiteral("اعادة التفكير باستمرار"),
                              QStringLiteral("التنبيه عند اعادة التفكير"));
    m_deleteCourseRules = new QCheckBox(QStringLiteral("تجاوز الشروط على مادة"), this);
    m_deleteCourseRules->setObjectName(QStringLiteral("ChkDeleteCourceRules"));
    m_deleteTeacherRules = new QCheckBox(QStringLiteral("تجاوز رغبات المدرسين"), this);
    m_deleteTeacherRules->setObjectName(QStringLiteral("ChkDeleteTeacherRules"));
    m_withMaxInDay = captionBox(this, "WITH_MAX_IN_DAY", QStringLiteral("بدون اعتماد الحصص المتعاقبة وعدد الحصص باليوم"),
                                QStringLiteral(" اعتماد الحصص المتعاقبة وعدد الحصص باليوم"));
    // Hidden, but options() still reads it, so its state still reaches every job.
    m_withMaxInDay->hide();
    // The CaptionBoxes are cast to QCheckBox so all five boxes share one list and one toggled
    // connection.
    for (QCheckBox* box : {static_cast<QCheckBox*>(m_useHandTab), static_cast<QCheckBox*>(m_checkAlarm),
                           m_deleteCourseRules, m_deleteTeacherRules, static_cast<QCheckBox*>(m_withMaxInDay)}) {
        panel->addWidget(box);
        // A running job reads the boxes as they are now.
        connect(box, &QCheckBox::toggled, this, &MakeTablesScreen::updateOptions);
    }

    auto* allowances = new QGridLayout;
    m_maxDayBox = new QSpinBox(this);
    m_maxDayBox->setObjectName(QStringLiteral("FWMAX_DAY"));
    m_maxDay = namedLabel(this, QStringLiteral("0"), "MAX_DAY");
    m_maxClassBox = new QSpinBox(this);
    m_maxClassBox->setObjectName(QStringLiteral("FWMAX_CLASS"));
    m_maxClass = namedLabel(this, QStringLiteral("0"), "MAX_CLASS");
    for (QSpinBox* box : {m_maxDayBox, m_maxClassBox}) {
        // The range allows negatives only so the handler below can replace them.
        box->setRange(-10, 10);
        box->setValue(0);
    }
    allowances->addWidget(namedLabel(this, QStringLiteral("زيادة الحصص المتجاورة بمقدار")), 0, 0);
    allowances->addWidget(m_maxDayBox, 0, 1);
    allowances->addWidget(m_maxDay, 0, 2);
    allowances->addWidget(namedLabel(this, QStringLiteral("زيادة حصص اليوم الواحد بمقدار")), 1, 0);
    allowances->addWidget(m_maxClassBox, 1, 1);
    allowances->addWidget(m_maxClass, 1, 2);
    panel->addLayout(allowances);
    // A negative allowance puts the box back: to 1 for the day, to 0 for the run.
    for (auto [box, shown, floor] : {std::tuple{m_maxDayBox, m_maxDay, 1}, std::tuple{m_maxClassBox, m_maxClass, 0}})
        connect(box, &QSpinBox::valueChanged, this, [box, shown, floor](int v) {
            if (v < 0) {
                shown->setText(QString::number(floor));
                // This fires valueChanged again with the floor, which is not negative, so the
                // handler runs once more and stops.
                box->setValue(floor);
                return;
            }
            // The labels, not the spin boxes, are what maxDayLabelValue and maxClassLabelValue
            // read.
            shown->setText(QString::number(v));
        });

    auto* buttons = new QHBoxLayout;
    // THINKING and TAHSEEN are also found by name from the improvement actions, which test whether
    // they are enabled.
    m_thinking = namedButton(this, "THINKING", QStringLiteral("تفكير"));
    m_stopRun = namedButton(this, "STOP_RUN", QStringLiteral("ايقاف"));
    m_improve = namedButton(this, "TAHSEEN", QStringLiteral("تحسين"));
    m_check = namedButton(this, "Command2", QStringLiteral("فحص"));
    m_exit = makeExitButton(QStringLiteral("form_1_exit"), QStringLiteral("خروج"), false);
    // Enabled only while a run works; endJob disables it again.
    m_stopRun->setEnabled(false);
    for (QPushButton* b : {m_thinking, m_stopRun, m_improve, m_check, m_exit})
        buttons->addWidget(b);
    panel->addLayout(buttons);
    // Why no timetable exists, when the completion search proved it.
    m_diagnosis = new QListWidget(this);
    m_diagnosis->setObjectName(QStringLiteral("DIAGNOSIS_LIST"));
    m_diagnosis->setFixedHeight(90);
    panel->addWidget(m_diagnosis);

    connect(m_thinking, &QPushButton::clicked, this, &MakeTablesScreen::think);
    // Stop goes straight to the worker; the run ends, and endJob follows through the finished
    // signal.
    connect(m_stopRun, &QPushButton::clicked, &m_worker, &BackgroundRun::requestStop);
    connect(m_improve, &QPushButton::clicked, this, &MakeTablesScreen::improve);
    connect(m_check, &QPushButton::clicked, this, &MakeTablesScreen::check);

    // What "فحص" finds.
    m_errors = new TeacherErrorList(this);
    panel->addWidget(m_errors);

    // The height comes from the size hint, and the width is at least MinimumWidth pixels; the
    // screen cannot be resized afterwards.
    setFixedSize(sizeHint().expandedTo(QSize(MinimumWidth, 0)));
}

int MakeTablesScreen::maxDayLabelValue() const
{
    // A label holding no number reads as 0.
    return m_maxDay->text().toInt();
}

int MakeTablesScreen::maxClassLabelValue() const
{
    return m_maxClass->text().toInt();
}

// A snapshot taken on this thread; the worker receives it by value through updateOptions.
ScreenOptions MakeTablesScreen::options() const
{
    ScreenOptions o;
    o.useHandTable = m_useHandTab->isChecked();
    o.checkAlarm = m_checkAlarm->isChecked();
    o.deleteCourseRules = m_deleteCourseRules->isChecked();
    o.deleteTeacherRules = m_deleteTeacherRules->isChecked();
    o.withMaxInDay = m_withMaxInDay->isChecked();
    o.maxDayValue = maxDayLabelValue();
    o.maxClassValue = maxClassLabelValue();
    return o;
}

void MakeTablesScreen::updateOptions()
{
    // Called on every box toggle and at each start; a spin box change alone does not call it.
    m_worker.setOptions(options());
}

void MakeTablesScreen::think()
{
    // One job at a time: no run while an improvement pass or a check works.
    if (isRunning())
        return;
    // The confirmation comes before the open-error check, so a file that failed to open is
    // reported only after the user confirms.
    if (askOkCancel(confirmRunText(), warningTitle()) != Messages::Ok)
        return;
    if (m_openError.failed()) {
        inform(unexpectedErrorText(m_openError.number));
        return;
    }
    // Clears the previous run's diagnosis lines and success notes.
    m_diagnosis->clear();
    m_thinking->setEnabled(false);
    m_stopRun->setEnabled(true);
    // The limits and week are copied into the lambda, so the worker thread never reads screen
    // members.
    start(Job::Run, [limits = m_limits, week = schoolWeek()](Outcome& outcome, RunObserver& observer) {
        Database db;
        // When opening fails, the error is stored and the job returns with a default run, and
        // endJob reports it.
        if ((outcome.error = openMainFile(db)))
            return;
        ConstructionDriver driver(db, week, observer);
        driver.setLimits(limits);
        outcome.run = driver.run();
    });
}

void MakeTablesScreen::improve()
{
    if (isRunning())
        return;
    m_timeText->clear();
    m_levelName->clear();
    m_improve->setEnabled(false);
    // The allowances are read when the button is clicked; changing the labels later does not
    // affect the pass already started.
    start(Job::Improve, [maxDay = maxDayLabelValue(), maxClass = maxClassLabelValue(),
                         week = schoolWeek()](Outcome& outcome, RunObserver& observer) {
        Database db;
        if ((outcome.error = openMainFile(db)))
            return;
        outcome.pass = runImprovementPass(db, week, observer, maxDay, maxClass);
        // Copied so that endJob's single error check also covers a failed pass.
        outcome.error = outcome.pass.error;
    });
}

void MakeTablesScreen::check()
{
    if (isRunning())
        return;
    m_timeText->clear();
    m_levelName->clear();
    // "تحسين" stays disabled while the check works, as during a pass.
    m_improve->setEnabled(false);
    start(Job::Check, [week = schoolWeek()](Outcome& outcome, RunObserver& observer) {
        Database db;
        if ((outcome.error = openMainFile(db)))
            return;
        outcome.error = runTeacherCheck(db, week, observer, outcome.rows);
    });
}

// m_job is set first, so isRunning() is already true for anything this call triggers.
void MakeTablesScreen::start(Job job, Work work)
{
    m_job = job;
    // A fresh Outcome for each job; the lambda holds its own reference, so the Outcome survives
    // endJob moving m_outcome away.
    m_outcome = std::make_shared<Outcome>();
    m_wait = std::make_unique<WaitCursor>();
    m_gauge->setValue(0);
    m_gauge->show();
    // Only the improvement pass uses this clock, for its elapsed seconds.
    m_clock.start();
    // Pushes the current boxes to the worker just before it begins.
    updateOptions();
    m_worker.start([outcome = m_outcome, work = std::move(work)](RunObserver& observer) { work(*outcome, observer); });
}

void MakeTablesScreen::showProgress()
{
    // Each figure is optional, and only the figures present change their controls.
    const BackgroundRun::Progress p = m_worker.progress();
    if (p.tries)
        m_tryCount->setText(QString::number(*p.tries));
    if (p.caption)
        m_levelName->setText(*p.caption);
    if (p.seconds)
        m_timeText->setText(QString::number(*p.seconds));
    if (p.maximum)
        m_gauge->setRange(0, std::max(0, *p.maximum));
    if (p.value) {
        // The value is clamped to the bar's maximum.
        m_gauge->setValue(std::min(*p.value, m_gauge->maximum()));
        // For example, a value of 30 with a percentOf of 120 shows "25 %"; a percentOf of 0 or
        // less shows "0 %".
        const int percent = p.percentOf > 0 ? int(double(*p.value) / p.percentOf * 100) : 0;
        m_percent->setText(QString::number(percent) + QStringLiteral(" %"));
    }
}

bool MakeTablesScreen::askNewTry(const QString& report)
{
    showProgress();
    // Returns true only for Ok.
    return askOkCancel(report, warningTitle()) == Messages::Ok;
}

void MakeTablesScreen::jobFinished()
{
    // A job the screen ended itself on closing has been dealt with.
    if (m_job != Job::None)
        endJob(false);
}

void MakeTablesScreen::endJob(bool quiet)
{
    // Shows the last figures the job sent before the controls are reset.
    showProgress();
    const Job job = m_job;
    // Moving the Outcome out empties m_outcome; the local copy keeps the Outcome alive for the
    // messages below.
    const std::shared_ptr<Outcome> outcome = std::move(m_outcome);
    // Cleared before any message box, so isRunning() is false while a message is shown, and a
    // later finished signal is ignored.
    m_job = Job::None;
    m_wait.reset();
    m_gauge->hide();
    switch (job) {
    case Job::Run:
        m_thinking->setEnabled(true);
        m_stopRun->setEnabled(false);
        if (!outcome->error.failed())
            m_timeText->setText(QString::number(int(outcome->run.seconds)));
        break;
    case Job::Improve:
        m_improve->setEnabled(true);
        // The time is shown even when the pass failed.
        m_timeText->setText(QString::number(int(m_clock.elapsed() / 1000)));
        break;
    case Job::Check:
        m_improve->setEnabled(true);
        break;
    case Job::None:
        return;
    }

    // A screen that is closing says nothing more.
    if (!quiet) {
        DbError error = outcome->error;
        // A run whose connection opened but which ended Failed reports the run's own error.
        if (job == Job::Run && !error.failed() && outcome->run.end == RunEnd::Failed)
            error = outcome->run.error;
        // Errors come first; after that, each case is tied to one job, and a run end not listed
        // here brings no message.
        if (error.failed())
            inform(unexpectedErrorText(error.number));
        else if (job == Job::Run && outcome->run.end == RunEnd::Success)
            succeeded(outcome->run);
        else if (job == Job::Run && outcome->run.end == RunEnd::Unplaceable)
            inform(runRefusalText(outcome->run.unplaceable));
        else if (job == Job::Run && outcome->run.end == RunEnd::Impossible)
            m_diagnosis->addItems(outcome->run.diagnosis);
        else if (job == Job::Improve)
            inform(improvementMessage(outcome->pass.outcome));
        else if (job == Job::Check)
            m_errors->showRows(outcome->rows);
    }
    // Emitted even when quiet, and only after any message box has closed.
    emit jobEnded();
}

void MakeTablesScreen::succeeded(const RunResult& run)
{
    // What the search could not give, and the least any timetable gives up.
    if (run.bySearch && run.pairsGivenUp > 0)
        m_diagnosis->addItem(pairsGivenUpText(run.pairsGivenUp, run.pairsGivenUpAtLeast));
    // For example, a refined timetable with 2 teacher days over shows one line, while a timetable
    // with 0 days over shows none.
    if ((run.bySearch || run.refined || run.teacherDaysOverBefore > 0) && run.teacherDaysOver > 0)
        m_diagnosis->addItem(daysOverText(run.teacherDaysOver, run.teacherDaysOverAtLeast));
    // The diagnosis lines are added before the message box opens.
    inform(successText());
}

bool MakeTablesScreen::leaveScreen()
{
    // A job ends cleanly first (a run writes its tables), then the screen closes.
    if (isRunning()) {
        // Blocks until the job returns, so endJob reads a finished Outcome.
        m_worker.stopAndWait();
        // Quiet: the screen is closing, so no message is shown.
        endJob(true);
    }
    m_db.close();
    // Closing is never refused.
    return true;
}
