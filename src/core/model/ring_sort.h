// Rebuilding every vertex ring in a sorted order, in O(d log d) per vertex.
#pragma once

#include "core/model/network.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vanzo {

// Rebuilds the ring of every vertex v so that, read from the line after the
// entry, its lines come in the order of a stable sort by less(a, b, v) of
// the lines taken newest first (the later in the ring of all lines first),
// which is where inserting each line before the first not smaller one puts
// them. progress(percent) is called every 2,000,000 lines and at the end.
// count: the number of lines (0: counted here).
template <class Less, class Progress>
void SortEveryRing(net1& net, std::int64_t count, Less less, Progress progress) {
    if (net.l == nullptr)
        return;
    if (count == 0) {
        const lines* line = net.l;
        do {
            ++count;
            line = line->nextl;
        } while (line != net.l);
    }
    // Each vertex's lines in the order of the ring of all lines (oldest first).
    const std::size_t slots = net.vl.size();
    std::vector<std::size_t> start(slots + 1, 0);
    const lines* line = net.l->nextl;
    do {
        ++start[static_cast<std::size_t>(line->i)];
        if (line->j != line->i)
            ++start[static_cast<std::size_t>(line->j)];
        line = line->nextl;
    } while (line != net.l->nextl);
    std::size_t sum = 0;
    for (std::size_t v = 0; v <= slots; ++v) {
        const std::size_t c = start[v];
        start[v] = sum;
        sum += c;
    }
    std::vector<lines*> bucket(sum);
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    std::int64_t c = 0;
    lines* l = net.l->nextl;
    do {
        ++c;
        if (c % 2000000 == 0)
            progress(static_cast<double>(c) / static_cast<double>(count) * 100.0);
        bucket[fill[static_cast<std::size_t>(l->i)]++] = l;
        if (l->j != l->i)
            bucket[fill[static_cast<std::size_t>(l->j)]++] = l;
        l = l->nextl;
    } while (l != net.l->nextl);
    progress(100.0);

    for (vint v = 1; v <= net.dimen; ++v) {
        auto first =
            bucket.begin() + static_cast<std::ptrdiff_t>(start[static_cast<std::size_t>(v)]);
        auto last =
            bucket.begin() + static_cast<std::ptrdiff_t>(start[static_cast<std::size_t>(v) + 1]);
        if (first == last) {
            net.vl[static_cast<std::size_t>(v)] = nullptr;
            continue;
        }
        std::reverse(first, last);
        std::stable_sort(first, last,
                         [&less, v](const lines* a, const lines* b) { return less(a, b, v); });
        for (auto it = first; it + 1 != last; ++it)
            LinkAt(*it, v) = *(it + 1);
        LinkAt(*(last - 1), v) = *first;
        net.vl[static_cast<std::size_t>(v)] = *(last - 1);
    }
}

} // namespace vanzo
