#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "construct/completionrules.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"

// The fewest days over its limits one teacher has in every timetable of the
// prepared model (nothing placed but activities and manual lessons), proved
// on the teacher's own lessons alone: the other teachers' lessons taken
// away, which can only leave it fewer; the teacher's pairs given up no more
// than `pairsAtMost`. Cores from below (CoreMinimum) on a solver of its own,
// each question within `conflicts`; what is proved when a question runs out
// of them or `clock` ends (0 at worst); -1 where the teacher's lessons alone
// must give up more pairs than that.
int teacherFloor(const CompletionRules& rules, int teacher, int pairsAtMost, SearchClock& clock, int conflicts);

// The fewest of its pairs one teacher gives up in every timetable of the
// prepared model, proved the same way on the teacher's own lessons alone.
int teacherPairsFloor(const CompletionRules& rules, int teacher, SearchClock& clock, int conflicts);

// Every teacher's floor, worked out teacher by teacher (the most lessons
// first) on a thread of its own, from a copy of the prepared model, first
// with every pair held (for a teacher whose lessons cannot hold them, the
// pairs they must give up instead). A teacher at its floor has no day a
// small search could mend (a search gives no assignment fewer pairs, and no
// day of the teacher comes over), and the floors' sum bounds the days over
// of the whole timetable. The thread ends when every teacher is done, at the end
// of `clock` (the search's own end; the run's stop reaches it through
// halt()), or at halt(), which the destructor calls.
class TeacherFloors {
public:
    TeacherFloors(const CompletionRules& rules, const SearchClock& clock);
    ~TeacherFloors();
    TeacherFloors(const TeacherFloors&) = delete;
    TeacherFloors& operator=(const TeacherFloors&) = delete;

    // The timetables may give up `pairs` pairs: the teachers with a floor,
    // and those not done, are worked out again, each with the pairs the
    // other teachers leave it (a teacher without one has none with pairs
    // given up either). The floors with every pair held stay, for teachers
    // whose lessons hold every pair wanted.
    // `othersGiveUp` (by teacher, when given): the pairs proved given up
    // among the other teachers' pairs, where that says more.
    void allowPairsGivenUp(int pairs, const std::vector<int>& othersGiveUp = {});

    // Proved so far (0 for a teacher not yet done): in every timetable, and
    // in those where the teacher's lessons hold every pair wanted.
    int of(int teacher) const { return m_floor[teacher].load(std::memory_order_relaxed); }
    int withPairsHeld(int teacher) const { return m_held[teacher].load(std::memory_order_relaxed); }
    int sum() const;
    // Stops the thread and waits for it.
    void halt();
    // Waits until every teacher is done (or the clock ends).
    void wait();

    // Conflicts each question of a teacher may take. Without a limit, a
    // few teachers took seconds for a floor of 1 (up to 7 s on a school of
    // 60 sections with most courses in pairs), and the teachers after them
    // waited: that school's floors came to 1, where with this limit they
    // come to 4. With 5,000, schools of 40 sections lost floors they keep
    // with this.
    static constexpr int Conflicts = 10000;

private:
    // By teacher, the pairs it may give up (none given: every pair held).
    void start(std::vector<int> pairsAtMost, std::vector<int> teachers);

    RunModel m_model;
    CompletionRules m_rules;
    const SearchClock& m_searchClock;
    std::vector<std::atomic<int>> m_floor;
    std::vector<std::atomic<int>> m_held;
    std::vector<int> m_order;   // the teachers with lessons to place, in the order they are worked out
    std::vector<char> m_done;   // by the thread, read once it is halted
    // By teacher, the pairs its own lessons must give up (by the thread,
    // read once it is halted; 0 where not known).
    std::vector<int> m_pairsFloor;
    std::atomic<bool> m_halt{false};
    SearchClock m_clock;
    std::thread m_thread;
};
