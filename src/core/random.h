#pragma once

#include <cstdint>

// The program's one random generator (xoshiro256**), seeded once at start.
// A construction run or the benchmark may reseed it to repeat a run exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { seed_(seed); }
    void seed_(std::uint64_t seed);
    std::uint64_t next()
    {
        const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t m_s[4] = {};
};

Random& programRandom();
// Seeds the program's generator; with no seed given, from the clock and the device.
void seedProgramRandom(std::uint64_t seed);
std::uint64_t seedFromEntropy();
