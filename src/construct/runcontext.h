#pragma once

#include <QString>

#include "construct/rules.h"
#include "construct/runobserver.h"

class RunModel;
class Random;

// What every stage of a run works with.
//
// - Options: options() gives the rule options in force (the driver's
//   allowances and the override boxes). They can only change inside
//   keepRunning(), so a stage may hold a Rules value between two calls of it.
// - Random numbers: uniform() draws r in [0, 1) from the program's one
//   generator, continuing its sequence (a run never reseeds it between tries).
// - Progress: beginProgress(maximum) at the start of a stage's walk, step()
//   after each row; step() also returns keepRunning().
// - Stop: keepRunning() / step() false, or stopRequested(): finish the current
//   row at most and return; the driver ends the run after the stage.
class RunContext {
public:
    RunContext(RunModel& model, RunObserver& observer);

    RunModel& model() { return m_model; }
    const RunModel& model() const { return m_model; }
    RunObserver& observer() { return m_observer; }

    const ScreenOptions& screen() const { return m_screen; }
    const RuleOptions& options() const { return m_rules; }
    Rules rules() const { return Rules(m_model, m_rules); }
    // The driver's allowances MAX_DAY_VALUE and MAX_CLASS_VALUE.
    void setAllowances(int maxDayValue, int maxClassValue);
    // Re-reads the screen's boxes.
    void refreshOptions();

    double uniform();

    void beginProgress(int maximum);
    bool step();
    bool keepRunning();
    bool stopRequested() const { return m_stop; }

private:
    RunModel& m_model;
    RunObserver& m_observer;
    ScreenOptions m_screen;
    RuleOptions m_rules;
    int m_progress = 0;
    int m_progressMax = 0;
    bool m_stop = false;
};
