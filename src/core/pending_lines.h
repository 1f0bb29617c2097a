// Lines on their way from a reader into a network. Adding a line touches the
// line that was attached last at each of its ends, which in a large network
// lies anywhere in memory. The reader hands each line here as soon as it is
// read; its ring entries are fetched while the next lines are read, and the
// line is added a few lines later, in the order given. The network is the
// same as with one AddLine per line read, made faster.
#pragma once

#include "core/network.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vanzo {

class PendingLines {
public:
    PendingLines(Session& s, net1& net) : s_(s), net_(net) {}
    PendingLines(const PendingLines&) = delete;
    PendingLines& operator=(const PendingLines&) = delete;

    // As AddLine (session, network, from, to, mark, relation, value, isEdge,
    // label); the line is added by the next Flush at the latest.
    void Add(vint from, vint to, int mark, std::int32_t relation, double value, bool isEdge,
             std::string_view label = {});
    // Adds every waiting line, in the order given.
    void Flush();

private:
    // Lines fetch their ring entries FetchDistance lines after they came and
    // are added AddDistance lines after they came.
    static constexpr std::size_t FetchDistance = 16;
    static constexpr std::size_t AddDistance = 48;
    static constexpr std::size_t Slots = 64; // a power of two above AddDistance
    struct Item {
        vint from, to;
        std::int32_t relation;
        double value;
        std::int16_t mark;
        bool isEdge;
        std::string label;
    };
    void AddItem(Item& item);

    Session& s_;
    net1& net_;
    std::array<Item, Slots> items_{};
    std::uint64_t added_ = 0; // lines given to Add
    std::uint64_t done_ = 0;  // lines added to the network
};

} // namespace vanzo
