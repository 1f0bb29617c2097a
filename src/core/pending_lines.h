// Lines waiting to be added to a network by a reader. Adding a line touches
// the line that was attached last at each of its ends, which in a large
// network lies anywhere in memory; a reader collects a batch of lines and
// fetches those records ahead of adding the batch in its order, so the
// network is the same as with one AddLine per line read, only made faster.
#pragma once

#include "core/network.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

class PendingLines {
public:
    PendingLines(Session& s, net1& net) : s_(s), net_(net) { items_.reserve(BatchSize); }
    PendingLines(const PendingLines&) = delete;
    PendingLines& operator=(const PendingLines&) = delete;

    // As AddLine (session, network, from, to, mark, relation, value, isEdge,
    // label); the line is added by the next Flush at the latest.
    void Add(vint from, vint to, int mark, std::int32_t relation, double value, bool isEdge,
             std::string_view label = {}) {
        items_.push_back({from, to, relation, value, static_cast<std::int16_t>(mark), isEdge,
                          static_cast<std::uint32_t>(labels_.size()),
                          static_cast<std::uint32_t>(label.size())});
        labels_ += label;
        if (items_.size() == BatchSize)
            Flush();
    }
    // Adds every waiting line, in the order given.
    void Flush();

private:
    static constexpr std::size_t BatchSize = 512;
    struct Item {
        vint from, to;
        std::int32_t relation;
        double value;
        std::int16_t mark;
        bool isEdge;
        std::uint32_t labelAt, labelLength;
    };

    Session& s_;
    net1& net_;
    std::vector<Item> items_;
    std::string labels_;
};

} // namespace vanzo
