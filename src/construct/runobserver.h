#pragma once

#include <QString>

// The check boxes of the construction screen, read at the moment they are needed.
struct ScreenOptions {
    bool useHandTable = false;        // USE_HAND_TAB
    bool checkAlarm = false;          // CHECK_ALARM
    bool deleteCourseRules = false;   // ChkDeleteCourceRules
    bool deleteTeacherRules = false;  // ChkDeleteTeacherRules
    bool withMaxInDay = false;        // WITH_MAX_IN_DAY
    // The allowances "تحسين" works to (MAX_DAY_VALUE, MAX_CLASS_VALUE): the
    // completion search aims at teachers within the limits plus these.
    int maxDayValue = 0;
    int maxClassValue = 0;
};

// What a run reports and asks while it goes on. Every call comes from the
// thread the run works on: the screen's observer (BackgroundRun) hands the
// reports to the window thread; the benchmark keeps the defaults.
class RunObserver {
public:
    virtual ~RunObserver() = default;

    virtual ScreenOptions options() { return {}; }
    virtual void tryStarted(int /*tries*/) {}
    virtual void stageCaption(const QString& /*caption*/) {}
    virtual void elapsedSeconds(int /*seconds*/) {}
    virtual void progressRange(int /*maximum*/) {}
    virtual void progressValue(int /*value*/, int /*maximum*/) {}
    // Called between stages and once per row a stage processes; options may
    // have changed since the last call. False asks the run to stop.
    virtual bool keepRunning() { return true; }
    // The failure question (CHECK_ALARM ticked, lessons left): true for a new try.
    virtual bool askNewTry(const QString& /*report*/) { return false; }
};
