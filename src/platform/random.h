// The run's random generator: xoshiro256** seeded through splitmix64. The
// same seed gives the same sequence on every platform, so tests can fix it.
#pragma once

#include <bit>
#include <cstdint>

namespace vanzo {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // Seeds from a high-resolution clock mixed with a call counter, so two
    // calls within one clock tick still give different sequences.
    void SeedFromClock();
    // Tests: from now on SeedFromClock seeds from seed plus the number of
    // reseeds since, so a command that reseeds makes the same draws every run.
    void FixClockSeeds(std::uint64_t seed) {
        fixedSeeds_ = true;
        fixedSeed_ = seed;
    }

    // Inline: label propagation draws one for almost every vertex it visits.
    std::uint64_t Next() {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }
    // Uniform in [0, 1), with 53 random bits.
    double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Uniform in 0 .. n-1 without modulo bias; 0 when n <= 0.
    std::int64_t Below(std::int64_t n);

private:
    std::uint64_t state_[4];
    bool fixedSeeds_ = false;
    std::uint64_t fixedSeed_ = 0;
};

} // namespace vanzo
