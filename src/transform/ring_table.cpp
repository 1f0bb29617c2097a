/*
 * Copies the vertex rings of a network into flat arrays, so that rings can be read and cut with
 * few jumps through memory. The constructor counts, lays out and fills the arrays; Ring lists one
 * vertex's lines, the caller marks them, Relink closes that ring around the lines marked 0, and
 * Finish does the same for the ring of all lines. Finish comes last, because it frees lines that
 * these arrays, and a vertex ring not yet relinked, still point to.
 */
#include "transform/ring_table.h"

#include "core/model/network_walks.h"

#include <algorithm>

namespace vanzo {

RingTable::RingTable(net1& net) : net_(net) {
    const std::size_t slots = net.vl.size();
    start_.assign(slots + 1, 0);
    if (net.l == nullptr)
        return;
    const lines* first = net.l->nextl;
    const lines* line = first;
    do {
        ++start_[static_cast<std::size_t>(line->i)];
        if (line->j != line->i)
            ++start_[static_cast<std::size_t>(line->j)];
        line = line->nextl;
    } while (line != first);
    std::size_t sum = 0;
    // Turns counts into start positions: counts 0, 2, 1 and the spare 0 become 0, 0, 2, 3, so
    // vertex 1 owns slots 0 and 1 and vertex 2 owns slot 2. The spare entry gives the last vertex
    // its end.
    for (std::size_t v = 0; v <= slots; ++v) {
        const std::size_t c = start_[v];
        start_[v] = sum;
        sum += c;
    }
    line_.resize(sum);
    successor_.resize(sum);
    std::vector<std::size_t> fill(start_.begin(), start_.end() - 1);
    lines* l = net.l->nextl;
    do {
        std::size_t& at = fill[static_cast<std::size_t>(l->i)];
        line_[at] = l;
        successor_[at++] = l->nexti;
        // A loop was counted once, so it gets one slot, with nexti as its successor; a second
        // would run into the next vertex's slots.
        if (l->j != l->i) {
            std::size_t& atJ = fill[static_cast<std::size_t>(l->j)];
            line_[atJ] = l;
            successor_[atJ++] = l->nextj;
        }
        l = l->nextl;
    } while (l != first);
}

// The returned list is one shared buffer, overwritten by the next call.
const std::vector<lines*>& RingTable::Ring(vint v) {
    ring_.clear();
    ringOf_ = v;
    lines* entry = net_.vl[static_cast<std::size_t>(v)];
    if (entry == nullptr)
        return ring_;
    const std::size_t first = start_[static_cast<std::size_t>(v)];
    const std::size_t last = start_[static_cast<std::size_t>(v) + 1];
    // A ring still in the order its lines were made, the usual case.
    bool inOrder = line_[last - 1] == entry && successor_[last - 1] == line_[first];
    for (std::size_t k = first; inOrder && k + 1 < last; ++k)
        inOrder = successor_[k] == line_[k + 1];
    if (inOrder) {
        ring_.assign(line_.begin() + static_cast<std::ptrdiff_t>(first),
                     line_.begin() + static_cast<std::ptrdiff_t>(last));
        return ring_;
    }
    // Otherwise the ring is followed through the successors.
    byAddress_.clear();
    for (std::size_t k = first; k < last; ++k)
        byAddress_.emplace_back(line_[k], k);
    std::sort(byAddress_.begin(), byAddress_.end());
    auto indexOf = [this](const lines* l) {
        return std::lower_bound(byAddress_.begin(), byAddress_.end(),
                                std::pair<const lines*, std::size_t>(l, 0))
            ->second;
    };
    // The entry's successor is the oldest line, so taking as many steps as v has slots ends on the
    // entry.
    std::size_t k = indexOf(successor_[indexOf(entry)]);
    for (std::size_t n = last - first; n > 0; --n) {
        ring_.push_back(line_[k]);
        k = indexOf(successor_[k]);
    }
    return ring_;
}

void RingTable::Relink(vint v) {
    if (ringOf_ != v)
        Ring(v);
    if (std::none_of(ring_.begin(), ring_.end(), [](const lines* l) { return l->k == 0; }))
        return;
    lines* firstKept = nullptr;
    lines* lastKept = nullptr;
    // With a, b, c in the ring and b marked 0, a links to c, c back to a, and c is the entry. A
    // single kept line links to itself; with none kept the entry becomes null.
    for (lines* l : ring_) {
        if (l->k == 0)
            continue;
        if (lastKept == nullptr)
            firstKept = l;
        else
            LinkAt(lastKept, v) = l;
        lastKept = l;
    }
    if (lastKept != nullptr)
        LinkAt(lastKept, v) = firstKept;
    net_.vl[static_cast<std::size_t>(v)] = lastKept;
}

void RingTable::Finish() {
    if (net_.l == nullptr)
        return;
    lines* const last = net_.l;
    lines* line = last->nextl;
    lines* firstKept = nullptr;
    lines* lastKept = nullptr;
    for (;;) {
        // Read before Free, after which the line must not be touched.
        lines* next = line->nextl;
        const bool atEnd = line == last;
        if (line->k == 0) {
            net_.arena.Free(line);
        } else {
            line->k = 1;
            if (lastKept == nullptr)
                firstKept = line;
            else
                lastKept->nextl = line;
            lastKept = line;
        }
        if (atEnd)
            break;
        line = next;
    }
    if (lastKept != nullptr)
        lastKept->nextl = firstKept;
    net_.l = lastKept;
}

} // namespace vanzo
