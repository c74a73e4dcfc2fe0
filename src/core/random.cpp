/*
 * Backs the program-wide generator. Seeds are widened into the four state words by splitmix, and
 * the shared instance starts from an entropy-based seed that seedProgramRandom can replace.
 */
#include "core/random.h"

#include <chrono>
#include <random>

namespace {
// Each call advances x by a fixed step and scrambles the result, so successive calls give
// different words from one seed.
std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::seed_(std::uint64_t seed)
{
    std::uint64_t x = seed;
    // One 64-bit seed fills all four state words, each from a further splitmix step; the same seed
    // always gives the same sequence.
    for (auto& s : m_s)
        s = splitmix(x);
}

namespace {
Random g_programRandom(seedFromEntropy());
}  // namespace

Random& programRandom()
{
    return g_programRandom;
}

void seedProgramRandom(std::uint64_t seed)
{
    programRandom().seed_(seed);
}

std::uint64_t seedFromEntropy()
{
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The second device draw and the clock count are mixed into the low bits; the first draw is
    // shifted into the high half.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now;
}
