/*
 * Counts, for the benchmark, what each repair stage of a construction run does. stages() wraps
 * each non-empty stage: before() records how many lessons are missing, and after() adds the drop
 * in that number to a total for the stage. tryStarted closes the previous try by reading the
 * missing count from the last model a stage saw, then forwards to the inner observer. json() turns
 * these totals into comma-led JSON fields.
 */
#include "bench/stagetrace.h"

#include "construct/runmodel.h"

namespace {
int missing(const RunModel& model)
{
    // Only positive needs count as missing, so a zero or negative need adds nothing.
    int n = 0;
    for (const RemainingEntry& e : model.remainingLessons())
        n += std::max(0, e.need);
    return n;
}

template <typename R>
std::function<R(RunContext&)> wrap(std::function<R(RunContext&)> stage, StageTrace* trace, const QString& name,
                                   void (StageTrace::*before)(RunContext&),
                                   void (StageTrace::*after)(RunContext&, const QString&))
{
    // An empty stage stays empty rather than becoming a wrapper around nothing.
    if (!stage)
        return {};
    // The lambda holds trace as a raw pointer, so the StageTrace must outlive the stages it
    // returns.
    return [stage, trace, name, before, after](RunContext& ctx) -> R {
        (trace->*before)(ctx);
        // A void stage is just called. For other stages the result is kept while after() runs and
        // then returned.
        if constexpr (std::is_void_v<R>) {
            stage(ctx);
            (trace->*after)(ctx, name);
        } else {
            const R r = stage(ctx);
            (trace->*after)(ctx, name);
            return r;
        }
    };
}
}  // namespace

RepairStages StageTrace::stages(RepairStages inner)
{
    RepairStages s;
    // Each stage is named after its step; these names are the keys of placed_per_try.
    s.moveInClass = wrap(inner.moveInClass, this, QStringLiteral("L3_MAKE_TABLE_MOVE"), &StageTrace::before,
                         &StageTrace::after);
    s.moveInClassTwoSteps = wrap(inner.moveInClassTwoSteps, this, QStringLiteral("L4_MAKE_TABLE_MOVE"),
                                 &StageTrace::before, &StageTrace::after);
    s.classMove = wrap(inner.classMove, this, QStringLiteral("L5_MAKE_TABLE_CLASS_MOVE"), &StageTrace::before,
                       &StageTrace::after);
    s.classMoveTwo = wrap(inner.classMoveTwo, this, QStringLiteral("L5_MAKE_TABLE_CLASS_MOVE_2"), &StageTrace::before,
                          &StageTrace::after);
    s.teacherMove = wrap(inner.teacherMove, this, QStringLiteral("L6_MAKE_TABLE"), &StageTrace::before,
                         &StageTrace::after);
    s.randomReplace = wrap(inner.randomReplace, this, QStringLiteral("L7_RND"), &StageTrace::before,
                           &StageTrace::after);
    return s;
}

void StageTrace::tryStarted(int tries)
{
    // The first try has no earlier try to close, and m_model is set only once a stage has run. The
    // missing count of the try that just ended becomes its end figure.
    if (tries > 1 && m_model) {
        const int left = missing(*m_model);
        // m_endMin is -1 until the first end figure is recorded.
        m_endMin = m_endMin < 0 ? left : std::min(m_endMin, left);
        m_endSum += left;
        ++m_ended;
    }
    // The next stage to run is the first of this try. Clearing m_lastStage means a try that ends
    // incomplete reports no last stage.
    m_firstStageOfTry = true;
    m_lastStage.clear();
    m_inner.tryStarted(tries);
}

void StageTrace::before(RunContext& ctx)
{
    m_model = &ctx.model();
    m_before = missing(ctx.model());
    // Only tries that reach a repair stage add to the first-placement figure, which is the count
    // missing when their first stage began.
    if (m_firstStageOfTry) {
        m_firstStageOfTry = false;
        m_leftAfterFirst += m_before;
        ++m_triesWithRepair;
    }
}

void StageTrace::after(RunContext& ctx, const QString& stage)
{
    const int now = missing(ctx.model());
    // Placed is the drop in missing lessons, so a stage that leaves more lessons missing lowers
    // its total.
    m_placed[stage] += m_before - now;
    // The stage that brings the missing count from above zero to zero becomes the try's last
    // stage.
    if (m_before > 0 && now == 0)
        m_lastStage = stage;
}

QString StageTrace::json(bool complete, bool bySearch, int tries, int remaining) const
{
    // The last try's remaining is added here, because tryStarted only closes the tries before it.
    // For example, end figures 5 and 3 with remaining 0 give a minimum of 0 and a mean of (8 + 0)
    // / 3 = 2.67.
    const int endMin = m_endMin < 0 ? remaining : std::min(m_endMin, remaining);
    QString out;
    if (complete)
        out += QStringLiteral(", \"last_stage\":\"%1\"")
                   .arg(bySearch                ? QStringLiteral("search")
                        : m_lastStage.isEmpty() ? QStringLiteral("L1_MAKE_FIRST_TABLE_1")
                                                : m_lastStage);
    out += QStringLiteral(", \"left_after_first_placement\":%1")
               .arg(m_triesWithRepair ? m_leftAfterFirst / m_triesWithRepair : 0.0, 0, 'f', 2);
    out += QStringLiteral(", \"left_at_end_min\":%1, \"left_at_end_mean\":%2")
               .arg(endMin)
               .arg(double(m_endSum + remaining) / (m_ended + 1), 0, 'f', 2);
    out += QStringLiteral(", \"placed_per_try\":{");
    bool first = true;
    // std::map orders the stages by name, and each total is divided by tries to give a mean per
    // try.
    for (const auto& [stage, placed] : m_placed) {
        out += QStringLiteral("%1\"%2\":%3")
                   .arg(first ? QString() : QStringLiteral(","), stage)
                   .arg(tries > 0 ? double(placed) / tries : 0.0, 0, 'f', 2);
        first = false;
    }
    out += QLatin1Char('}');
    return out;
}
