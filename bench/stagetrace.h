#pragma once

#include <QString>
#include <map>

#include "construct/repairstages.h"
#include "construct/runcontext.h"

class RunModel;

// Follows a construction run for the benchmark: what is left after the first
// placement, how many lessons each repair stage places, and which stage placed
// the last lesson of the last try. Put observer() and stages() into the driver.
class StageTrace : public RunObserver {
public:
    explicit StageTrace(RunObserver& inner) : m_inner(inner) {}

    RunObserver& observer() { return *this; }
    // The stages, each wrapped to count what it places.
    RepairStages stages(RepairStages inner);

    // ,"last_stage":"...","left_after_first_placement":x,"left_at_end_min":n,
    // "left_at_end_mean":x,"placed_per_try":{...} (last_stage only for a
    // complete last try, "search" when the completion search made it; the
    // end figures over the tries before the last one and the last one's
    // `remaining`).
    QString json(bool complete, bool bySearch, int tries, int remaining) const;

    // RunObserver: everything goes to the inner observer.
    ScreenOptions options() override { return m_inner.options(); }
    void tryStarted(int tries) override;
    void stageCaption(const QString& caption) override { m_inner.stageCaption(caption); }
    void elapsedSeconds(int seconds) override { m_inner.elapsedSeconds(seconds); }
    void progressRange(int maximum) override { m_inner.progressRange(maximum); }
    void progressValue(int value, int maximum) override { m_inner.progressValue(value, maximum); }
    bool askNewTry(const QString& report) override { return m_inner.askNewTry(report); }
    bool keepRunning() override { return m_inner.keepRunning(); }

private:
    void before(RunContext& ctx);
    void after(RunContext& ctx, const QString& stage);

    RunObserver& m_inner;
    bool m_firstStageOfTry = true;
    int m_before = 0;
    QString m_lastStage;          // of the current try
    double m_leftAfterFirst = 0;  // sum over tries that reached a repair stage
    int m_triesWithRepair = 0;
    std::map<QString, long> m_placed;
    const RunModel* m_model = nullptr;
    int m_endMin = -1;
    long m_endSum = 0;
    int m_ended = 0;
};
