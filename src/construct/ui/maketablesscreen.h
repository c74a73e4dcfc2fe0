#pragma once

#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "construct/backgroundrun.h"
#include "construct/constructiondriver.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class CaptionBox;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class TeacherErrorList;
class WaitCursor;

// The construction screen MAKE_TABLES ("عمل الجدول"). Thin: its controls and
// the three jobs behind "تفكير" (the construction run), "تحسين" (the
// improvement pass) and "فحص" (the teacher check). A job runs on a worker
// thread (BackgroundRun); the screen shows its progress as it comes, hands
// the boxes' state to it and asks its failure question. Closing the screen
// stops a job and waits for it.
class MakeTablesScreen : public ScreenPattern {
    Q_OBJECT
public:
    explicit MakeTablesScreen(QWidget* parent = nullptr);
    ~MakeTablesScreen() override;

    // A job (run, pass or check) is working.
    bool isRunning() const { return m_job != Job::None; }

    // The allowances the improvement pass reads from the labels MAX_DAY and MAX_CLASS.
    int maxDayLabelValue() const;
    int maxClassLabelValue() const;

    // What the boxes say now.
    ScreenOptions options() const;

    // Limits for the runs "تفكير" starts (none by default; tests may keep a
    // run to the tries alone).
    void setRunLimits(const RunLimits& limits) { m_limits = limits; }

signals:
    // A job has ended and the screen shows its outcome (after its message, if any).
    void jobEnded();

public slots:
    void think();     // "تفكير"
    void improve();   // "تحسين"
    void check();     // "فحص"

protected:
    bool leaveScreen() override;

private:
    enum class Job { None, Run, Improve, Check };

    void build();
    struct Outcome;
    using Work = std::function<void(Outcome& outcome, RunObserver& observer)>;
    // Starts `work` on the worker thread with the busy look of the screen.
    void start(Job job, Work work);
    // Shows the job's latest figures.
    void showProgress();
    bool askNewTry(const QString& report);
    void jobFinished();
    // Brings the controls back after a job; `quiet`: no message (the screen is closing).
    void endJob(bool quiet);
    // A run that ended with a timetable: what it left over the wanted, then the message.
    void succeeded(const RunResult& run);
    void updateOptions();

    Database m_db;
    DbError m_openError;
    Job m_job = Job::None;
    QElapsedTimer m_clock;

    // What the current job hands back; read on this thread once it has ended.
    std::shared_ptr<Outcome> m_outcome;

    QLabel* m_levelName = nullptr;
    QLabel* m_tryCount = nullptr;
    QLabel* m_timeText = nullptr;
    QProgressBar* m_gauge = nullptr;
    QFrame* m_percentPanel = nullptr;
    QLabel* m_percent = nullptr;
    CaptionBox* m_useHandTab = nullptr;
    CaptionBox* m_checkAlarm = nullptr;
    QCheckBox* m_deleteCourseRules = nullptr;
    QCheckBox* m_deleteTeacherRules = nullptr;
    CaptionBox* m_withMaxInDay = nullptr;
    QPushButton* m_thinking = nullptr;
    QPushButton* m_stopRun = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_improve = nullptr;
    QPushButton* m_check = nullptr;
    class QListWidget* m_diagnosis = nullptr;
    RunLimits m_limits;
    QSpinBox* m_maxDayBox = nullptr;
    QLabel* m_maxDay = nullptr;
    QSpinBox* m_maxClassBox = nullptr;
    QLabel* m_maxClass = nullptr;
    TeacherErrorList* m_errors = nullptr;
    std::unique_ptr<WaitCursor> m_wait;

    // Last: destroyed first, so a job still working stops before the controls go.
    BackgroundRun m_worker;
};
