#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "construct/runcontext.h"
#include "store/database.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QFrame;

// The construction screen MAKE_TABLES ("عمل الجدول"). Thin: its controls, the
// run's confirmation and closing message, and a RunObserver that shows the
// run's progress, reads the boxes and lets window events run while the driver
// works; the work itself is ConstructionDriver's.
class MakeTablesScreen : public QWidget, public RunObserver {
    Q_OBJECT
public:
    explicit MakeTablesScreen(QWidget* parent = nullptr);
    ~MakeTablesScreen() override;

    // The screen's connection to the main data file, open while the screen is.
    Database& database() { return m_db; }
    bool isRunning() const { return m_running; }
    // Asks a running construction to stop after its current row.
    void requestStop() { m_stop = true; }

    // The allowances the improvement pass reads from the labels MAX_DAY and MAX_CLASS.
    int maxDayLabelValue() const;
    int maxClassLabelValue() const;

    // RunObserver
    ScreenOptions options() override;
    void tryStarted(int tries) override;
    void stageCaption(const QString& caption) override;
    void elapsedSeconds(int seconds) override;
    void progressRange(int maximum) override;
    void progressValue(int value, int maximum) override;
    bool keepRunning() override;
    bool askNewTry(const QString& report) override;

public slots:
    void think();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void setRunning(bool running);

    Database m_db;
    DbError m_openError;
    bool m_running = false;
    bool m_stop = false;
    bool m_closeAfterRun = false;
    QElapsedTimer m_sinceEvents;

    QLabel* m_levelName = nullptr;
    QLabel* m_tryCount = nullptr;
    QLabel* m_timeText = nullptr;
    QProgressBar* m_gauge = nullptr;
    QFrame* m_percentPanel = nullptr;
    QLabel* m_percent = nullptr;
    QCheckBox* m_useHandTab = nullptr;
    QCheckBox* m_checkAlarm = nullptr;
    QCheckBox* m_deleteCourseRules = nullptr;
    QCheckBox* m_deleteTeacherRules = nullptr;
    QCheckBox* m_withMaxInDay = nullptr;
    QPushButton* m_thinking = nullptr;
    QPushButton* m_stopRun = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_improve = nullptr;
    QPushButton* m_check = nullptr;
    class QListWidget* m_diagnosis = nullptr;
    QSpinBox* m_maxDayBox = nullptr;
    QLabel* m_maxDay = nullptr;
    QSpinBox* m_maxClassBox = nullptr;
    QLabel* m_maxClass = nullptr;
};
