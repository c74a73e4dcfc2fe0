#include "construct/completionencoding.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "construct/cardinality.h"
#include "construct/completionrules.h"
#include "construct/runmodel.h"
#include "core/slot.h"

CompletionEncoding::CompletionEncoding(CnfWriter& writer, const RunModel& model, const CompletionRules& rules,
                                       bool diagnose)
    : m_w(writer), m_model(model), m_rules(rules), m_diagnose(diagnose)
{
}

int CompletionEncoding::groupLiteral(ConditionGroup::Kind kind, int teacher, int day, int courseRow, int assignment,
                                     int slot)
{
    const auto key = std::make_tuple(int(kind), teacher, day, courseRow, assignment, slot);
    const auto it = m_groupIndex.find(key);
    if (it != m_groupIndex.end())
        return groups[it->second].literal;
    ConditionGroup g;
    g.kind = kind;
    g.teacher = teacher;
    g.day = day;
    g.courseRow = courseRow;
    g.assignment = assignment;
    g.slot = slot;
    g.literal = m_w.newVar();
    m_groupIndex.emplace(key, int(groups.size()));
    groups.push_back(g);
    return g.literal;
}

void CompletionEncoding::build()
{
    m_lessonsOf.assign(m_model.assignments.size(), {});
    for (int i = 0; i < int(m_model.assignments.size()); ++i) {
        const Assignment& a = m_model.assignments[i];
        if (a.deleted || a.activity || a.section < 0 || a.teacher < 0 || a.courseRow < 0 || a.grade < 0
            || !m_model.grades[a.grade].inSchool || a.need() <= 0 || (!m_only.empty() && !m_only[i]))
            continue;
        m_assignments.push_back(i);
    }
    assignmentsSearched = int(m_assignments.size());
    auto abort = [this] {
        m_aborted = m_aborted || (m_abort && m_abort());
        return m_aborted;
    };
    for (int i : m_assignments) {
        if (abort())
            return;
        const Assignment& a = m_model.assignments[i];
        const int pairs = m_rules.pairsWanted(i);
        lessonsToPlace += a.need();
        addLessons(i);
        addAssignmentCounts(i, pairs);
    }
    if (abort())
        return;
    addOccupancy();
    // Limits that are not strict are no condition of the diagnosis.
    if (m_rules.limitsHard())
        addTeacherLimits();
}

void CompletionEncoding::addSoftLimits(const std::vector<bool>& teachers)
{
    if (!m_limitsAdded)
        addTeacherLimits(teachers);
}

void CompletionEncoding::addLessons(int assignment)
{
    const Assignment& a = m_model.assignments[assignment];
    const CourseRowInfo& course = m_model.courseRows[a.courseRow];
    const bool pairs = course.together && !course.activity && course.togetherNumber >= 2 && a.need() >= 2;
    for (const int slot : m_model.sectionSlots(a.section))
        for (const bool pair : {false, true}) {
            if (pair && !pairs)
                continue;
            const int block = pair ? m_rules.pairBlock(assignment, slot) : m_rules.singleBlock(assignment, slot);
            if ((block & CompletionRules::Occupied) || (block && !m_diagnose))
                continue;
            Lesson lesson{assignment, slot, m_w.newVar(), pair};
            if (block & CompletionRules::TeacherWish)
                m_w.clause({-groupLiteral(ConditionGroup::TeacherWish, a.teacher, dayOfSlot(slot), -1, -1),
                            -lesson.var});
            if (block & CompletionRules::CourseCondition)
                m_w.clause({-groupLiteral(ConditionGroup::CourseCondition, -1, -1, a.courseRow, -1), -lesson.var});
            m_lessonsOf[assignment].push_back(int(lessons.size()));
            lessons.push_back(lesson);
        }
    // A manual lesson: its own variable at its slot, outside the rules (the
    // manual table is the user's word), true while its group holds.
    if (m_diagnose)
        for (const ManualPlacement& mp : m_manual)
            if (mp.assignment == assignment) {
                Lesson lesson{assignment, mp.slot, m_w.newVar(), false};
                m_w.clause({-groupLiteral(ConditionGroup::ManualLesson, a.teacher, -1, -1, assignment, mp.slot),
                            lesson.var});
                m_lessonsOf[assignment].push_back(int(lessons.size()));
                lessons.push_back(lesson);
            }
}

void CompletionEncoding::addAssignmentCounts(int assignment, int pairs)
{
    const Assignment& a = m_model.assignments[assignment];
    const int need = a.need();
    std::vector<int> pairStarts;
    std::map<int, std::vector<int>> byDay;
    for (int li : m_lessonsOf[assignment]) {
        const Lesson& l = lessons[li];
        const int copies = l.pair ? 2 : 1;
        for (int c = 0; c < copies; ++c)
            byDay[dayOfSlot(l.slot)].push_back(l.var);
        if (l.pair)
            pairStarts.push_back(l.var);
    }
    // Room for the lessons each day: the per-day maximum of the course in
    // the section, less the lessons of the assignment that stay where they
    // are that day.
    std::map<int, int> room;
    int roomInWeek = 0;
    for (const auto& [day, lits] : byDay) {
        room[day] = std::max(0, a.classMaxInDay - lessonsStaying(a, day));
        roomInWeek += room[day];
    }
    // Each day's count, then the weekly count from them: never more;
    // exactly, unless the diagnosis takes the count away. (A day's count
    // stops at need + 1: a day with more is over the week already; and at
    // its room + 1 where the room is kept.)
    std::map<int, std::vector<int>> dayCount;
    std::vector<std::vector<int>> counts;
    for (const auto& [day, lits] : byDay) {
        dayCount[day] = m_w.totalizer(lits, m_diagnose ? need + 1 : std::min(need, room[day]) + 1);
        counts.push_back(dayCount[day]);
    }
    const std::vector<int> total = m_w.sum(counts, need + 1);
    m_w.atMost(total, need);
    const int countGuard = m_diagnose ? groupLiteral(ConditionGroup::WeeklyCount, -1, -1, -1, assignment) : 0;
    m_w.atLeast(total, need, countGuard);

    // Pairs: at most the number the pair stage tries; each one missing gives one up.
    if (!pairStarts.empty()) {
        const std::vector<int> placed = m_w.totalizer(pairStarts, pairs + 1);
        m_w.atMost(placed, pairs);
        if (!m_diagnose)
            for (int k = 1; k <= pairs; ++k) {
                const int givenUp = m_w.newVar();
                if (k <= int(placed.size()))
                    m_w.clause({placed[k - 1], givenUp});
                else
                    m_w.clause({givenUp});
                pairsGivenUp.push_back(givenUp);
                pairOwner.push_back(assignment);
            }
    } else if (!m_diagnose) {
        for (int k = 1; k <= pairs; ++k) {
            const int givenUp = m_w.newVar();
            m_w.clause({givenUp});
            pairsGivenUp.push_back(givenUp);
            pairOwner.push_back(assignment);
        }
    }

    // The room each day.
    const int dayGuard = m_diagnose ? groupLiteral(ConditionGroup::DayMaximum, -1, -1, -1, assignment) : 0;
    for (const auto& [day, count] : dayCount)
        m_w.atMost(count, room[day], dayGuard);
    // Implied: with at most the maximum on each other day, a day must hold
    // the rest (so the solver sees at once that the lessons go one a day).
    int impliedGuard = 0;
    if (m_diagnose) {
        impliedGuard = m_w.newVar();
        m_w.clause({impliedGuard, -countGuard, -dayGuard});
    }
    for (const auto& [day, count] : dayCount) {
        const int least = need - (roomInWeek - room[day]);
        if (least > 0)
            m_w.atLeast(count, least, impliedGuard);
    }
}

int CompletionEncoding::lessonsStaying(const Assignment& a, int day) const
{
    const CellValue code = m_model.classCode(a);
    int n = 0;
    for (int p = 1; p <= m_model.periods(a.grade, day); ++p)
        if (m_model.classCell(a.section, slotOf(day, p)).sameLesson(code))
            ++n;
    return n;
}

void CompletionEncoding::addOccupancy()
{
    std::map<std::pair<int, int>, std::vector<int>> bySection;
    std::map<std::pair<int, int>, std::vector<int>> byTeacher;
    for (const Lesson& l : lessons) {
        const Assignment& a = m_model.assignments[l.assignment];
        for (int s = l.slot; s <= l.slot + (l.pair ? 1 : 0); ++s) {
            bySection[{a.section, s}].push_back(l.var);
            byTeacher[{a.teacher, s}].push_back(l.var);
        }
    }
    for (const auto& [key, lits] : bySection)
        m_w.atMostOne(lits);
    for (const auto& [key, lits] : byTeacher)
        m_w.atMostOne(lits);

    // Implied counts that the solver cannot find by itself: a section (a
    // teacher) with no more reachable slots than lessons takes every one of
    // them, and one with fewer has no timetable. The diagnosis also counts
    // the empty slots of the others (at most the slots they have to spare):
    // its proofs need it, where to find a timetable it costs more to build
    // and solve than it saves. With the diagnosis the counts hold while
    // every count of the section (teacher) does.
    std::map<int, int> sectionNeed, teacherNeed;
    std::map<int, std::vector<int>> sectionCounts, teacherCounts;
    for (int i : m_assignments) {
        const Assignment& a = m_model.assignments[i];
        sectionNeed[a.section] += a.need();
        teacherNeed[a.teacher] += a.need();
        if (m_diagnose) {
            const int count = groupLiteral(ConditionGroup::WeeklyCount, -1, -1, -1, i);
            sectionCounts[a.section].push_back(count);
            teacherCounts[a.teacher].push_back(count);
        }
    }
    auto slack = [this](const std::map<std::pair<int, int>, std::vector<int>>& byOwner,
                        const std::map<int, int>& need, const std::map<int, std::vector<int>>& counts) {
        std::map<int, std::vector<const std::vector<int>*>> ownedOf;
        for (const auto& [key, lits] : byOwner)
            ownedOf[key.first].push_back(&lits);
        for (const auto& [owner, owned] : ownedOf) {
            const auto it = need.find(owner);
            const int spare = int(owned.size()) - (it == need.end() ? 0 : it->second);
            if (spare >= int(owned.size()) || (spare > 0 && !m_diagnose))
                continue;
            int guard = 0;
            if (m_diagnose) {
                guard = m_w.newVar();
                std::vector<int> c{guard};
                if (const auto g = counts.find(owner); g != counts.end())
                    for (int count : g->second)
                        c.push_back(-count);
                m_w.clause(c);
            }
            // At most `spare` of its slots empty.
            std::vector<int> empties;
            for (const std::vector<int>* lits : owned) {
                const int empty = m_w.newVar();
                std::vector<int> c = *lits;
                c.push_back(empty);
                m_w.clause(c);
                empties.push_back(empty);
            }
            m_w.atMost(m_w.totalizer(empties, std::max(0, spare) + 1), spare, guard);
        }
    };
    slack(bySection, sectionNeed, sectionCounts);
    slack(byTeacher, teacherNeed, teacherCounts);
}

void CompletionEncoding::addTeacherLimits(const std::vector<bool>& teachers)
{
    m_limitsAdded = true;
    // Per teacher and slot, the literals that put a lesson there.
    std::map<std::pair<int, int>, std::vector<int>> byTeacher;
    for (const Lesson& l : lessons) {
        const Assignment& a = m_model.assignments[l.assignment];
        for (int s = l.slot; s <= l.slot + (l.pair ? 1 : 0); ++s)
            byTeacher[{a.teacher, s}].push_back(l.var);
    }
    std::map<int, std::vector<int>> daysOf;   // teacher -> days with a lesson to place
    for (const auto& [key, lits] : byTeacher) {
        std::vector<int>& days = daysOf[key.first];
        if (std::find(days.begin(), days.end(), dayOfSlot(key.second)) == days.end())
            days.push_back(dayOfSlot(key.second));
    }
    const bool hard = m_rules.limitsHard();
    const int periods = m_model.maxClass;
    for (const auto& [teacher, days] : daysOf) {
        if (!teachers.empty() && !teachers[teacher])
            continue;
        const int dayLimit = m_rules.dayLimit(teacher);
        const int runLimit = m_rules.runLimit(teacher);
        for (const int day : days) {
            const int over = m_w.newVar();
            if (hard) {
                if (m_diagnose)
                    m_w.clause({-groupLiteral(ConditionGroup::TeacherLimits, teacher, -1, -1, -1), -over});
                else
                    m_w.clause({-over});
            } else if (!m_diagnose) {
                daysOver.push_back(over);
                overTeacher.push_back(teacher);
                overDay.push_back(day);
            }
            // Lessons that day: the fixed ones, and the periods a placed one
            // may take (one lesson a period, so the periods count the lessons).
            int fixed = 0;
            std::vector<int> periodsTaken;
            std::vector<int> busy(periods + 2, 0);   // 0: never busy, -1: fixed, else a literal
            for (int p = 1; p <= periods; ++p) {
                const int s = slotOf(day, p);
                if (m_rules.teacherBusy(teacher, s)) {
                    ++fixed;
                    busy[p] = -1;
                    continue;
                }
                const auto it = byTeacher.find({teacher, s});
                if (it == byTeacher.end())
                    continue;
                const int b = m_w.newVar();
                for (int lit : it->second)
                    m_w.clause({-lit, b});
                busy[p] = b;
                periodsTaken.push_back(b);
            }
            if (int(periodsTaken.size()) + fixed > dayLimit)
                m_w.atMost(m_w.totalizer(periodsTaken, std::max(0, dayLimit - fixed) + 1), dayLimit - fixed, -over);
            // No run longer than the limit: every window of limit + 1 periods has a free one.
            const int window = runLimit + 1;
            for (int first = 1; first + window - 1 <= periods; ++first) {
                std::vector<int> c{over};
                bool canFill = true;
                for (int p = first; p < first + window && canFill; ++p) {
                    if (busy[p] == 0)
                        canFill = false;
                    else if (busy[p] > 0)
                        c.push_back(-busy[p]);
                }
                if (canFill)
                    m_w.clause(c);
            }
        }
    }
}
