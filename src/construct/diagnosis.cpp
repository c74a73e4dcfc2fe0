#include "construct/diagnosis.h"

#include <algorithm>
#include <cadical.hpp>
#include <memory>

#include "construct/cardinality.h"
#include "construct/clockterminator.h"
#include "construct/completionrules.h"
#include "construct/diagnosislines.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"

namespace {
// Conflicts a trial spends with every lesson leaning out before the solver
// goes on from the phases it saves itself. Either way alone has trials of 5
// to 10 s on some 60-section schools that the other way answers in 0.1 s.
// The first solve (mostly "impossible") goes without.
constexpr int LeaningConflicts = 500;

// SolverAnswer::Satisfiable, SolverAnswer::Unsatisfiable, or 0 when stopped.
int solveUnder(CaDiCaL::Solver& solver, const std::vector<ConditionGroup>& assumed,
               const std::vector<int>& lessonVars, SearchClock& clock)
{
    for (int v : lessonVars)
        solver.phase(-v);
    for (const ConditionGroup& g : assumed)
        solver.assume(g.literal);
    solver.limit("conflicts", LeaningConflicts);
    const int answer = solver.solve();
    for (int v : lessonVars)
        solver.unphase(v);
    if (answer != 0 || clock.expired())
        return answer;
    for (const ConditionGroup& g : assumed)
        solver.assume(g.literal);
    return solver.solve();
}

std::vector<ConditionGroup> failedOf(CaDiCaL::Solver& solver, const std::vector<ConditionGroup>& assumed)
{
    std::vector<ConditionGroup> failed;
    for (const ConditionGroup& g : assumed)
        if (solver.failed(g.literal))
            failed.push_back(g);
    return failed;
}
// A solver with the diagnosis encoding of the school, or of some of its
// assignments.
struct DiagnosisSolver {
    DiagnosisSolver(const RunModel& model, const CompletionRules& rules, SearchClock& clock,
                    const std::vector<CompletionEncoding::ManualPlacement>& manual, const std::vector<bool>* only)
        : terminator(clock), writer(solver), encoding(writer, model, rules, true)
    {
        tuneForTimetables(solver);   // most trials have an answer
        solver.connect_terminator(&terminator);
        encoding.keepManual(manual);
        if (only)
            encoding.restrictTo(*only);
        encoding.build();
        for (const CompletionEncoding::Lesson& l : encoding.lessons)
            lessonVars.push_back(l.var);
    }

    // This encoding's groups for the same conditions as `groups`; false when
    // one of them has none here.
    bool counterparts(const std::vector<ConditionGroup>& groups, std::vector<ConditionGroup>& out) const
    {
        out.clear();
        for (const ConditionGroup& g : groups) {
            const auto it = std::find_if(encoding.groups.begin(), encoding.groups.end(), [&g](const ConditionGroup& h) {
                return h.kind == g.kind && h.teacher == g.teacher && h.day == g.day && h.courseRow == g.courseRow
                    && h.assignment == g.assignment && h.slot == g.slot;
            });
            if (it == encoding.groups.end())
                return false;
            out.push_back(*it);
        }
        return true;
    }

    CaDiCaL::Solver solver;
    ClockTerminator terminator;
    CnfWriter writer;
    CompletionEncoding encoding;
    std::vector<int> lessonVars;
};

// Weekly counts last: a count is the lesson itself, the other conditions
// are what the user is likelier to change.
void countsLast(std::vector<ConditionGroup>& groups)
{
    std::stable_sort(groups.begin(), groups.end(), [](const ConditionGroup& a, const ConditionGroup& b) {
        return (a.kind == ConditionGroup::WeeklyCount) < (b.kind == ConditionGroup::WeeklyCount);
    });
}

// Shrinks a set of groups that leaves no timetable: one group left out at a
// time, kept out while still impossible.
std::vector<ConditionGroup> shrink(DiagnosisSolver& s, std::vector<ConditionGroup> core, SearchClock& clock)
{
    countsLast(core);
    for (size_t i = 0; i < core.size();) {
        std::vector<ConditionGroup> trial = core;
        trial.erase(trial.begin() + long(i));
        const int answer = solveUnder(s.solver, trial, s.lessonVars, clock);
        if (answer == SolverAnswer::Unsatisfiable) {
            // Still impossible without it: keep it out, and whatever else the solver did not need.
            std::vector<ConditionGroup> failed = failedOf(s.solver, trial);
            std::vector<ConditionGroup> next;
            for (size_t j = 0; j < trial.size(); ++j)
                if (j < i || std::any_of(failed.begin(), failed.end(),
                                         [&](const ConditionGroup& g) { return g.literal == trial[j].literal; }))
                    next.push_back(trial[j]);
            core = next;
        } else if (answer == SolverAnswer::Satisfiable) {
            ++i;
        } else {
            break;   // out of time: the set stands as it is, not shrunk further
        }
    }
    return core;
}

// The assignments of the teachers and sections the groups name (a course
// condition names every assignment of its course row).
std::vector<bool> assignmentsNamed(const RunModel& model, const std::vector<ConditionGroup>& groups)
{
    std::vector<bool> teachers(model.teachers.size(), false);
    std::vector<bool> sections(model.sections.size(), false);
    auto take = [&](const Assignment& a) {
        if (a.teacher >= 0)
            teachers[a.teacher] = true;
        if (a.section >= 0)
            sections[a.section] = true;
    };
    for (const ConditionGroup& g : groups) {
        if (g.teacher >= 0)
            teachers[g.teacher] = true;
        if (g.assignment >= 0)
            take(model.assignments[g.assignment]);
        if (g.courseRow >= 0)
            for (const Assignment& a : model.assignments)
                if (a.courseRow == g.courseRow)
                    take(a);
    }
    std::vector<bool> named(model.assignments.size(), false);
    for (size_t i = 0; i < named.size(); ++i) {
        const Assignment& a = model.assignments[i];
        named[i] = (a.teacher >= 0 && teachers[a.teacher]) || (a.section >= 0 && sections[a.section]);
    }
    return named;
}

// The teacher's (section's) assignments with lessons to place, or none.
std::vector<bool> assignmentsOf(const RunModel& model, int teacher, int section)
{
    std::vector<bool> of(model.assignments.size(), false);
    bool any = false;
    for (size_t i = 0; i < of.size(); ++i) {
        const Assignment& a = model.assignments[i];
        of[i] = !a.deleted && !a.activity && a.need() > 0 && (teacher >= 0 ? a.teacher == teacher : a.section == section);
        any = any || of[i];
    }
    return any ? of : std::vector<bool>{};
}

// A school is mostly impossible for one teacher's or one section's lessons
// alone: each of those parts is asked first (all of them together take a
// fraction of the time the whole school's first answer takes). The first
// part without a timetable, with the groups the solver blamed in `core`.
std::unique_ptr<DiagnosisSolver> impossiblePart(const RunModel& model, const CompletionRules& rules,
                                                const std::vector<CompletionEncoding::ManualPlacement>& manual,
                                                SearchClock& clock, std::vector<ConditionGroup>& core)
{
    const int teachers = int(model.teachers.size());
    for (int k = 0; k < teachers + int(model.sections.size()) && !clock.expired(); ++k) {
        const std::vector<bool> only = k < teachers ? assignmentsOf(model, k, -1) : assignmentsOf(model, -1, k - teachers);
        if (only.empty())
            continue;
        auto part = std::make_unique<DiagnosisSolver>(model, rules, clock, manual, &only);
        if (solveUnder(part->solver, part->encoding.groups, {}, clock) == SolverAnswer::Unsatisfiable) {
            core = failedOf(part->solver, part->encoding.groups);
            return part;
        }
    }
    return nullptr;
}

// Takes the manual table's lessons of the searched assignments out of the
// model (the marks the run puts for them), each counted again in its
// assignment's need, so that the diagnosis can leave one out.
std::vector<CompletionEncoding::ManualPlacement> liftManualLessons(RunModel& m)
{
    std::vector<CompletionEncoding::ManualPlacement> lifted;
    const CellValue mark = CellValue::code(-1, m.manualMarkCourse());
    for (const ManualRow& row : m.manualSections) {
        const int section = row.target;
        if (section < 0)
            continue;
        for (const int s : m.sectionSlots(section)) {
            const CellValue c = row.cells[s];
            if (!c.isLesson() || !(m.classCell(section, s) == mark))
                continue;
            const int teacher = m.teacherOfCell(c);
            int assignment = -1;
            for (int i = 0; i < int(m.assignments.size()) && assignment < 0; ++i) {
                const Assignment& a = m.assignments[i];
                if (!a.deleted && !a.activity && a.section == section && a.teacher == teacher && a.course == c.course
                    && a.courseTake > 0)
                    assignment = i;
            }
            if (assignment < 0)
                continue;
            m.loadClassCell(section, s, CellValue::empty());
            if (m.teacherCell(teacher, s) == mark)
                m.loadTeacherCell(teacher, s, m.teachers[teacher].suits[s] ? CellValue::free() : CellValue::unsuitable());
            m.assignments[assignment].courseTake -= 1;
            lifted.push_back({assignment, s});
        }
    }
    return lifted;
}
}  // namespace

DiagnosisResult diagnoseTimetable(const RunModel& model, const RuleOptions& options, SearchClock& clock)
{
    DiagnosisResult result;
    // A copy: the manual lessons come out of it.
    RunModel school = model;
    const std::vector<CompletionEncoding::ManualPlacement> manual = liftManualLessons(school);
    const CompletionRules rules(school, options);
    auto impossible = [&](const std::vector<ConditionGroup>& set) {
        if (clock.stopped())
            return result;
        result.answer = DiagnosisResult::Impossible;
        result.groups = set;
        result.lines = diagnosisLines(school, set);
        return result;
    };

    std::vector<ConditionGroup> core;
    if (auto part = impossiblePart(school, rules, manual, clock, core))
        return impossible(shrink(*part, core, clock));

    auto whole = std::make_unique<DiagnosisSolver>(school, rules, clock, manual, nullptr);
    const int first = solveUnder(whole->solver, whole->encoding.groups, {}, clock);
    if (first == SolverAnswer::Satisfiable) {
        result.answer = DiagnosisResult::Possible;
        return result;
    }
    if (first != SolverAnswer::Unsatisfiable)
        return result;
    core = failedOf(whole->solver, whole->encoding.groups);

    // A school is mostly impossible for a few of its teachers and sections:
    // when their assignments alone have no timetable either, the set is
    // shrunk on them, whose answers come many times faster.
    const std::vector<bool> named = assignmentsNamed(school, core);
    auto part = std::make_unique<DiagnosisSolver>(school, rules, clock, manual, &named);
    std::vector<ConditionGroup> partCore;
    if (part->counterparts(core, partCore)
        && solveUnder(part->solver, partCore, {}, clock) == SolverAnswer::Unsatisfiable) {
        whole.reset();
        return impossible(shrink(*part, failedOf(part->solver, partCore), clock));
    }
    part.reset();
    return impossible(shrink(*whole, core, clock));
}
