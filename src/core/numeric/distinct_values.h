// The distinct values of a sequence numbered as they come, and the rank of
// each in increasing order: lets a sort compare small whole numbers in
// place of the values, with exactly the outcomes of comparing the values.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vanzo {

class DistinctValues {
public:
    // At most `most` distinct values are numbered.
    explicit DistinctValues(std::size_t most);
    // The number of x: 0, 1, ... in the order the distinct values are first
    // seen; 0 and -0 are one value. False, numbering nothing, when x is NaN
    // (it equals nothing) or would be value number most + 1.
    bool Number(double x, std::uint32_t& number) {
        const auto bits = std::bit_cast<std::uint64_t>(x == 0 ? 0.0 : x);
        std::size_t k = Slot(bits);
        for (;; k = (k + 1) & mask_) {
            if (at_[k] == 0)
                return Add(x, k, number);
            if (bits_[at_[k] - 1] == bits) {
                number = at_[k] - 1;
                return true;
            }
        }
    }
    std::size_t Count() const { return bits_.size(); }
    // The rank of each number: 0 for the lowest value, 1 for the next...
    std::vector<std::uint32_t> Ranks() const;

private:
    std::size_t Slot(std::uint64_t bits) const {
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 32) & mask_;
    }
    // Numbers x, new, at free slot k.
    bool Add(double x, std::size_t k, std::uint32_t& number);
    std::size_t most_;
    std::vector<std::uint64_t> bits_; // the values' bits, by number
    std::vector<std::uint32_t> at_;   // open addressing: number + 1, 0 when free
    std::size_t mask_;
};

} // namespace vanzo
