// Sizes of the generated benchmark inputs, which the environment may change
// (VANZO_BENCH_VERTICES, VANZO_BENCH_ARCS) for quicker runs.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace vanzo {

inline std::int64_t BenchSizeFromEnv(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoll(text) : fallback;
}

} // namespace vanzo
