// Uniform random integers from the run's generator.
#pragma once

#include "platform/random.h"

#include <concepts>

namespace vanzo {

// Uniform in 0 .. n-1, of the type of n (so a `vint` bound gives a `vint`);
// 0 when n <= 0.
template <std::signed_integral T> T RandomInt(Random& random, T n) {
    return static_cast<T>(random.Below(n));
}

} // namespace vanzo
