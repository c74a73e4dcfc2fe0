#pragma once

#include <cstdint>

// The program's one random generator (xoshiro256**), seeded once at start.
// A construction run or the benchmark may reseed it to repeat a run exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { seed_(seed); }
    void seed_(std::uint64_t seed);
    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t m_s[4] = {};
};

Random& programRandom();
// Seeds the program's generator; with no seed given, from the clock and the device.
void seedProgramRandom(std::uint64_t seed);
std::uint64_t seedFromEntropy();
