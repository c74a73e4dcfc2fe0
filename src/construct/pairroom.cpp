#include "construct/pairroom.h"

#include <algorithm>
#include <bit>

int fitSideBySide(const PairStarts& starts)
{
    int fit = 0;
    for (int slot = 1, last = -1; slot <= Slot::CodeMax; ++slot)
        if (starts[slot] && slot >= last + 2) {
            ++fit;
            last = slot;
        }
    return fit;
}

int mostSideBySide(const std::vector<PairKind>& kinds)
{
    constexpr size_t MostCounts = 1024;
    size_t counts = 1;
    PairStarts all;
    for (const auto& [starts, wanted] : kinds) {
        all |= starts;
        counts = std::min(counts * (size_t(wanted) + 1), MostCounts + 1);
    }
    // (A kind is a bit of a mask below: no more kinds than it holds.)
    if (counts > MostCounts || kinds.size() > 32)
        return fitSideBySide(all);
    // A state: the counts in mixed radix, with the kinds not yet at their
    // most; reached[state] (the slot is free) and running[state] (a pair
    // started at the slot before runs into it).
    std::vector<size_t> radix(kinds.size(), 1);
    for (size_t k = 1; k < kinds.size(); ++k)
        radix[k] = radix[k - 1] * size_t(kinds[k - 1].second + 1);
    std::vector<unsigned> open(counts, 0);
    std::vector<int> total(counts, 0);
    for (size_t state = 0; state < counts; ++state)
        for (size_t k = 0; k < kinds.size(); ++k) {
            const int n = int((state / radix[k]) % size_t(kinds[k].second + 1));
            total[state] += n;
            if (n < kinds[k].second)
                open[state] |= 1u << k;
        }
    std::vector<char> reached(counts, 0), running(counts, 0), nextRunning(counts, 0);
    reached[0] = 1;
    for (int slot = 1; slot <= Slot::CodeMax; ++slot) {
        unsigned startHere = 0;
        for (size_t k = 0; k < kinds.size(); ++k)
            if (kinds[k].first[slot])
                startHere |= 1u << k;
        std::fill(nextRunning.begin(), nextRunning.end(), 0);
        for (size_t state = 0; state < counts; ++state) {
            if (!reached[state])
                continue;
            for (unsigned may = open[state] & startHere; may; may &= may - 1)
                nextRunning[state + radix[std::countr_zero(may)]] = 1;
        }
        for (size_t state = 0; state < counts; ++state)
            reached[state] |= running[state];
        running.swap(nextRunning);
    }
    int most = 0;
    for (size_t state = 0; state < counts; ++state)
        if (reached[state] || running[state])
            most = std::max(most, total[state]);
    return most;
}
