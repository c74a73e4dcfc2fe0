#pragma once

#include <QList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/slot.h"

class BenchRandom;

// Lays out a school week: every section's lessons are spread over its slots
// and a tabu search swaps lessons within sections until no rule is broken.
// The rules: a teacher gives one lesson at a time, never in a forbidden slot
// nor during a fixed duty, and keeps to a daily cap and a longest run; a track
// (one course of one section with its teacher) stays out of its forbidden
// slots, keeps to its daily limit and has its pairs on two consecutive periods
// of one day with no break between them.
class TimetableLayout {
public:
    static constexpr int Slots = 61;   // slot numbers 1 .. 60
    using SlotFlags = std::array<bool, Slots>;

    explicit TimetableLayout(int days);

    int addTeacher(int dayCap, int runCap);
    void forbidTeacher(int teacher, int slot);
    // A fixed duty of the teacher (an activity it supervises).
    void occupyTeacher(int teacher, int slot);

    // A section with its periods per day and the periods that a break follows.
    int addSection(const std::array<int, 6>& dayPeriods, const QList<int>& breaksAfter);
    // A slot the section spends on a fixed lesson (an activity).
    void fixSection(int section, int slot);

    // `count` lessons of one course of a section with its teacher, `pairs` of
    // them given as consecutive pairs, at most `dayLimit` on one day.
    int addTrack(int section, int teacher, int count, int pairs, int dayLimit, const SlotFlags& forbidden);

    // Searches for a layout that breaks no rule. False when the lessons do not
    // fit their sections or no layout was found within `maxSteps` moves.
    bool solve(std::uint64_t seed, long maxSteps);

    // After solve(): the track taught in a slot of a section, -1 when none.
    int trackAt(int section, int slot) const;
    // Rules broken by the current layout (0 after a successful solve()).
    int broken() const { return m_broken; }

private:
    enum : int { NoSlot = -3, Fixed = -2, Empty = -1 };

    struct Teacher {
        int dayCap = 10;
        int runCap = 10;
        SlotFlags forbidden{};
        SlotFlags fixed{};
    };
    struct Section {
        std::array<int, 6> periods{};
        std::array<bool, 12> breakAfter{};
        SlotFlags fixed{};
        std::vector<int> week;         // the section's slots in week order
        std::vector<int> units;
    };
    struct Track {
        int section = 0;
        int teacher = 0;
        int limit = 1;
        SlotFlags forbidden{};
    };
    struct Unit {
        int track = 0;
        int length = 1;                // 2 for a pair
        int start = -1;
    };
    // One unit's new place in a move.
    struct Step {
        int unit;
        int start;
    };
    using Move = std::vector<Step>;

    static int dayOf(int slot) { return dayOfSlot(slot); }
    static int periodOf(int slot) { return periodOfSlot(slot); }

    void reset();
    bool isSlot(const Section& s, int slot) const;
    bool pairFits(const Section& s, int start) const;
    void lesson(int track, int slot, int sign);
    int runOver(int teacher, int day) const;
    void place(int unit, int start);
    void lift(int unit);
    void apply(const Move& move, Move* undo);
    bool conflicted(int track, int slot) const;
    bool buildStart(BenchRandom& random);
    void candidates(int unit, std::vector<Move>& out) const;
    bool chain(int section, int a, int b, Move& out) const;
    void raiseWeights();

    int m_days;
    std::vector<Teacher> m_teachers;
    std::vector<Section> m_sections;
    std::vector<Track> m_tracks;
    std::vector<Unit> m_units;
    std::vector<std::vector<int>> m_teacherSections;   // per teacher: the sections it teaches

    // Search state.
    std::vector<std::array<int, Slots>> m_cell;       // per section: unit, Empty, Fixed or NoSlot
    std::vector<std::array<int, Slots>> m_busy;       // per teacher: lessons and duties in a slot
    std::vector<std::array<int, 6>> m_trackDay;       // per track: lessons on a day
    std::vector<std::array<int, 6>> m_teacherDay;     // per teacher: lessons and duties on a day
    std::vector<std::array<int, 6>> m_teacherRunOver; // per teacher: longest run beyond the cap
    std::vector<int> m_teacherWeight;                 // how much a teacher's broken rule counts
    std::vector<int> m_trackWeight;                   // how much a track's broken rule counts
    int m_broken = 0;                                 // rules broken
    int m_cost = 0;                                   // their weighted sum, which the search lowers
};
