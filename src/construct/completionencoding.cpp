#include "construct/completionencoding.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <tuple>

#include "construct/cardinality.h"
#include "construct/completionrules.h"
#include "construct/pairroom.h"
#include "construct/runmodel.h"
#include "core/slot.h"

namespace {

// Shared slot literals where the periods wanted in pairs are at least
// one in this many of the lessons.
constexpr int SharedSlotsFrom = 5;

// The lesson literals that take each slot of each owner (a section or a
// teacher), in the order of the lessons: owner by owner, slot by slot.
class SlotGroups {
public:
    enum Owner { Section, Teacher };

    SlotGroups(const RunModel& model, const std::vector<CompletionEncoding::Lesson>& lessons, Owner owner)
        : m_owners(owner == Section ? model.sections.size() : model.teachers.size())
    {
        m_start.assign(m_owners * RunModel::SlotStride + 1, 0);
        auto eachKey = [&](auto use) {
            for (const CompletionEncoding::Lesson& l : lessons) {
                const ::Assignment& a = model.assignments[l.assignment];
                const int base = (owner == Section ? a.section : a.teacher) * RunModel::SlotStride;
                for (int s = l.slot; s <= l.slot + (l.pair ? 1 : 0); ++s)
                    use(base + s, l.var);
            }
        };
        eachKey([this](int key, int) { ++m_start[key + 1]; });
        for (size_t k = 1; k < m_start.size(); ++k)
            m_start[k] += m_start[k - 1];
        m_lits.resize(m_start.back());
        std::vector<int> next(m_start.begin(), m_start.end() - 1);
        eachKey([&](int key, int var) { m_lits[next[key]++] = var; });
    }

    size_t owners() const { return m_owners; }
    std::span<const int> at(int owner, int slot) const
    {
        const int key = owner * RunModel::SlotStride + slot;
        return {m_lits.data() + m_start[key], size_t(m_start[key + 1] - m_start[key])};
    }

private:
    size_t m_owners;
    std::vector<int> m_start;
    std::vector<int> m_lits;
};

}  // namespace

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

void CompletionEncoding::plan()
{
    m_planned = true;
    for (int i = 0; i < int(m_model.assignments.size()); ++i) {
        const Assignment& a = m_model.assignments[i];
        if (a.deleted || a.activity || a.section < 0 || a.teacher < 0 || a.courseRow < 0 || a.grade < 0
            || !m_model.grades[a.grade].inSchool || a.need() <= 0 || (!m_only.empty() && !m_only[i]))
            continue;
        m_assignments.push_back(i);
    }
    assignmentsSearched = int(m_assignments.size());
    m_pairs.assign(m_model.assignments.size(), 0);
    int pairPeriods = 0;
    for (int i : m_assignments) {
        m_pairs[i] =
            m_pairCap.empty() ? m_rules.pairsWanted(i) : std::min(m_rules.pairsWanted(i), std::max(0, m_pairCap[i]));
        lessonsToPlace += m_model.assignments[i].need();
        pairPeriods += 2 * m_pairs[i];
    }
    m_shareSlots = pairPeriods * SharedSlotsFrom >= lessonsToPlace;
}

void CompletionEncoding::build()
{
    if (!m_planned)
        plan();
    m_lessonsOf.assign(m_model.assignments.size(), {});
    auto abort = [this] {
        m_aborted = m_aborted || (m_abort && m_abort());
        return m_aborted;
    };
    for (int i : m_assignments) {
        if (abort())
            return;
        addLessons(i);
        if (m_shareSlots)
            addSlotLiterals(i);
        addAssignmentCounts(i, m_pairs[i]);
    }
    if (abort())
        return;
    addOccupancy();
    addPairRoom();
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
    // Per day (those with a lesson that may stand there, in order): the
    // periods it may take, as the slot literals where they are shared, else
    // as the lesson literals, a pair's twice.
    std::array<std::vector<int>, Slot::DaysMax> byDay;
    for (int li : m_lessonsOf[assignment]) {
        const Lesson& l = lessons[li];
        const int copies = m_shareSlots ? 0 : l.pair ? 2 : 1;
        for (int c = 0; c < copies; ++c)
            byDay[dayOfSlot(l.slot)].push_back(l.var);
        if (l.pair)
            pairStarts.push_back(l.var);
    }
    if (m_shareSlots) {
        // The assignment's slot literals, the last ones made.
        size_t first = m_occupying.size();
        while (first > 0 && m_occupying[first - 1].assignment == assignment)
            --first;
        for (size_t k = first; k < m_occupying.size(); ++k)
            byDay[dayOfSlot(m_occupying[k].slot)].push_back(m_occupying[k].var);
    }
    std::vector<int> days;
    for (int day = 0; day < Slot::DaysMax; ++day)
        if (!byDay[day].empty())
            days.push_back(day);
    // Room for the lessons each day: the per-day maximum of the course in
    // the section, less the lessons of the assignment that stay where they
    // are that day.
    std::array<int, Slot::DaysMax> room{};
    int roomInWeek = 0;
    for (const int day : days) {
        room[day] = std::max(0, a.classMaxInDay - lessonsStaying(a, day));
        roomInWeek += room[day];
    }
    // Each day's count, then the weekly count from them: never more;
    // exactly, unless the diagnosis takes the count away. (A day's count
    // stops at need + 1: a day with more is over the week already; and at
    // its room + 1 where the room is kept.)
    std::array<std::vector<int>, Slot::DaysMax> dayCount;
    std::vector<std::vector<int>> counts;
    for (const int day : days) {
        dayCount[day] = m_w.totalizer(byDay[day], m_diagnose ? need + 1 : std::min(need, room[day]) + 1);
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
    for (const int day : days)
        m_w.atMost(dayCount[day], room[day], dayGuard);
    // Implied: with at most the maximum on each other day, a day must hold
    // the rest (so the solver sees at once that the lessons go one a day).
    int impliedGuard = 0;
    if (m_diagnose) {
        impliedGuard = m_w.newVar();
        m_w.clause({impliedGuard, -countGuard, -dayGuard});
    }
    for (const int day : days) {
        const int least = need - (roomInWeek - room[day]);
        if (least > 0)
            m_w.atLeast(dayCount[day], least, impliedGuard);
    }
}

void CompletionEncoding::addSlotLiterals(int assignment)
{
    // The slots each lesson of the assignment takes, in slot order.
    std::vector<std::pair<int, int>> taking;   // (slot, lesson literal)
    for (int li : m_lessonsOf[assignment]) {
        const Lesson& l = lessons[li];
        for (int s = l.slot; s <= l.slot + (l.pair ? 1 : 0); ++s)
            taking.emplace_back(s, l.var);
    }
    std::stable_sort(taking.begin(), taking.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<int> lits;
    for (size_t k = 0; k < taking.size();) {
        const int slot = taking[k].first;
        lits.clear();
        for (; k < taking.size() && taking[k].first == slot; ++k)
            lits.push_back(taking[k].second);
        // One literal that is true exactly when one of them is: the slot
        // taken, counted once per period by the day's count.
        int occupied = lits[0];
        if (lits.size() > 1) {
            m_w.atMostOne(lits);
            occupied = m_w.newVar();
            std::vector<int> some{-occupied};
            for (int lit : lits) {
                m_w.clause({-lit, occupied});
                some.push_back(lit);
            }
            m_w.clause(some);
        }
        m_occupying.push_back(Lesson{assignment, slot, occupied, false});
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

void CompletionEncoding::addPairRoom()
{
    if (m_diagnose || pairsGivenUp.empty())
        return;
    for (const bool byTeacher : {true, false}) {
        auto ownerOf = [&](int assignment) {
            const Assignment& a = m_model.assignments[assignment];
            return byTeacher ? a.teacher : a.section;
        };
        const size_t owners = byTeacher ? m_model.teachers.size() : m_model.sections.size();
        // Per owner: the pairs wanted of each set of slots they may start at.
        std::vector<std::map<unsigned long long, PairKind>> kinds(owners);
        for (const int i : m_assignments) {
            if (m_pairs[i] <= 0)
                continue;
            PairStarts starts;
            for (const int li : m_lessonsOf[i])
                if (lessons[li].pair)
                    starts.set(lessons[li].slot);
            if (starts.none())
                continue;
            auto& kind = kinds[ownerOf(i)][starts.to_ullong()];
            kind.first = starts;
            kind.second += m_pairs[i];
        }
        std::vector<std::vector<int>> givenUp(owners);
        for (size_t k = 0; k < pairsGivenUp.size(); ++k)
            givenUp[ownerOf(pairOwner[k])].push_back(pairsGivenUp[k]);
        for (size_t o = 0; o < owners; ++o) {
            std::vector<PairKind> list;
            for (const auto& [key, kind] : kinds[o])
                list.push_back(kind);
            const int short_ = int(givenUp[o].size()) - mostSideBySide(list);
            if (short_ == 1)
                m_w.clause(givenUp[o]);
            else if (short_ > 1)
                m_w.atLeast(m_w.totalizer(givenUp[o], short_), short_);
        }
    }
}

void CompletionEncoding::addOccupancy()
{
    const SlotGroups bySection(m_model, lessons, SlotGroups::Section);
    const SlotGroups byTeacher(m_model, lessons, SlotGroups::Teacher);
    // One lesson per section and slot, and per teacher and slot: pairwise
    // over the lessons. Where many periods are wanted in pairs (a fifth of
    // them or more), the lessons of one assignment that may take a slot (a
    // single lesson, a pair starting there, one ending there) stand for one
    // literal true exactly when one of them is (addSlotLiterals), and that
    // literal meets the other assignments' of the section and of the
    // teacher: pairs of literals over assignments instead of over lessons
    // (a quarter of the clauses on schools with most courses in pairs; 0.4 s
    // and 10 MB less at 40 sections, 0.7 s and 25 MB at 60). The days'
    // counts take the same literals, one per period, instead of the lessons
    // with each pair twice (a third fewer clauses in the counts; 20 MB less at
    // 60 sections, 0.1 s less to encode). With few pairs the plain form
    // answers sooner (0.06 s in the median at 60 sections).
    if (!m_shareSlots) {
        for (const SlotGroups* groups : {&bySection, &byTeacher})
            for (int owner = 0; owner < int(groups->owners()); ++owner)
                for (int slot = 1; slot < RunModel::SlotStride; ++slot)
                    m_w.atMostOne(groups->at(owner, slot));
    } else {
        for (const SlotGroups::Owner owner : {SlotGroups::Section, SlotGroups::Teacher}) {
            const SlotGroups groups(m_model, m_occupying, owner);
            for (int o = 0; o < int(groups.owners()); ++o)
                for (int slot = 1; slot < RunModel::SlotStride; ++slot)
                    m_w.atMostOne(groups.at(o, slot));
        }
    }

    // Implied counts that the solver cannot find by itself: a section (a
    // teacher) with no more reachable slots than lessons takes every one of
    // them, and one with fewer has no timetable. The diagnosis also counts
    // the empty slots of the others (at most the slots they have to spare):
    // its proofs need it, where to find a timetable it costs more to build
    // and solve than it saves. With the diagnosis the counts hold while
    // every count of the section (teacher) does.
    std::vector<int> sectionNeed(m_model.sections.size(), 0);
    std::vector<int> teacherNeed(m_model.teachers.size(), 0);
    std::vector<std::vector<int>> sectionCounts(m_diagnose ? sectionNeed.size() : 0);
    std::vector<std::vector<int>> teacherCounts(m_diagnose ? teacherNeed.size() : 0);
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
    auto slack = [this](const SlotGroups& byOwner, const std::vector<int>& need,
                        const std::vector<std::vector<int>>& counts) {
        for (int owner = 0; owner < int(byOwner.owners()); ++owner) {
            std::vector<std::span<const int>> owned;
            for (int slot = 1; slot < RunModel::SlotStride; ++slot)
                if (!byOwner.at(owner, slot).empty())
                    owned.push_back(byOwner.at(owner, slot));
            if (owned.empty())
                continue;
            const int spare = int(owned.size()) - need[owner];
            if (spare >= int(owned.size()) || (spare > 0 && !m_diagnose))
                continue;
            int guard = 0;
            if (m_diagnose) {
                guard = m_w.newVar();
                std::vector<int> c{guard};
                for (int count : counts[owner])
                    c.push_back(-count);
                m_w.clause(c);
            }
            // At most `spare` of its slots empty.
            std::vector<int> empties;
            for (const std::span<const int> lits : owned) {
                const int empty = m_w.newVar();
                std::vector<int> c(lits.begin(), lits.end());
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
    // Per teacher and slot, the literals that put a lesson there (the shared
    // slot literals where there are).
    const SlotGroups byTeacher(m_model, m_shareSlots ? m_occupying : lessons, SlotGroups::Teacher);
    const bool hard = m_rules.limitsHard();
    const int periods = m_model.maxClass;
    for (int teacher = 0; teacher < int(byTeacher.owners()); ++teacher) {
        if (!teachers.empty() && !teachers[teacher])
            continue;
        // The days with a lesson to place.
        std::vector<int> days;
        for (int slot = 1; slot < RunModel::SlotStride; ++slot)
            if (!byTeacher.at(teacher, slot).empty()
                && std::find(days.begin(), days.end(), dayOfSlot(slot)) == days.end())
                days.push_back(dayOfSlot(slot));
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
                const std::span<const int> lits = byTeacher.at(teacher, s);
                if (lits.empty())
                    continue;
                const int b = m_w.newVar();
                for (int lit : lits)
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
