#pragma once

// A slot of the week: day index from 0, period from 1. Its code, 10 * day +
// period, names the slot's column in every table that has one per slot
// (TE_<code>, C_<code>) and indexes every per-slot array of the program.
// Nothing else in the program does this arithmetic.
struct Slot {
    static constexpr int PeriodsPerDayMax = 10;   // periods a day at most
    static constexpr int DaysMax = 6;             // school days a week at most
    static constexpr int CodeMax = 60;            // the last code of the week

    int day = 0;
    int period = 1;

    constexpr int code() const { return PeriodsPerDayMax * day + period; }
    static constexpr Slot fromCode(int code)
    {
        return {(code - 1) / PeriodsPerDayMax, code - PeriodsPerDayMax * ((code - 1) / PeriodsPerDayMax)};
    }
    constexpr bool operator==(const Slot&) const = default;
};

inline constexpr int slotOf(int day, int period) { return Slot{day, period}.code(); }
inline constexpr int dayOfSlot(int code) { return Slot::fromCode(code).day; }
inline constexpr int periodOfSlot(int code) { return Slot::fromCode(code).period; }
