/*
 * Orders vertex numbers by label and lines by value through the shared heap sort, on arrays whose
 * entry 0 is unused. LinesArray flattens the ring of all lines into such an array and hands it to
 * HeapSortLines unless ring order is wanted. The ring links and line records stay as they were.
 */
#include "core/model/network_sorts.h"

#include "core/numeric/heap_sort.h"

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>

namespace vanzo {

void HeapSortByLabel(const net1& net, std::vector<vint>& index, vint n) {
    if (n <= 0)
        return;
    assert(index.size() > static_cast<std::size_t>(n));
    static const std::string empty;
    auto label = [&](vint v) -> const std::string& {
        // A vertex without a record, as when vd is empty in the large editions, sorts as if its
        // label were empty.
        if (v >= 1 && static_cast<std::size_t>(v) < net.vd.size() && net.vd[v] != nullptr)
            return net.vd[v]->id;
        return empty;
    };
    WirthHeapSort(
        n, [&](vint i) { return index[i]; }, [&](vint i, vint x) { index[i] = x; },
        [&](vint x, vint y) { return CompareUtf16(label(x), label(y)) >= 0; });
}

void HeapSortLines(std::vector<linesp>& lineArray, vint n, const std::function<void()>& progress) {
    if (n <= 0)
        return;
    assert(lineArray.size() > static_cast<std::size_t>(n));
    // The values are sorted with each line's position moved along, so that a
    // comparison reads no line record and the heap stays compact; the
    // comparisons and moves are those of sorting the lines.
    const auto size = static_cast<std::size_t>(n) + 1;
    std::vector<double> keys(size);
    std::vector<vint> at(size);
    for (vint i = 1; i <= n; ++i) {
        keys[static_cast<std::size_t>(i)] = lineArray[static_cast<std::size_t>(i)]->val;
        at[static_cast<std::size_t>(i)] = i;
    }
    WirthHeapSortAlong(
        keys, at, n, [](double x, double y) { return x <= y; },
        [&progress] {
            if (progress)
                progress();
        });
    keys = std::vector<double>();
    const std::vector<linesp> before(lineArray.begin(),
                                     lineArray.begin() + static_cast<std::ptrdiff_t>(size));
    for (vint i = 1; i <= n; ++i)
        lineArray[static_cast<std::size_t>(i)] =
            before[static_cast<std::size_t>(at[static_cast<std::size_t>(i)])];
}

std::vector<linesp> LinesArray(const net1& current, int mode, vint& count) {
    count = 0;
    std::vector<linesp> result(1, nullptr);
    if (current.l != nullptr) {
        // l is the line added last, so its successor is the oldest.
        linesp line = current.l->nextl;
        do {
            result.push_back(line);
            line = line->nextl;
        } while (line != current.l->nextl);
    }
    count = static_cast<vint>(result.size() - 1);
    if (mode != 0) {
        HeapSortLines(result, count);
        // Reverses the descending order, ties included: with count 5, entries 1 and 5, then 2 and
        // 4 swap, and 3 stays.
        if (mode == 1)
            for (vint k = 1; k <= count / 2; ++k)
                std::swap(result[k], result[count + 1 - k]);
    }
    return result;
}

} // namespace vanzo
