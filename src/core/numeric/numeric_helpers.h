// Small numeric helpers shared by several subsystems. The integer forms are
// templates so that 32-bit values and `vint` of every edition mix freely.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace vanzo {

template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> MinOfInts(A a, B b) {
    return std::min<std::common_type_t<A, B>>(a, b);
}
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> MaxOfInts(A a, B b) {
    return std::max<std::common_type_t<A, B>>(a, b);
}
constexpr double MinOfReals(double a, double b) {
    return std::min(a, b);
}
constexpr double MaxOfReals(double a, double b) {
    return std::max(a, b);
}

// Swaps a and b when a is the larger, so that a <= b afterwards.
template <std::signed_integral T> constexpr void OrderInts(T& a, T& b) {
    if (a > b) {
        std::swap(a, b);
    }
}
constexpr void OrderReals(double& a, double& b) {
    if (a > b) {
        std::swap(a, b);
    }
}

template <std::signed_integral T> constexpr void SwapInts(T& a, T& b) {
    std::swap(a, b);
}
constexpr void SwapReals(double& a, double& b) {
    std::swap(a, b);
}
constexpr void SwapBytes(std::uint8_t& a, std::uint8_t& b) {
    std::swap(a, b);
}

// 1 when x > 0, else -1 (also for 0).
constexpr int SignOf(double x) {
    return x > 0 ? 1 : -1;
}

// The greatest common divisor by Euclid's rule, as a non-negative number.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> Gcd(A a0, B b0) {
    using T = std::common_type_t<A, B>;
    using U = std::make_unsigned_t<T>;
    T a = a0;
    T b = b0;
    while (b != 0) {
        // a % -1 is 0, written out because the lowest value % -1 overflows.
        const T r = b == -1 ? T{0} : static_cast<T>(a % b);
        a = b;
        b = r;
    }
    // Negated in unsigned arithmetic: the lowest value stays itself instead
    // of overflowing.
    return a < 0 ? static_cast<T>(U{0} - static_cast<U>(a)) : a;
}

// The 1-based index of cell (row a, column b) in rows of length c laid end
// to end. 64 bits, as n * n cells exceed 32 bits for large n.
constexpr std::int64_t CellIndex(std::int64_t a, std::int64_t b, std::int64_t c) {
    return b + c * (a - 1);
}

// The growth of a cluster's squared weight a^2 when weight b joins: 2ab + b^2.
constexpr double GetSquareIncrease(double a, double b) {
    return 2 * a * b + b * b;
}
// The loss of a cluster's squared weight a^2 when weight b leaves: 2ab - b^2.
constexpr double GetSquareDecrease(double a, double b) {
    return 2 * a * b - b * b;
}
// The growth of the number of ordered vertex pairs a(a-1) of a cluster of a
// vertices when b vertices join: 2ab + b^2 - b.
constexpr double GetPairCountIncrease(double a, double b) {
    return 2 * a * b + b * b - b;
}
// The loss of that number when b vertices leave: 2ab - b^2 - b.
constexpr double GetPairCountDecrease(double a, double b) {
    return 2 * a * b - b * b - b;
}

} // namespace vanzo
