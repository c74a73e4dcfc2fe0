/*
 * Gives each stage of a run its model and observer, mirrors the observer's screen options into the
 * rule options, and turns progress ticks into observer updates and stop checks; once the stop flag
 * is set, it stays set.
 */
#include "construct/runcontext.h"

#include "core/random.h"

RunContext::RunContext(RunModel& model, RunObserver& observer) : m_model(model), m_observer(observer)
{
    refreshOptions();
}

void RunContext::setAllowances(int maxDayValue, int maxClassValue)
{
    m_rules.maxDayValue = maxDayValue;
    m_rules.maxClassValue = maxClassValue;
}

void RunContext::refreshOptions()
{
    m_screen = m_observer.options();
    // Only the override fields are copied, so the allowances set by setAllowances survive every
    // refresh.
    m_rules.deleteCourseRules = m_screen.deleteCourseRules;
    m_rules.deleteTeacherRules = m_screen.deleteTeacherRules;
    m_rules.withMaxInDay = m_screen.withMaxInDay;
}

double RunContext::uniform()
{
    return programRandom().uniform();
}

void RunContext::beginProgress(int maximum)
{
    m_progress = 0;
    m_progressMax = maximum;
    m_observer.progressRange(maximum);
    m_observer.progressValue(0, maximum);
}

bool RunContext::step()
{
    ++m_progress;
    m_observer.progressValue(m_progress, m_progressMax);
    return keepRunning();
}

bool RunContext::keepRunning()
{
    if (!m_stop && !m_observer.keepRunning())
        m_stop = true;
    refreshOptions();
    return !m_stop;
}
