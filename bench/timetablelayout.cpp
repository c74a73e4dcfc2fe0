/*
 * Lays out a week's lessons for sections and teachers by local search. Teachers, sections and
 * tracks (a teacher's lessons in one section) are added first, and each track is split into double
 * and single units. solve() resets the counters, lets buildStart() place every unit greedily, and
 * then runs a tabu search that moves conflicted units until no rule is broken or the step budget
 * runs out. Every placement goes through place() and lift(), which call lesson() for each period,
 * so m_cost (the count of broken rules) and the per-teacher and per-track counters stay exact
 * after every change. The add, forbid, occupy and fix calls must come before solve(), because
 * reset() reads them.
 */
#include "bench/timetablelayout.h"

#include <algorithm>

#include "bench/benchrandom.h"

TimetableLayout::TimetableLayout(int days) : m_days(days) {}

int TimetableLayout::addTeacher(int dayCap, int runCap)
{
    Teacher t;
    t.dayCap = dayCap;
    t.runCap = runCap;
    m_teachers.push_back(t);
    // The returned index is the teacher argument that forbidTeacher, occupyTeacher and addTrack
    // take.
    return static_cast<int>(m_teachers.size()) - 1;
}

void TimetableLayout::forbidTeacher(int teacher, int slot)
{
    // A forbidden slot is not a hard block: lesson() counts a lesson placed there as one broken
    // rule.
    m_teachers[teacher].forbidden[slot] = true;
}

void TimetableLayout::occupyTeacher(int teacher, int slot)
{
    // reset() counts a fixed duty as the teacher being busy, so any lesson put in that slot counts
    // as a clash.
    m_teachers[teacher].fixed[slot] = true;
}

int TimetableLayout::addSection(const std::array<int, 6>& dayPeriods, const QList<int>& breaksAfter)
{
    Section s;
    s.periods = dayPeriods;
    for (int p : breaksAfter) {
        // Only periods 1 to 10 are kept; a break after period p stops a double from starting at p.
        if (p >= 1 && p <= 10)
            s.breakAfter[p] = true;
    }
    // The week lists each usable slot as 10 * day + period, so day 2, period 3 is slot 23; days
    // from m_days on and periods past 10 are left out.
    for (int d = 0; d < m_days; ++d) {
        for (int p = 1; p <= std::min(dayPeriods[d], 10); ++p)
            s.week.push_back(10 * d + p);
    }
    m_sections.push_back(s);
    return static_cast<int>(m_sections.size()) - 1;
}

void TimetableLayout::fixSection(int section, int slot)
{
    m_sections[section].fixed[slot] = true;
}

int TimetableLayout::addTrack(int section, int teacher, int count, int pairs, int dayLimit, const SlotFlags& forbidden)
{
    Track t;
    t.section = section;
    t.teacher = teacher;
    // A limit below 1 becomes 1, so each track may have one lesson a day at no cost.
    t.limit = std::max(dayLimit, 1);
    t.forbidden = forbidden;
    m_tracks.push_back(t);
    const int track = static_cast<int>(m_tracks.size()) - 1;
    // pairs is held to 0 .. count / 2, and the track gets count - pairs units, the first pairs of
    // them double. For example, count 5 with pairs 3 gives pairs 2, so two doubles and one single,
    // 5 periods in all.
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
    const int unit = m_cell[section][slot];
    // A cell holds a unit index or a negative marker (Empty, Fixed, NoSlot); every marker gives
    // -1.
    return unit >= 0 ? m_units[unit].track : -1;
}

bool TimetableLayout::isSlot(const Section& s, int slot) const
{
    if (slot < 1 || slot > 60)
        return false;
    const int d = dayOf(slot);
    return d < m_days && periodOf(slot) <= s.periods[d];
}

bool TimetableLayout::pairFits(const Section& s, int start) const
{
    const int p = periodOf(start);
    // p < 10 keeps start + 1 on the same day, and the break and fixed tests keep a double from
    // spanning either one; whether the cells are free is left to the caller.
    return isSlot(s, start) && p < 10 && isSlot(s, start + 1) && !s.breakAfter[p] && !s.fixed[start]
        && !s.fixed[start + 1];
}

int TimetableLayout::runOver(int teacher, int day) const
{
    const Teacher& t = m_teachers[teacher];
    int run = 0;
    int longest = 0;
    // This finds the longest stretch of busy periods in the day, fixed duties included, and
    // subtracts runCap: with runCap 3 and periods 2 to 6 busy the result is 5 - 3 = 2.
    for (int p = 1; p <= 10; ++p) {
        run = m_busy[teacher][10 * day + p] > 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return std::max(0, longest - t.runCap);
}

// Adds (sign 1) or removes (sign -1) one lesson of a track and keeps the count
// of broken rules up to date.
void TimetableLayout::lesson(int track, int slot, int sign)
{
    const Track& k = m_tracks[track];
    const Teacher& t = m_teachers[k.teacher];
    const int d = dayOf(slot);
    int& busy = m_busy[k.teacher][slot];
    int& trackDay = m_trackDay[track][d];
    int& teacherDay = m_teacherDay[k.teacher][d];
    const int forbidden = (t.forbidden[slot] || k.forbidden[slot]) ? 1 : 0;
    if (sign > 0) {
        // Each rule this lesson breaks adds 1: a clash in the slot, a lesson at or past the
        // track's daily limit, one at or past the teacher's day cap, or a forbidden slot. With
        // limit 2 and two lessons already that day, the third adds 1 and a fourth adds 1 more.
        m_cost += (busy >= 1) + (trackDay >= k.limit) + (teacherDay >= t.dayCap) + forbidden;
        ++busy;
        ++trackDay;
        ++teacherDay;
    } else {
        // Removal decrements first and then tests the same conditions, so it takes back exactly
        // what the matching add counted.
        --busy;
        --trackDay;
        --teacherDay;
        m_cost -= (busy >= 1) + (trackDay >= k.limit) + (teacherDay >= t.dayCap) + forbidden;
    }
    // The run rule is scored as the whole overage of the teacher's day, so only its change since
    // the last call is added.
    int& over = m_teacherRunOver[k.teacher][d];
    const int now = runOver(k.teacher, d);
    m_cost += now - over;
    over = now;
}

void TimetableLayout::place(int unit, int start)
{
    Unit& u = m_units[unit];
    const int section = m_tracks[u.track].section;
    for (int i = 0; i < u.length; ++i) {
        // The cell is overwritten without a check, so callers pick free cells or lift their
        // occupants first.
        m_cell[section][start + i] = unit;
        lesson(u.track, start + i, 1);
    }
    u.start = start;
}

void TimetableLayout::lift(int unit)
{
    Unit& u = m_units[unit];
    const int section = m_tracks[u.track].section;
    for (int i = 0; i < u.length; ++i) {
        // The unit must be placed, because u.start is read in the loop and cleared only after it.
        m_cell[section][u.start + i] = Empty;
        lesson(u.track, u.start + i, -1);
    }
    u.start = -1;
}

void TimetableLayout::apply(const Move& move, Move* undo)
{
    // The undo move records each unit's current start, so applying it puts every unit back; every
    // unit in the move must be placed.
    if (undo) {
        undo->clear();
        for (const Step& s : move)
            undo->push_back({s.unit, m_units[s.unit].start});
    }
    // All units are lifted before any is placed. In a swap, lifting the second unit after placing
    // the first would empty the cell the first had just taken.
    for (const Step& s : move)
        lift(s.unit);
    for (const Step& s : move)
        place(s.unit, s.start);
}

bool TimetableLayout::conflicted(int track, int slot) const
{
    const Track& k = m_tracks[track];
    const Teacher& t = m_teachers[k.teacher];
    const int d = dayOf(slot);
    // The tests use > rather than >= because the counts already include this lesson.
    return m_busy[k.teacher][slot] > 1 || m_trackDay[track][d] > k.limit || t.forbidden[slot] || k.forbidden[slot]
        || m_teacherDay[k.teacher][d] > t.dayCap || m_teacherRunOver[k.teacher][d] > 0;
}

void TimetableLayout::reset()
{
    // Slots outside the section's days and periods become NoSlot, fixed periods become Fixed, and
    // the rest become Empty.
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
            // Raising dayCap to the day's fixed count and adding the run overage to runCap leaves
            // m_teacherRunOver at 0, which matches m_cost = 0. For example, runCap 3 with a fixed
            // run of 5 becomes runCap 5. The caps only grow, so they stay raised on later calls.
            t.dayCap = std::max(t.dayCap, m_teacherDay[i][d]);
            t.runCap += runOver(static_cast<int>(i), d);
        }
    }
    for (Unit& u : m_units)
        u.start = -1;
    m_cost = 0;
}

// Places every unit greedily where it breaks the fewest rules, pairs first.
bool TimetableLayout::buildStart(BenchRandom& random)
{
    std::vector<int> order(m_sections.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    random.shuffle(order);
    for (int section : order) {
        const Section& s = m_sections[section];
        std::vector<int> units = s.units;
        random.shuffle(units);
        // Doubles move ahead while keeping their shuffled order, so they claim consecutive free
        // periods before singles break those periods up.
        std::stable_partition(units.begin(), units.end(), [this](int u) { return m_units[u].length == 2; });
        int room = 0;
        for (int slot : s.week)
            room += m_cell[section][slot] == Empty;
        int need = 0;
        for (int u : units)
            need += m_units[u].length;
        // This fails when the lessons cannot fit in the free periods, for example 31 lesson
        // periods for 30 Empty slots.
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
                // Each slot is scored by placing and lifting the unit. The cost also counts
                // lessons already placed from earlier sections, since teachers are shared.
                const int before = m_cost;
                place(u, slot);
                const int delta = m_cost - before;
                lift(u);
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
        for (int b : s.week) {
            const int other = cell[b];
            // A single cannot trade with a double, so a cell holding a double is skipped.
            if (b == a || other == Fixed)
                continue;
            if (other == Empty)
                out.push_back({{unit, b}});
            else if (m_units[other].length == 1)
                out.push_back({{unit, b}, {other, a}});
        }
        return;
    }
    for (int b : s.week) {
        // This skips starts a - 1 to a + 1: for a = 23, starts 22, 23 and 24 would share a period
        // with the pair itself.
        if (b + 1 >= a && b <= a + 1)
            continue;   // overlaps the pair's own periods
        if (!pairFits(s, b))
            continue;
        const int x = cell[b];
        const int y = cell[b + 1];
        // A double that starts at b trades places whole with this one.
        if (x >= 0 && x == y && m_units[x].start == b) {
            out.push_back({{unit, b}, {x, a}});
            continue;
        }
        // A double that covers only one of b and b + 1 cannot be displaced, so that start is
        // dropped.
        if ((x >= 0 && m_units[x].length == 2) || (y >= 0 && m_units[y].length == 2))
            continue;
        Move m{{unit, b}};
        // Singles in b and b + 1 take the pair's old periods a and a + 1 in the same order; an
        // empty cell adds no step.
        if (x >= 0)
            m.push_back({x, a});
        if (y >= 0)
            m.push_back({y, a + 1});
        out.push_back(m);
    }
}

bool TimetableLayout::solve(std::uint64_t seed, long maxSteps)
{
    BenchRandom random(seed);
    reset();
    if (!buildStart(random))
        return false;

    // tabu[unit][slot]: the step until which the unit may not return to the slot.
    std::vector<std::array<long, Slots>> tabu(m_units.size());
    // Starting every entry at -1 makes nothing tabu at step 0.
    for (auto& row : tabu)
        row.fill(-1);
    // best is the lowest cost seen so far; a tabu move is still allowed if it would beat it.
    int best = m_cost;
    std::vector<Move> moves;
    std::vector<int> found;
    Move undo;
    const int sectionCount = static_cast<int>(m_sections.size());
    for (long step = 0; step < maxSteps && m_cost > 0; ++step) {
        // A lesson that breaks a rule, from the first section (taken round from
        // a random start) that has one.
        found.clear();
        int section = random.below(sectionCount);
        // A double whose two periods both conflict is pushed twice, which doubles its chance of
        // being drawn.
        for (int n = 0; n < sectionCount && found.empty(); ++n, section = (section + 1) % sectionCount) {
            for (int slot : m_sections[section].week) {
                const int unit = m_cell[section][slot];
                if (unit >= 0 && conflicted(m_units[unit].track, slot))
                    found.push_back(unit);
            }
        }
        // The search ends when no cell shows a conflict, even if m_cost is above 0.
        if (found.empty())
            break;
        const int unit = found[random.below(static_cast<int>(found.size()))];
        candidates(unit, moves);
        if (moves.empty())
            continue;

        int chosen = -1;
        // With chance 0.02 a random move is taken whatever its cost.
        if (random.chance(0.02)) {
            chosen = random.below(static_cast<int>(moves.size()));
        } else {
            int chosenCost = 0;
            int ties = 0;
            for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
                // Each move is scored by applying it, reading m_cost and applying the undo; exact
                // counting restores every counter.
                apply(moves[i], &undo);
                const int cost = m_cost;
                apply(undo, nullptr);
                bool isTabu = false;
                // A move is tabu when any of its units would go to a slot whose tabu step is still
                // ahead.
                for (const Step& s : moves[i])
                    isTabu = isTabu || tabu[s.unit][s.start] > step;
                if (isTabu && cost >= best)
                    continue;
                if (chosen < 0 || cost < chosenCost) {
                    chosen = i;
                    chosenCost = cost;
                    ties = 1;
                } else if (cost == chosenCost && random.below(++ties) == 0) {
                    chosen = i;
                }
            }
            // When every move is tabu and none would beat best, one is drawn at random.
            if (chosen < 0)
                chosen = random.below(static_cast<int>(moves.size()));
        }
        apply(moves[chosen], &undo);
        // Each moved unit is barred from its old start for 4 plus below(8) steps, counted from
        // this step.
        const long tenure = 4 + random.below(8);
        for (const Step& s : undo)
            tabu[s.unit][s.start] = step + tenure;
        best = std::min(best, m_cost);
    }
    // The result is true only when no rule is broken; running out of steps or finding no
    // conflicted cell gives false.
    return m_cost == 0;
}
