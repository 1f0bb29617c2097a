// The lines of a network laid out for a pass that visits every vertex ring
// and removes lines: each vertex's ring read as a list of its lines. The
// line records are read in the order of the ring of all lines (their
// allocation order, mostly), not by following the vertex rings one line
// after another, which on a large network waits for memory at every step.
#pragma once

#include "core/model/network.h"

#include <cstdint>
#include <vector>

namespace vanzo {

class RingTable {
public:
    explicit RingTable(net1& net);
    RingTable(const RingTable&) = delete;
    RingTable& operator=(const RingTable&) = delete;

    // v's lines in the order of its ring from the oldest (the line after the
    // entry) to the entry.
    const std::vector<lines*>& Ring(vint v);
    // Relinks v's ring, as Ring(v) last gave it, without the lines whose
    // mark is 0. Call it once every line at v has its final mark.
    void Relink(vint v);
    // Takes the lines whose mark is 0 out of the ring of all lines and frees
    // them; the kept lines get mark 1.
    void Finish();

private:
    net1& net_;
    // Per vertex (from start_[v]): its lines in the order of the ring of all
    // lines, with each one's successor in v's ring.
    std::vector<std::size_t> start_;
    std::vector<lines*> line_;
    std::vector<lines*> successor_;
    std::vector<lines*> ring_;
    std::vector<std::pair<const lines*, std::size_t>> byAddress_;
    vint ringOf_ = 0;
};

} // namespace vanzo
