/*
 * Builds a week's timetable by local search. The add, forbid, occupy and fix calls describe
 * teachers, sections and tracks, and addTrack() splits each track into units of one or two
 * periods. solve() resets the search state, places every unit greedily in buildStart(), then
 * repeatedly picks a unit that breaks a rule, scores each candidate move by applying and undoing
 * it, and keeps the cheapest move that is not tabu. Every placement goes through place() and
 * lift(), which call lesson() so that m_broken and m_cost stay current without recounting; only
 * raiseWeights() recounts m_cost, after the weights change.
 */
#include "sample/timetablelayout.h"
#include "core/slot.h"

#include <algorithm>

#include "sample/benchrandom.h"

TimetableLayout::TimetableLayout(int days) : m_days(days) {}

// Caps are taken as given here; reset() later raises them to what the teacher's fixed duties
// already use.
int TimetableLayout::addTeacher(int dayCap, int runCap)
{
    Teacher t;
    t.dayCap = dayCap;
    t.runCap = runCap;
    m_teachers.push_back(t);
    return static_cast<int>(m_teachers.size()) - 1;
}

void TimetableLayout::forbidTeacher(int teacher, int slot)
{
    m_teachers[teacher].forbidden[slot] = true;
}

void TimetableLayout::occupyTeacher(int teacher, int slot)
{
    m_teachers[teacher].fixed[slot] = true;
}

// Break positions outside 1..10 are dropped, and week lists periods 1 up to each day's count,
// capped at 10, for the first m_days days only.
int TimetableLayout::addSection(const std::array<int, 6>& dayPeriods, const QList<int>& breaksAfter)
{
    Section s;
    s.periods = dayPeriods;
    for (int p : breaksAfter) {
        if (p >= 1 && p <= 10)
            s.breakAfter[p] = true;
    }
    for (int d = 0; d < m_days; ++d) {
        for (int p = 1; p <= std::min(dayPeriods[d], 10); ++p)
            s.week.push_back(slotOf(d, p));
    }
    m_sections.push_back(s);
    return static_cast<int>(m_sections.size()) - 1;
}

void TimetableLayout::fixSection(int section, int slot)
{
    m_sections[section].fixed[slot] = true;
}

// Pairs are clamped to what count allows and the rest become singles, so count - pairs units are
// made: count 5 with pairs 3 clamps pairs to 2 and gives two pairs and one single. A dayLimit
// below 1 becomes 1.
int TimetableLayout::addTrack(int section, int teacher, int count, int pairs, int dayLimit, const SlotFlags& forbidden)
{
    Track t;
    t.section = section;
    t.teacher = teacher;
    t.limit = std::max(dayLimit, 1);
    t.forbidden = forbidden;
    m_tracks.push_back(t);
    const int track = static_cast<int>(m_tracks.size()) - 1;
    pairs = std::clamp(pairs, 0, count / 2);
    for (int i = 0; i < pairs + (count - 2 * pairs); ++i) {
        Unit u;
        u.track = track;
        u.length = i < pairs ? 2 : 1;
        m_units.push_back(u);
        m_sections[section].units.push_back(static_cast<int>(m_units.size()) - 1);
    }
    return track;
}

int TimetableLayout::trackAt(int section, int slot) const
{
    // A cell holds a unit index or one of the negative markers NoSlot, Fixed or Empty, and each
    // marker reads as no track.
    const int unit = m_cell[section][slot];
    return unit >= 0 ? m_units[unit].track : -1;
}

// A slot exists for the section when it lies in 1..60, its day is one of the first m_days days and
// its period is within that day's count.
bool TimetableLayout::isSlot(const Section& s, int slot) const
{
    if (slot < 1 || slot > 60)
        return false;
    const int d = dayOf(slot);
    return d < m_days && periodOf(slot) <= s.periods[d];
}

// The test p < 10 keeps start + 1 within the ten periods of the day. Whether the two cells are
// free is not checked here; callers check it.
bool TimetableLayout::pairFits(const Section& s, int start) const
{
    const int p = periodOf(start);
    return isSlot(s, start) && p < 10 && isSlot(s, start + 1) && !s.breakAfter[p] && !s.fixed[start]
        && !s.fixed[start + 1];
}

// Returns how far the longest stretch of busy periods on the day, fixed duties included, exceeds
// runCap: busy periods 2 to 5 with runCap 3 give a run of 4 and so 1 over.
int TimetableLayout::runOver(int teacher, int day) const
{
    const Teacher& t = m_teachers[teacher];
    int run = 0;
    int longest = 0;
    for (int p = 1; p <= 10; ++p) {
        run = m_busy[teacher][slotOf(day, p)] > 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return std::max(0, longest - t.runCap);
}

// Adds (sign 1) or removes (sign -1) one lesson of a track and keeps the
// count of broken rules, and their weighted sum, up to date.
void TimetableLayout::lesson(int track, int slot, int sign)
{
    const Track& k = m_tracks[track];
    const Teacher& t = m_teachers[k.teacher];
    const int d = dayOf(slot);
    int& busy = m_busy[k.teacher][slot];
    int& trackDay = m_trackDay[track][d];
    int& teacherDay = m_teacherDay[k.teacher][d];
    const int forbidden = (t.forbidden[slot] || k.forbidden[slot]) ? 1 : 0;
    // The counts are read without this lesson: a removal decrements first and an addition
    // increments afterwards, so removing a lesson subtracts exactly what adding it added.
    if (sign < 0) {
        --busy;
        --trackDay;
        --teacherDay;
    }
    // A clash counts when the slot already holds a lesson or duty of the teacher. The day cap
    // counts once per lesson beyond it: with dayCap 4 and four lessons already on the day, a fifth
    // adds 1.
    const int ofTeacher = (busy >= 1) + (teacherDay >= t.dayCap);
    const int ofTrack = (trackDay >= k.limit) + forbidden;
    m_broken += sign * (ofTeacher + ofTrack);
    m_cost += sign * (ofTeacher * m_teacherWeight[k.teacher] + ofTrack * m_trackWeight[track]);
    if (sign > 0) {
        ++busy;
        ++trackDay;
        ++teacherDay;
    }
    // runOver() looks at only ten periods, so a runCap of 10 or more can't be exceeded and the run
    // check is skipped.
    if (t.runCap >= 10)
        return;
    // A run is not additive per lesson, so the day's excess is recomputed and only its change
    // since the last call is applied.
    int& over = m_teacherRunOver[k.teacher][d];
    const int now = runOver(k.teacher, d);
    m_broken += now - over;
    m_cost += (now - over) * m_teacherWeight[k.teacher];
    over = now;
}

// Raises the weight of every teacher and track that now breaks a rule, so
// that the search leaves a spot where the same few rules stay broken.
void TimetableLayout::raiseWeights()
{
    // A teacher or track counts once however many of its rules fail, and its weight grows by 1.
    std::vector<char> teacherBroken(m_teachers.size(), 0);
    std::vector<char> trackBroken(m_tracks.size(), 0);
    for (std::size_t i = 0; i < m_teachers.size(); ++i) {
        for (int slot = 1; slot < Slots; ++slot)
            teacherBroken[i] |= m_busy[i][slot] > 1;
        for (int d = 0; d < 6; ++d)
            teacherBroken[i] |= m_teacherDay[i][d] > m_teachers[i].dayCap || m_teacherRunOver[i][d] > 0;
    }
    for (std::size_t k = 0; k < m_tracks.size(); ++k) {
        for (int d = 0; d < 6; ++d)
            trackBroken[k] |= m_trackDay[k][d] > m_tracks[k].limit;
    }
    for (const Unit& u : m_units) {
        const Track& k = m_tracks[u.track];
        for (int i = 0; i < u.length; ++i)
            trackBroken[u.track] |= k.forbidden[u.start + i] || m_teachers[k.teacher].forbidden[u.start + i];
    }
    for (std::size_t i = 0; i < m_teachers.size(); ++i)
        m_teacherWeight[i] += teacherBroken[i];
    for (std::size_t k = 0; k < m_tracks.size(); ++k)
        m_trackWeight[k] += trackBroken[k];

    // The weighted sum afresh.
    m_cost = 0;
    // m_cost was kept under the old weights, so it is rebuilt. Each term counts the same excesses
    // that lesson() adds one at a time (busy - 1 clashes, lessons beyond the caps, run excess,
    // lessons in forbidden slots), which keeps later incremental updates consistent. m_broken
    // doesn't depend on weights and is left alone.
    for (std::size_t i = 0; i < m_teachers.size(); ++i) {
        int broken = 0;
        for (int slot = 1; slot < Slots; ++slot)
            broken += std::max(0, m_busy[i][slot] - 1);
        for (int d = 0; d < 6; ++d)
            broken += std::max(0, m_teacherDay[i][d] - m_teachers[i].dayCap) + m_teacherRunOver[i][d];
        m_cost += broken * m_teacherWeight[i];
    }
    for (std::size_t k = 0; k < m_tracks.size(); ++k) {
        for (int d = 0; d < 6; ++d)
            m_cost += std::max(0, m_trackDay[k][d] - m_tracks[k].limit) * m_trackWeight[k];
    }
    for (const Unit& u : m_units) {
        const Track& k = m_tracks[u.track];
        for (int i = 0; i < u.length; ++i) {
            if (k.forbidden[u.start + i] || m_teachers[k.teacher].forbidden[u.start + i])
                m_cost += m_trackWeight[u.track];
        }
    }
}

// Precondition: the unit's cells are free. A pair fills start and start + 1.
void TimetableLayout::place(int unit, int start)
{
    Unit& u = m_units[unit];
    const int section = m_tracks[u.track].section;
    for (int i = 0; i < u.length; ++i) {
        m_cell[section][start + i] = unit;
        lesson(u.track, start + i, 1);
    }
    u.start = start;
}

// Precondition: the unit is placed.
void TimetableLayout::lift(int unit)
{
    Unit& u = m_units[unit];
    const int section = m_tracks[u.track].section;
    for (int i = 0; i < u.length; ++i) {
        m_cell[section][u.start + i] = Empty;
        lesson(u.track, u.start + i, -1);
    }
    u.start = -1;
}

// All units are lifted before any is placed, because a swap moves units onto each other's cells:
// lifting after placing would write Empty over a freshly placed unit. The undo holds each unit's
// old start, so apply(undo, nullptr) restores the layout and both counters.
void TimetableLayout::apply(const Move& move, Move* undo)
{
    if (undo) {
        undo->clear();
        for (const Step& s : move)
            undo->push_back({s.unit, m_units[s.unit].start});
    }
    for (const Step& s : move)
        lift(s.unit);
    for (const Step& s : move)
        place(s.unit, s.start);
}

// Checks the totals, so every lesson on an over-cap day or in a clashing slot is reported, not
// only the lesson that tipped it.
bool TimetableLayout::conflicted(int track, int slot) const
{
    const Track& k = m_tracks[track];
    const Teacher& t = m_teachers[k.teacher];
    const int d = dayOf(slot);
    return m_busy[k.teacher][slot] > 1 || m_trackDay[track][d] > k.limit || t.forbidden[slot] || k.forbidden[slot]
        || m_teacherDay[k.teacher][d] > t.dayCap || m_teacherRunOver[k.teacher][d] > 0;
}

void TimetableLayout::reset()
{
    // Cells outside the section's days and periods become NoSlot and fixed lessons become Fixed,
    // so neither is ever offered as a place.
    m_cell.assign(m_sections.size(), {});
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        const Section& s = m_sections[i];
        for (int slot = 0; slot < Slots; ++slot)
            m_cell[i][slot] = !isSlot(s, slot) ? NoSlot : s.fixed[slot] ? Fixed : Empty;
    }
    m_busy.assign(m_teachers.size(), {});
    m_teacherDay.assign(m_teachers.size(), {});
    m_teacherRunOver.assign(m_teachers.size(), {});
    m_trackDay.assign(m_tracks.size(), {});
    for (std::size_t i = 0; i < m_teachers.size(); ++i) {
        Teacher& t = m_teachers[i];
        for (int slot = 1; slot < Slots; ++slot) {
            if (t.fixed[slot]) {
                m_busy[i][slot] = 1;
                ++m_teacherDay[i][dayOf(slot)];
            }
        }
        // Fixed duties alone never break a rule: no lesson could be moved to mend it.
        for (int d = 0; d < 6; ++d) {
            // For the run cap, take runCap 3 with duty runs of 5 on one day and 4 on the next: the
            // first day raises it by 2, the second day is then not over, and the cap ends at 5.
            t.dayCap = std::max(t.dayCap, m_teacherDay[i][d]);
            t.runCap += runOver(static_cast<int>(i), d);
        }
    }
    // Weights start at 1, so m_cost equals m_broken until raiseWeights() first runs.
    for (Unit& u : m_units)
        u.start = -1;
    m_teacherWeight.assign(m_teachers.size(), 1);
    m_trackWeight.assign(m_tracks.size(), 1);
    m_cost = 0;
    m_broken = 0;
}

// Places every unit greedily where it breaks the fewest rules, pairs first.
bool TimetableLayout::buildStart(BenchRandom& random)
{
    // Sections and their units are taken in random order. Pairs are moved to the front while
    // keeping that order, because singles could otherwise use up the consecutive free periods that
    // a pair needs.
    std::vector<int> order(m_sections.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    random.shuffle(order);
    for (int section : order) {
        const Section& s = m_sections[section];
        std::vector<int> units = s.units;
        random.shuffle(units);
        std::stable_partition(units.begin(), units.end(), [this](int u) { return m_units[u].length == 2; });
        int room = 0;
        for (int slot : s.week)
            room += m_cell[section][slot] == Empty;
        int need = 0;
        for (int u : units)
            need += m_units[u].length;
        // If the free slots can't hold all the section's periods, no layout exists. Once this
        // check passes, singles always find a slot, because earlier units use exactly their own
        // periods.
        if (need > room)
            return false;
        for (int u : units) {
            const int length = m_units[u].length;
            int best = -1;
            int bestCost = 0;
            int ties = 0;
            for (int slot : s.week) {
                if (m_cell[section][slot] != Empty)
                    continue;
                if (length == 2 && (!pairFits(s, slot) || m_cell[section][slot + 1] != Empty))
                    continue;
                // Each free slot is scored by placing and lifting the unit and reading the change
                // in m_cost.
                const int before = m_cost;
                place(u, slot);
                const int delta = m_cost - before;
                lift(u);
                // Equal slots are chosen among by reservoir sampling: the k-th slot with the same
                // cost takes over when below(k) gives 0.
                if (best < 0 || delta < bestCost) {
                    best = slot;
                    bestCost = delta;
                    ties = 1;
                } else if (delta == bestCost && random.below(++ties) == 0) {
                    best = slot;
                }
            }
            if (best < 0)
                return false;   // a pair finds no two free consecutive periods
            place(u, best);
        }
    }
    return true;
}

// Every move of a unit within its section: a single trades places with another
// single or an empty slot; a pair moves to two consecutive periods and what
// stood there takes its old place.
void TimetableLayout::candidates(int unit, std::vector<Move>& out) const
{
    out.clear();
    const Unit& u = m_units[unit];
    const int section = m_tracks[u.track].section;
    const Section& s = m_sections[section];
    const auto& cell = m_cell[section];
    const int a = u.start;
    if (u.length == 1) {
        // A single at a may go to any week slot b except a fixed one: to an empty b alone, or in
        // exchange with a single at b. A pair at b allows no plain swap.
        for (int b : s.week) {
            const int other = cell[b];
            if (b == a || other == Fixed)
                continue;
            if (other == Empty)
                out.push_back({{unit, b}});
            else if (m_units[other].length == 1)
                out.push_back({{unit, b}, {other, a}});
            // A chain of one or two steps stays within this section and repeats the move or swap
            // already added, so only longer chains are kept.
            Move m;
            if (chain(section, a, b, m) && m.size() > 2)
                out.push_back(std::move(m));
        }
        return;
    }
    // This skips b from a - 1 to a + 1: with a = 12, starts 11, 12 and 13 would overlap periods 12
    // and 13.
    for (int b : s.week) {
        if (b + 1 >= a && b <= a + 1)
            continue;   // overlaps the pair's own periods
        if (!pairFits(s, b))
            continue;
        const int x = cell[b];
        const int y = cell[b + 1];
        // Another pair lying exactly on b and b + 1 trades places with this one. A pair that
        // covers only one of those cells can't move as a whole, so b is skipped.
        if (x >= 0 && x == y && m_units[x].start == b) {
            out.push_back({{unit, b}, {x, a}});
            continue;
        }
        if ((x >= 0 && m_units[x].length == 2) || (y >= 0 && m_units[y].length == 2))
            continue;
        // Singles on b and b + 1 drop into a and a + 1, which the pair vacates. Empty cells need
        // no step.
        Move m{{unit, b}};
        if (x >= 0)
            m.push_back({x, a});
        if (y >= 0)
            m.push_back({y, a + 1});
        out.push_back(m);
    }
}

// Moves without a new best before the weights of the broken rules go up.
constexpr long StallSteps = 300;

// Longer chains stir up too much of the timetable to be worth trying.
constexpr std::size_t MaxChain = 8;

// Swaps the periods a and b in the section and then in every section whose
// teacher would otherwise be in two places: the chain of lessons linked by
// their teachers across the two periods (a Kempe chain). It moves a clash out
// of the way without making a new one. False when a section of the chain has
// a pair or a fixed lesson in either period.
bool TimetableLayout::chain(int section, int a, int b, Move& out) const
{
    // Sections are visited breadth-first. Each lesson at a goes to b and each lesson at b goes to
    // a. follow() then queues every other section in which that teacher already teaches in the
    // period the lesson moves into, because that section must swap too.
    out.clear();
    std::vector<int> queue{section};
    std::vector<char> inChain(m_sections.size(), 0);
    inChain[section] = 1;
    auto follow = [&](int unit, int slot) {
        const int teacher = m_tracks[m_units[unit].track].teacher;
        for (int y : m_teacherSections[teacher]) {
            const int other = m_cell[y][slot];
            if (!inChain[y] && other >= 0 && m_tracks[m_units[other].track].teacher == teacher) {
                inChain[y] = 1;
                queue.push_back(y);
            }
        }
    };
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Visiting more than MaxChain sections ends the chain with no move.
        if (i >= MaxChain)
            return false;
        const auto& cell = m_cell[queue[i]];
        const int ua = cell[a];
        const int ub = cell[b];
        // A cell below Empty is NoSlot or Fixed, and a pair can't shift by one period alone, so
        // either case ends the chain. A period that exists in one section may be NoSlot in
        // another.
        if (ua < Empty || ub < Empty || (ua >= 0 && m_units[ua].length != 1) || (ub >= 0 && m_units[ub].length != 1))
            return false;
        if (ua >= 0) {
            out.push_back({ua, b});
            follow(ua, b);
        }
        if (ub >= 0) {
            out.push_back({ub, a});
            follow(ub, a);
        }
    }
    // The result is empty when neither period held a lesson in the starting section.
    return !out.empty();
}

bool TimetableLayout::solve(std::uint64_t seed, long maxSteps)
{
    BenchRandom random(seed);
    reset();
    // Each section is listed once per teacher, so that chain() can find where that teacher's
    // lessons sit.
    m_teacherSections.assign(m_teachers.size(), {});
    for (const Track& k : m_tracks) {
        auto& list = m_teacherSections[k.teacher];
        if (std::find(list.begin(), list.end(), k.section) == list.end())
            list.push_back(k.section);
    }
    if (!buildStart(random))
        return false;

    // tabu[unit][slot]: the step until which the unit may not return to the slot.
    std::vector<std::array<long, Slots>> tabu(m_units.size());
    for (auto& row : tabu)
        row.fill(-1);
    // best is the fewest broken rules seen so far. It serves both as the aspiration level and as
    // the mark for detecting a stall.
    int best = m_broken;
    long sinceBest = 0;
    std::vector<Move> moves;
    std::vector<int> found;
    Move undo;
    const int sectionCount = static_cast<int>(m_sections.size());
    for (long step = 0; step < maxSteps && m_broken > 0; ++step) {
        // A lesson that breaks a rule, from the first section (taken round from
        // a random start) that has one.
        found.clear();
        int section = random.below(sectionCount);
        for (int n = 0; n < sectionCount && found.empty(); ++n, section = (section + 1) % sectionCount) {
            for (int slot : m_sections[section].week) {
                const int unit = m_cell[section][slot];
                // A pair whose two lessons both break a rule is listed twice, which doubles its
                // chance of being picked.
                if (unit >= 0 && conflicted(m_units[unit].track, slot))
                    found.push_back(unit);
            }
        }
        if (found.empty())
            break;
        const int unit = found[random.below(static_cast<int>(found.size()))];
        candidates(unit, moves);
        // A unit with no move, such as a pair with no fitting start, only uses up a step.
        if (moves.empty())
            continue;

        int chosen = -1;
        // With chance 0.02 a random move is taken, which lets the search leave a plateau on which
        // no move looks better.
        if (random.chance(0.02)) {
            chosen = random.below(static_cast<int>(moves.size()));
        } else {
            int chosenCost = 0;
            int ties = 0;
            for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
                // Applying and undoing a move leaves the layout and both counters exactly as they
                // were.
                apply(moves[i], &undo);
                const int cost = m_cost;
                const int broken = m_broken;
                apply(undo, nullptr);
                bool isTabu = false;
                // A move is tabu when any of its steps returns a unit to a slot it left within its
                // tenure. A tabu move is still allowed when it would reach fewer broken rules than
                // the best so far.
                for (const Step& s : moves[i])
                    isTabu = isTabu || tabu[s.unit][s.start] > step;
                if (isTabu && broken >= best)
                    continue;
                // The lowest weighted cost wins, and equal costs are again chosen among by
                // reservoir sampling.
                if (chosen < 0 || cost < chosenCost) {
                    chosen = i;
                    chosenCost = cost;
                    ties = 1;
                } else if (cost == chosenCost && random.below(++ties) == 0) {
                    chosen = i;
                }
            }
            // When every move is tabu and none qualifies by aspiration, a random move is taken
            // rather than standing still.
            if (chosen < 0)
                chosen = random.below(static_cast<int>(moves.size()));
        }
        apply(moves[chosen], &undo);
        // The undo holds each moved unit's old start, so that unit is barred from returning there
        // for the tenure of 4 plus below(8) steps.
        const long tenure = 4 + random.below(8);
        for (const Step& s : undo)
            tabu[s.unit][s.start] = step + tenure;
        if (m_broken < best) {
            best = m_broken;
            sinceBest = 0;
        } else if (++sinceBest >= StallSteps) {
            raiseWeights();
            sinceBest = 0;
        }
    }
    return m_broken == 0;
}
