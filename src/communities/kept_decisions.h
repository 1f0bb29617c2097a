// What deciding each vertex came down to at its last decision in standard
// label propagation with the random tie rule and without the own label.
// Scanned from the label met last back to the first, the labels before the
// one that finally holds the largest sum only draw the generator's reals
// whose outcome is lost; after it, each further label with that sum
// replaces the best when its real is above 0.5. While neither the vertex's
// own label nor a neighbour's has changed since, the vertex would meet the
// same labels in the same order with the same sums, so it can be decided
// again from what is kept here without reading its lines.
#pragma once

#include "core/model/network.h"
#include "platform/huge_pages.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vanzo {

struct MetLabel {
    vint label;
    double sum;
};

struct KeptDecision {
    static constexpr std::size_t Capacity = (32 - 16) / sizeof(vint);
    std::uint32_t lostDraws = 0;
    std::uint32_t count = 0;
    double sum = 0; // the largest sum
    vint label[Capacity];
};

class KeptDecisions {
public:
    explicit KeptDecisions(vint n)
        : known_(static_cast<std::size_t>(n) + 1, 0), kept_(known_.size()) {}

    // The decision kept for v, or nullptr when v must be read.
    const KeptDecision* Find(vint v) const {
        return known_[static_cast<std::size_t>(v)] != 0 ? &kept_[static_cast<std::size_t>(v)]
                                                        : nullptr;
    }
    // met: the labels in the order met, with their sums. Not kept when more
    // labels share the largest sum than a slot holds.
    void Keep(vint v, const std::vector<MetLabel>& met) {
        KeptDecision& kept = kept_[static_cast<std::size_t>(v)];
        std::uint32_t lost = 0;
        std::size_t count = met.empty() ? 0 : 1;
        if (!met.empty()) {
            kept.label[0] = met.back().label;
            kept.sum = met.back().sum;
        }
        for (std::size_t i = met.size(); i-- > 1;) {
            const MetLabel& m = met[i - 1];
            if (m.sum > kept.sum) {
                lost += static_cast<std::uint32_t>(count - 1);
                kept.label[0] = m.label;
                kept.sum = m.sum;
                count = 1;
            } else if (m.sum == kept.sum) {
                if (count < KeptDecision::Capacity)
                    kept.label[count] = m.label;
                ++count;
            }
        }
        if (count > KeptDecision::Capacity)
            return;
        kept.lostDraws = lost;
        kept.count = static_cast<std::uint32_t>(count);
        known_[static_cast<std::size_t>(v)] = 1;
    }
    bool Known(vint v) const { return known_[static_cast<std::size_t>(v)] != 0; }
    [[gnu::always_inline]] void Prefetch(vint v) const {
        __builtin_prefetch(&known_[static_cast<std::size_t>(v)]);
        __builtin_prefetch(&kept_[static_cast<std::size_t>(v)]);
    }
    void Forget(vint v) { known_[static_cast<std::size_t>(v)] = 0; }

private:
    struct alignas(32) Slot : KeptDecision {};
    std::vector<std::uint8_t, HugePageAllocator<std::uint8_t>> known_;
    std::vector<Slot, HugePageAllocator<Slot>> kept_;
};

} // namespace vanzo
