#include "construct/completionrefine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include "construct/completionrules.h"
#include "construct/neighbourhoodsearch.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"
#include "construct/searchtrace.h"
#include "construct/teacherfloors.h"
#include "core/slot.h"

namespace {

// Small searches at once, at most. On two cores both are busy nearly all
// the time at 60 sections, and the refinement takes about two thirds of the
// time one search at a time takes; more were not measured.
constexpr unsigned MaxWorkers = 2;

// The steps tried for a target, in turn, until one mends it.
struct Step {
    enum Kind { Day, Narrow, TwoDays, Trade } kind = Narrow;
    int otherDay = -1;
};

// The sections and teachers a change or a search touches.
struct Footprint {
    std::set<int> sections;
    std::set<int> teachers;
};

// A neighbourhood in search: its target's index, the neighbourhood, and
// the sections and teachers it may change (no other search may touch them
// meanwhile).
struct InFlight : Footprint {
    size_t target = 0;
    Neighbourhood neighbourhood;
    bool ownSolver = false;   // on a solver of its own even where the whole school's is at hand
};

// The searches made for one target: the first change (index into the log)
// any of them might not have seen, and everything they could change.
struct Tried : Footprint {
    size_t from = SIZE_MAX;
};

// A replica of the model, searching one neighbourhood at a time on a
// thread of its own, or on the thread that calls serve(). Before each
// search the replica catches up with the changes made since its last one.
// A worker given the whole school's solver searches on it (falling back on
// a solver of its own where the timetable is no answer of its clauses).
class Worker {
public:
    enum Thread { Own, Caller };
    Worker(const CompletionRules& master, const std::deque<TimetableChange>& log, std::mutex& mutex,
           std::condition_variable& answered, const std::atomic<bool>& halt, size_t assignments,
           WholeSchoolSearch* whole, Thread thread)
        : m_replica(master), m_log(log), m_mutex(mutex), m_answered(answered), m_halt(halt),
          m_assignments(assignments), m_whole(whole)
    {
        if (thread == Own)
            m_thread = std::thread([this] { loop(); });
    }
    ~Worker()
    {
        quit();
        if (m_thread.joinable())
            m_thread.join();
    }
    // Searches on the calling thread until quit(), asking `keepRunning`
    // every few milliseconds while idle and during its searches (which end
    // once it says false).
    void serve(const std::function<bool()>& keepRunning) { loop(keepRunning); }
    void quit()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
    }

    // The neighbourhood in search, if any. These are called with the mutex held.
    const InFlight* flight() const { return m_busy ? &m_flight : nullptr; }
    void start(InFlight flight)
    {
        m_flight = std::move(flight);
        m_busy = true;
        m_done = false;
        m_wake.notify_one();
    }
    bool done() const { return m_busy && m_done; }
    // The answer of the last search; the worker is idle after.
    bool take(InFlight& flight, std::vector<PlacedLesson>& found)
    {
        flight = std::move(m_flight);
        found = std::move(m_found);
        m_busy = false;
        return m_success;
    }

private:
    void loop(const std::function<bool()>& keepRunning = {})
    {
        const auto due = [this] { return m_quit || (m_busy && !m_done); };
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (keepRunning) {
                lock.unlock();
                keepRunning();
                lock.lock();
                if (!m_wake.wait_for(lock, std::chrono::milliseconds(5), due))
                    continue;
            } else {
                m_wake.wait(lock, due);
            }
            if (m_quit)
                return;
            std::vector<const TimetableChange*> todo;
            for (; m_applied < m_log.size(); ++m_applied)
                todo.push_back(&m_log[m_applied]);
            lock.unlock();
            for (const TimetableChange* c : todo) {
                m_replica.apply(*c);
                if (m_whole)
                    m_whole->apply(*c);
            }
            std::vector<PlacedLesson> found;
            const Neighbourhood& n = m_flight.neighbourhood;
            // A change made since the neighbourhood was chosen may have
            // moved its lessons (a search beside another): nothing to search.
            CompletionRules& rules = m_replica.rules();
            const bool current =
                std::all_of(n.lifted.begin(), n.lifted.end(), [&rules](const PlacedLesson& l) { return rules.holds(l); });
            const int whole = current && m_whole && !m_flight.ownSolver
                                   ? m_whole->search(rules, n, m_halt, found, keepRunning)
                                   : -1;
            const bool success = current
                                 && (whole >= 0 ? whole > 0
                                                : searchNeighbourhood(rules, n, m_assignments, m_halt, found, keepRunning));
            lock.lock();
            m_found = std::move(found);
            m_success = success;
            m_done = true;
            m_answered.notify_one();
        }
    }

    ModelReplica m_replica;
    const std::deque<TimetableChange>& m_log;
    std::mutex& m_mutex;
    std::condition_variable& m_answered;
    std::condition_variable m_wake;
    const std::atomic<bool>& m_halt;
    const size_t m_assignments;
    WholeSchoolSearch* m_whole;
    size_t m_applied = 0;
    InFlight m_flight;
    std::vector<PlacedLesson> m_found;
    bool m_success = false;
    bool m_busy = false;
    bool m_done = false;
    bool m_quit = false;
    std::thread m_thread;
};

class Refiner {
public:
    Refiner(CompletionRules& rules, std::vector<PlacedLesson>& placed, const std::vector<int>& pairsWanted,
            SearchClock& clock, bool daysOnly, int pairsAtLeast, WholeSchoolSearch* whole,
            const TeacherFloors* floors)
        : m_rules(rules), m_model(rules.model()), m_placed(placed), m_pairsWanted(pairsWanted), m_clock(clock),
          m_daysOnly(daysOnly), m_pairsAtLeast(pairsAtLeast), m_whole(whole), m_floors(floors)
    {
    }

    RefineResult run()
    {
        m_held.assign(m_model.teachers.size(), false);
        m_best = m_placed;
        m_bestCounts = counts();
        // The first worker (on the whole school's solver, if any) searches
        // on this thread, the one that built that solver: the memory the
        // solver frees and takes again as it learns stays with this thread's
        // heap. (Searched from a thread of its own, the solver moved into
        // that thread's heap while this one kept what it left: 5 to 10 MB
        // more at 60 sections.) The rounds run on a thread of their own;
        // this one waits on them meanwhile, as it would for the searches,
        // and alone asks the clock (which may ask the run's observer), also
        // in its searches: when it stops, `stopped` stops the rounds' own
        // clock, which halts the other searches.
        const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, MaxWorkers);
        for (unsigned w = 0; w < workers; ++w)
            m_workers.push_back(std::make_unique<Worker>(m_rules, m_log, m_mutex, m_answered, m_halt,
                                                         m_pairsWanted.size(), w == 0 ? m_whole : nullptr,
                                                         w == 0 ? Worker::Caller : Worker::Own));
        std::atomic<bool> stopped{m_clock.expired()};
        SearchClock roundsClock = m_clock.endingWith(stopped);
        m_roundsClock = &roundsClock;
        std::exception_ptr failed;
        std::thread rounds([this, &failed] {
            try {
                bool better = true;
                while (better && !m_roundsClock->expired())
                    better = round();
                m_result.settled = !better && !m_roundsClock->expired();
            } catch (...) {
                failed = std::current_exception();
            }
            m_halt = true;
            m_workers.front()->quit();
        });
        m_workers.front()->serve([this, &stopped] {
            if (!stopped && m_clock.expired())
                stopped = true;
            return !stopped;
        });
        rounds.join();
        m_roundsClock = nullptr;
        m_workers.clear();
        if (failed)
            std::rethrow_exception(failed);
        backToTheBest();
        m_result.teacherDaysOver = int(overDays().size());
        m_result.pairsGivenUp = pairsGivenUp();
        return m_result;
    }

private:
    // Every target of the round, each through its steps, the searches of
    // neighbourhoods apart from each other at once. True when one was mended.
    bool round()
    {
        m_targets = targets();
        m_next.assign(m_targets.size(), 0);
        m_flying.assign(m_targets.size(), false);
        m_tried.assign(m_targets.size(), Tried{});
        // A target every step failed in an earlier round fails them again
        // unless a change since has touched what its searches saw: each
        // search is exact, and it would see the same lessons where they were.
        for (size_t t = 0; t < m_targets.size(); ++t) {
            const auto it = m_futile.find(keyOf(m_targets[t]));
            if (it == m_futile.end())
                continue;
            if (touchedSince(it->second.from, it->second))
                m_futile.erase(it);
            else
                m_next[t] = SIZE_MAX;
        }
        bool better = false;
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_roundsClock->expired()) {
                for (auto& w : m_workers)
                    if (!w->flight())
                        dispatch(*w);
            } else {
                m_halt = true;
            }
            if (std::none_of(m_workers.begin(), m_workers.end(), [](const auto& w) { return w->flight(); }))
                break;
            m_answered.wait_for(lock, std::chrono::milliseconds(5));
            for (auto& w : m_workers) {
                if (!w->done())
                    continue;
                InFlight f;
                std::vector<PlacedLesson> found;
                const bool success = w->take(f, found);
                m_flying[f.target] = false;
                if (success && accept(f.neighbourhood, found)) {
                    better = true;
                    ++m_result.improved;
                    m_next[f.target] = SIZE_MAX;
                }
            }
        }
        return better;
    }

    // Starts the first target's next step whose neighbourhood lies apart
    // from those in search; without one, where one of the searches is on
    // the whole school's solver, the first whose neighbourhood meets one in
    // search (not a trade). Each answer is tested against the timetable as
    // it is when it comes (accept()), so a search beside another costs
    // nothing but time that would otherwise go idle: with most courses in
    // pairs, the searches on solvers of their own waited for those on the
    // whole school's solver (several times slower each) for 0.2 to 0.9 s
    // of the refinement's 1.5 to 3 s. Searching beside them took the median
    // run at 40 sections from 1.94 to 1.61 s and from 2.33 to 2.08 s in two
    // sets of runs; at 60, where the refinement mostly runs to its end of
    // time, it gained nothing (the days over 217 to 210 and 211 to 213 in two
    // sets of 30 runs, in the same time). Where both searches are on solvers
    // of their own, they seldom wait, and a search beside another more often
    // comes to nothing: the timetables the stages finish took 0.02 s longer
    // with it.
    void dispatch(Worker& w)
    {
        if (!dispatchWhere(w, false) && m_whole)
            dispatchWhere(w, true);
    }

    // The same, `beside` those in search or not; true when a search started.
    bool dispatchWhere(Worker& w, bool beside)
    {
        for (size_t t = 0; t < m_targets.size(); ++t) {
            if (m_flying[t] || m_next[t] == SIZE_MAX)
                continue;
            const std::vector<Step> steps = stepsOf(m_targets[t]);
            const bool toMend = stillToMend(m_targets[t]);
            while (m_next[t] < steps.size() && cannotMend(m_targets[t], steps[m_next[t]]))
                ++m_next[t];
            if (m_next[t] >= steps.size() || !toMend) {
                if (toMend)
                    m_futile[keyOf(m_targets[t])] = m_tried[t];
                m_next[t] = SIZE_MAX;
                continue;
            }
            const Step step = steps[m_next[t]];
            InFlight f;
            f.target = t;
            // A day's few dozen lessons: on the whole school's solver such a
            // search took 21 ms in the mean, on a solver of its own 0.6 ms
            // (eight runs at 40 and 60 sections with most courses in pairs).
            f.ownSolver = step.kind == Step::Day;
            Neighbourhood& n = f.neighbourhood;
            n.target = m_targets[t];
            n.asks = step.kind == Step::Trade     ? std::vector<MendAsk>{MendAsk::Trade}
                     : step.kind == Step::TwoDays ? std::vector<MendAsk>{MendAsk::Target}
                                                  : std::vector<MendAsk>{MendAsk::Every, MendAsk::Target};
            const std::vector<bool> in =
                step.kind == Step::Day       ? dayNeighbourhood(n.target.teacher, n.target.day)
                : step.kind == Step::TwoDays ? daysNeighbourhood(n.target.teacher, n.target.day, step.otherDay)
                                             : teacherNeighbourhood(n.target, step.kind != Step::Narrow);
            for (size_t i = 0; i < m_placed.size(); ++i)
                if (in[i]) {
                    n.lifted.push_back(m_placed[i]);
                    const Assignment& a = m_model.assignments[m_placed[i].assignment];
                    f.sections.insert(a.section);
                    f.teachers.insert(a.teacher);
                }
            const bool apart = std::none_of(m_workers.begin(), m_workers.end(), [&f](const auto& other) {
                const InFlight* o = other->flight();
                return o && (meet(o->sections, f.sections) || meet(o->teachers, f.teachers));
            });
            if (!apart && (!beside || step.kind == Step::Trade))
                continue;
            // An assignment's lessons outside the neighbourhood keep their
            // pairs: those inside may hold no more than the rest of the
            // pairs wanted (a search that saw only its own lessons put a
            // second pair where one was wanted), nor fewer than they hold.
            n.pairCap = m_pairsWanted;
            std::vector<int> liftedPairs(m_pairsWanted.size(), 0);
            for (size_t i = 0; i < m_placed.size(); ++i) {
                const PlacedLesson& l = m_placed[i];
                if (in[i])
                    liftedPairs[l.assignment] += l.pair;
                else
                    n.pairCap[l.assignment] -= l.pair;
            }
            for (size_t a = 0; a < n.pairCap.size(); ++a)
                n.pairCap[a] = std::max(n.pairCap[a], liftedPairs[a]);
            // A trade holds its teacher from then on.
            if (step.kind == Step::Trade) {
                m_held[n.target.teacher] = true;
                n.held = m_held;
            }
            Tried& tried = m_tried[t];
            tried.from = std::min(tried.from, m_log.size());
            tried.sections.insert(f.sections.begin(), f.sections.end());
            tried.teachers.insert(f.teachers.begin(), f.teachers.end());
            ++m_next[t];
            m_flying[t] = true;
            ++m_result.neighbourhoods;
            w.start(std::move(f));
            return true;
        }
        return false;
    }

    // Pairs given up, then teacher-days over the limits: fewer is better.
    std::pair<int, int> counts() const { return {pairsGivenUp(), int(overDays().size())}; }

    // A trade brings other teachers' days over the limits, for the rounds
    // after it to mend; where they cannot, or the clock ends the pass first,
    // the pass would end worse than it was (on a school of 60 sections with
    // most courses in pairs, with 18 days over after 13, and 14 after 12).
    // The timetable then goes back to the best the pass held, as one change
    // through the place operations.
    void backToTheBest()
    {
        const std::pair<int, int> end = counts();
        if (!(m_bestCounts < end))
            return;
        const std::set<LessonKey> now = keysOf(m_placed);
        const std::set<LessonKey> best = keysOf(m_best);
        TimetableChange back;
        for (const PlacedLesson& l : m_placed)
            if (!best.count(keyOf(l)))
                back.lifted.push_back(l);
        for (const PlacedLesson& l : m_best)
            if (!now.count(keyOf(l)))
                back.found.push_back(l);
        if (!m_rules.tryChange(back.lifted, back.found))
            return;
        if (!std::all_of(back.found.begin(), back.found.end(), [this](const PlacedLesson& l) { return m_rules.stands(l); })) {
            applyChange(m_rules, TimetableChange{back.found, back.lifted});
            return;
        }
        m_placed = m_best;
        searchTrace("back to the best of the pass: pairs given up %d, days over %d (it ended with %d, %d)",
                    m_bestCounts.first, m_bestCounts.second, end.first, end.second);
    }

    using LessonKey = std::tuple<int, int, bool>;
    static LessonKey keyOf(const PlacedLesson& l) { return {l.assignment, l.slot, l.pair}; }
    static std::set<LessonKey> keysOf(const std::vector<PlacedLesson>& lessons)
    {
        std::set<LessonKey> keys;
        for (const PlacedLesson& l : lessons)
            keys.insert(keyOf(l));
        return keys;
    }

    static std::tuple<int, int, int> keyOf(const MendTarget& t) { return {t.teacher, t.day, t.assignment}; }

    // A change since `from` (index into the log) has touched the sections or teachers.
    bool touchedSince(size_t from, const Footprint& f) const
    {
        for (size_t c = from; c < m_changed.size(); ++c)
            if (meet(m_changed[c].sections, f.sections) || meet(m_changed[c].teachers, f.teachers))
                return true;
        return false;
    }

    static bool meet(const std::set<int>& a, const std::set<int>& b)
    {
        auto i = a.begin();
        auto j = b.begin();
        while (i != a.end() && j != b.end()) {
            if (*i == *j)
                return true;
            *i < *j ? ++i : ++j;
        }
        return false;
    }

    std::set<std::pair<int, int>> overDays() const { return daysOverOf(m_rules, m_placed); }

    int pairsGivenUp() const
    {
        const std::vector<int> held = pairsHeld();
        int givenUp = 0;
        for (size_t a = 0; a < m_pairsWanted.size(); ++a)
            givenUp += std::max(0, m_pairsWanted[a] - held[a]);
        return givenUp;
    }

    // Pairs held, per assignment.
    std::vector<int> pairsHeld() const
    {
        std::vector<int> held(m_pairsWanted.size(), 0);
        for (const PlacedLesson& l : m_placed)
            held[l.assignment] += l.pair;
        return held;
    }

    std::vector<MendTarget> targets() const
    {
        std::vector<MendTarget> list;
        for (const auto& [teacher, day] : overDays())
            list.push_back(MendTarget{teacher, day, -1});
        // No pair to mend once no more are given up than must be.
        if (m_daysOnly || pairsGivenUp() <= m_pairsAtLeast)
            return list;
        const std::vector<int> held = pairsHeld();
        for (size_t a = 0; a < m_pairsWanted.size(); ++a)
            if (held[a] < m_pairsWanted[a])
                list.push_back(MendTarget{-1, -1, int(a)});
        return list;
    }

    bool stillToMend(const MendTarget& t) const
    {
        return t.assignment >= 0
                   ? pairsHeld()[t.assignment] < m_pairsWanted[t.assignment] && pairsGivenUp() > m_pairsAtLeast
                   : m_rules.teacherDayOver(t.teacher, t.day) && !atFloor(t.teacher);
    }

    // The teacher has no more days over than its floor: no search may mend
    // one without bringing another over. (The floor with every pair held
    // where its lessons hold every pair wanted: no search gives them fewer.)
    bool atFloor(int teacher) const
    {
        if (!m_floors)
            return false;
        int floor = m_floors->of(teacher);
        const int held = m_floors->withPairsHeld(teacher);
        if (held > floor) {
            const std::vector<int> pairs = pairsHeld();
            bool all = true;
            for (size_t a = 0; a < pairs.size() && all; ++a)
                all = m_model.assignments[a].teacher != teacher || pairs[a] >= m_pairsWanted[a];
            if (all)
                floor = held;
        }
        if (floor <= 0)
            return false;
        int over = 0;
        for (int d = 0; d < m_model.maxDay; ++d)
            over += m_rules.teacherDayOver(teacher, d);
        return over <= floor;
    }

    // A pair: the neighbourhood of its teacher. A day over the limits: for
    // a day over by its longest run alone, first that day of the sections
    // the teacher meets that day (a few dozen lessons, often moved within
    // the day: in 100 runs at 60 sections, 17 needed another answer, against
    // 30 without this step); then the teacher's sections met that day; then
    // that day and one other in the teacher's sections and in every section
    // their teachers teach those days (every lesson there may change places,
    // so a teacher's lesson can leave the day through a chain of swaps).
    // Then every section the teacher teaches, in a trade, where other
    // teachers' days may come over the limits (they are mended in the next
    // round; the teacher is held within its limits from then on); not in the
    // days' own time. (Asked for the target alone, that step found 1
    // placement in 13 at 60 sections, each failure taking 70 to 190 ms; the
    // trade finds most in 10 to 30 ms, and in 40 runs 2 needed another
    // whole-school answer against 10. In the days' own time, the target
    // alone and then fewer days over whichever mended nothing in 66 searches
    // on five schools of 60 sections with most courses in pairs, 4.7 s of
    // the two threads' time.)
    std::vector<Step> stepsOf(const MendTarget& t) const
    {
        std::vector<Step> steps;
        if (t.assignment < 0 && m_rules.teacherRunOverOnly(t.teacher, t.day))
            steps.push_back(Step{Step::Day});
        steps.push_back(Step{Step::Narrow});
        if (t.assignment >= 0)
            return steps;
        for (int other = 0; other < m_model.maxDay; ++other)
            if (other != t.day)
                steps.push_back(Step{Step::TwoDays, other});
        if (!m_daysOnly)
            steps.push_back(Step{Step::Trade});
        return steps;
    }

    // A step of two days that cannot mend a day over the limits by its
    // count: the teacher has more periods on the two days than both allow,
    // and the other day is within them (it would come over). Lessons leave
    // the two days only into cells free before: on schools of 40 and 60
    // sections with most courses in pairs, of 114 searches of two days that
    // held more periods than both allow (the other day over or not), 1
    // mended its target, for 1.6 s of the threads' 29 s of searching.
    bool cannotMend(const MendTarget& t, const Step& step) const
    {
        if (step.kind != Step::TwoDays)
            return false;
        const int limit = m_rules.dayLimit(t.teacher);
        const int other = m_rules.teacherDayLessons(t.teacher, step.otherDay);
        return other <= limit && m_rules.teacherDayLessons(t.teacher, t.day) + other > 2 * limit;
    }

    // The placed lessons of that day in the sections the teacher meets that day.
    std::vector<bool> dayNeighbourhood(int teacher, int day) const
    {
        std::set<int> sections;
        for (const PlacedLesson& l : m_placed)
            if (m_model.assignments[l.assignment].teacher == teacher && dayOfSlot(l.slot) == day)
                sections.insert(m_model.assignments[l.assignment].section);
        std::vector<bool> in(m_placed.size(), false);
        for (size_t i = 0; i < m_placed.size(); ++i)
            in[i] = dayOfSlot(m_placed[i].slot) == day
                    && sections.count(m_model.assignments[m_placed[i].assignment].section);
        return in;
    }

    // The placed lessons on either day in the sections the teacher teaches
    // and in those their other teachers teach those days.
    std::vector<bool> daysNeighbourhood(int teacher, int day, int other) const
    {
        auto onDays = [&](const PlacedLesson& l) {
            const int d = dayOfSlot(l.slot);
            return d == day || d == other;
        };
        std::set<int> sections;
        for (const PlacedLesson& l : m_placed)
            if (m_model.assignments[l.assignment].teacher == teacher)
                sections.insert(m_model.assignments[l.assignment].section);
        std::set<int> teachers;
        for (const PlacedLesson& l : m_placed)
            if (onDays(l) && sections.count(m_model.assignments[l.assignment].section))
                teachers.insert(m_model.assignments[l.assignment].teacher);
        for (const PlacedLesson& l : m_placed)
            if (onDays(l) && teachers.count(m_model.assignments[l.assignment].teacher))
                sections.insert(m_model.assignments[l.assignment].section);
        std::vector<bool> in(m_placed.size(), false);
        for (size_t i = 0; i < m_placed.size(); ++i)
            in[i] = onDays(m_placed[i]) && sections.count(m_model.assignments[m_placed[i].assignment].section);
        return in;
    }

    // The placed lessons of every assignment of the teacher, and of every
    // one in the sections the teacher teaches (on the target's day, for a
    // day over the limits, unless `wide`).
    std::vector<bool> teacherNeighbourhood(const MendTarget& t, bool wide) const
    {
        const int teacher = t.assignment >= 0 ? m_model.assignments[t.assignment].teacher : t.teacher;
        std::set<int> sections;
        for (const PlacedLesson& l : m_placed) {
            const Assignment& a = m_model.assignments[l.assignment];
            if (a.teacher == teacher && (wide || t.assignment >= 0 || dayOfSlot(l.slot) == t.day))
                sections.insert(a.section);
        }
        std::vector<bool> in(m_placed.size(), false);
        for (size_t i = 0; i < m_placed.size(); ++i) {
            const Assignment& a = m_model.assignments[m_placed[i].assignment];
            in[i] = a.teacher == teacher || sections.count(a.section);
        }
        return in;
    }

    // Writes a found placement into the master model, the placed lessons
    // and the log the replicas follow, once it is still a placement of the
    // neighbourhood as the timetable stands (its lessons where the search
    // saw them, its new cells free), its lessons pass their stage's test
    // there (the one place a found placement is tested) and it does what
    // the search promised against the timetable as it is now: the target
    // mended, no pair given up, no teacher-day over the limits that was
    // not (but those of teachers free in a trade). Else the master stays as
    // it was and the step counts as failed.
    bool accept(const Neighbourhood& n, const std::vector<PlacedLesson>& found)
    {
        const std::vector<PlacedLesson>& lifted = n.lifted;
        // Only the days of the change's teachers can come over the limits.
        std::vector<PlacedLesson> touched = lifted;
        touched.insert(touched.end(), found.begin(), found.end());
        const std::set<std::pair<int, int>> overBefore = daysOverOf(m_rules, touched);
        if (!m_rules.tryChange(lifted, found))
            return false;
        const TimetableChange change{lifted, found};
        const bool valid =
            std::all_of(found.begin(), found.end(), [this](const PlacedLesson& l) { return m_rules.stands(l); })
            && !m_model.hasRemaining() && keepsPromise(n, found, daysOverOf(m_rules, touched), overBefore);
        if (!valid) {
            applyChange(m_rules, TimetableChange{found, lifted});
            return false;
        }
        const std::set<LessonKey> out = keysOf(lifted);
        std::erase_if(m_placed, [&](const PlacedLesson& l) { return out.count(keyOf(l)) > 0; });
        m_placed.insert(m_placed.end(), found.begin(), found.end());
        m_log.push_back(change);
        const std::pair<int, int> now = counts();
        if (now < m_bestCounts) {
            m_best = m_placed;
            m_bestCounts = now;
        }
        Footprint& changed = m_changed.emplace_back();
        for (const PlacedLesson& l : lifted) {
            changed.sections.insert(m_model.assignments[l.assignment].section);
            changed.teachers.insert(m_model.assignments[l.assignment].teacher);
        }
        return true;
    }

    // The change from the neighbourhood's lessons to `found`, written in the
    // model, does what the search promised (the days of the change's
    // teachers over the limits `overBefore` it and `overAfter`).
    bool keepsPromise(const Neighbourhood& n, const std::vector<PlacedLesson>& found,
                      const std::set<std::pair<int, int>>& overAfter,
                      const std::set<std::pair<int, int>>& overBefore) const
    {
        const bool trade = std::find(n.asks.begin(), n.asks.end(), MendAsk::Trade) != n.asks.end();
        for (const auto& day : overAfter)
            if (!overBefore.count(day) && (!trade || (size_t(day.first) < n.held.size() && n.held[day.first])))
                return false;
        // Pairs gained (lost) per assignment.
        std::map<int, int> gained;
        for (const PlacedLesson& l : found)
            gained[l.assignment] += l.pair;
        for (const PlacedLesson& l : n.lifted)
            gained[l.assignment] -= l.pair;
        if (std::any_of(gained.begin(), gained.end(), [](const auto& g) { return g.second < 0; }))
            return false;
        const MendTarget& t = n.target;
        return t.assignment >= 0 ? gained[t.assignment] > 0 : !m_rules.teacherDayOver(t.teacher, t.day);
    }

    CompletionRules& m_rules;
    const RunModel& m_model;
    std::vector<PlacedLesson>& m_placed;
    const std::vector<int>& m_pairsWanted;
    SearchClock& m_clock;
    SearchClock* m_roundsClock = nullptr;   // the rounds' thread's, while they run
    bool m_daysOnly;
    int m_pairsAtLeast;
    WholeSchoolSearch* m_whole;
    const TeacherFloors* m_floors;
    RefineResult m_result;
    // The round's targets, each one's next step (SIZE_MAX: done) and whether
    // a search of it is under way.
    std::vector<MendTarget> m_targets;
    std::vector<size_t> m_next;
    std::vector<bool> m_flying;
    // What the searches of each target of the round saw: from which change
    // on, and the sections and teachers they could change. Kept, for the
    // rounds after, for the targets every step failed.
    std::vector<Tried> m_tried;
    // Teachers a trade was asked for: no later trade may bring a day of
    // theirs over the limits.
    std::vector<bool> m_held;
    std::map<std::tuple<int, int, int>, Tried> m_futile;
    // The best timetable of the pass so far and its counts().
    std::vector<PlacedLesson> m_best;
    std::pair<int, int> m_bestCounts;
    // The sections and teachers of each change in m_log.
    std::vector<Footprint> m_changed;
    // The workers and what they share: the changes made so far, in order,
    // the lock over everything the threads exchange, and the stop.
    std::deque<TimetableChange> m_log;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    std::atomic<bool> m_halt{false};
    std::vector<std::unique_ptr<Worker>> m_workers;
};

}  // namespace

RefineResult refineTimetable(CompletionRules& rules, std::vector<PlacedLesson>& placed,
                             const std::vector<int>& pairsWanted, SearchClock& clock, bool daysOnly, int pairsAtLeast,
                             WholeSchoolSearch* whole, const TeacherFloors* floors)
{
    return Refiner(rules, placed, pairsWanted, clock, daysOnly, pairsAtLeast, whole, floors).run();
}
