#pragma once

#include <cstdint>
#include <random>
#include <utility>

// The benchmark's own random sequence, apart from the program's: the same
// seed gives the same school on every machine (the engine's output is fixed
// by the standard, the standard distributions are not, so none are used).
class BenchRandom {
public:
    explicit BenchRandom(std::uint64_t seed) : m_engine(seed) {}

    std::uint64_t next() { return m_engine(); }
    // 0 .. n - 1, for n > 0.
    int below(int n) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(n)); }
    // lo .. hi inclusive.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return unit() < p; }

    template <class List>
    void shuffle(List& list)
    {
        if (list.size() < 2)
            return;
        for (auto i = list.size() - 1; i > 0; --i)
            std::swap(list[i], list[below(static_cast<int>(i + 1))]);
    }

private:
    std::mt19937_64 m_engine;
};
