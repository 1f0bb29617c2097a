/*
 * Keeps the bits of each distinct value once, in order of arrival, beside a hash table of their
 * numbers. Number probes the table and calls Add at the first free slot. Ranks then sorts the
 * numbers by value.
 */
#include "core/numeric/distinct_values.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vanzo {

DistinctValues::DistinctValues(std::size_t most) : most_(most), at_(64, 0), mask_(63) {}

bool DistinctValues::Add(double x, std::size_t k, std::uint32_t& number) {
    if (std::isnan(x) || bits_.size() >= most_)
        return false;
    bits_.push_back(std::bit_cast<std::uint64_t>(x == 0 ? 0.0 : x));
    at_[k] = static_cast<std::uint32_t>(bits_.size());
    number = static_cast<std::uint32_t>(bits_.size() - 1);
    // At most half the slots stay filled, so a probe always meets a free one: the 33rd value, 66
    // against 64, takes the table to 128 slots.
    if (2 * bits_.size() > at_.size()) {
        // Twice the slots, refilled.
        at_.assign(2 * at_.size(), 0);
        mask_ = at_.size() - 1;
        for (std::size_t n = 0; n < bits_.size(); ++n) {
            std::size_t slot = Slot(bits_[n]);
            while (at_[slot] != 0)
                slot = (slot + 1) & mask_;
            at_[slot] = static_cast<std::uint32_t>(n + 1);
        }
    }
    return true;
}

std::vector<std::uint32_t> DistinctValues::Ranks() const {
    std::vector<std::uint32_t> byValue(bits_.size());
    std::iota(byValue.begin(), byValue.end(), 0u);
    std::sort(byValue.begin(), byValue.end(), [this](std::uint32_t a, std::uint32_t b) {
        return std::bit_cast<double>(bits_[a]) < std::bit_cast<double>(bits_[b]);
    });
    // Inverts the sorted order: values 5, 9, 2 sort as numbers 2, 0, 1, which gives the ranks 1,
    // 2, 0.
    std::vector<std::uint32_t> rank(bits_.size());
    for (std::size_t r = 0; r < byValue.size(); ++r)
        rank[byValue[r]] = static_cast<std::uint32_t>(r);
    return rank;
}

} // namespace vanzo
