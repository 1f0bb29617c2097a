#include "platform/random.h"

#include <atomic>
#include <bit>
#include <chrono>

namespace vanzo {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::atomic<std::uint64_t> clockSeedCounter{0};

} // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (std::uint64_t& s : state_) {
        s = SplitMix64(x);
    }
}

void Random::SeedFromClock() {
    if (fixedSeeds_) {
        Seed(fixedSeed_++);
        return;
    }
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t n = ++clockSeedCounter;
    // Spread the counter over all bits before mixing, so seeds of one tick
    // lie far apart.
    std::uint64_t c = n;
    Seed(ticks ^ SplitMix64(c) ^ std::rotl(n, 32));
}

std::int64_t Random::Below(std::int64_t n) {
    if (n <= 0) {
        return 0;
    }
    const auto range = static_cast<std::uint64_t>(n);
    // Reject the top part of the 64-bit range that would bias the remainder.
    const std::uint64_t limit = -range % range; // 2^64 mod range
    std::uint64_t x = Next();
    while (x < limit) {
        x = Next();
    }
    return static_cast<std::int64_t>(x % range);
}

} // namespace vanzo
