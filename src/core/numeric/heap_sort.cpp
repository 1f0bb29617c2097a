/*
 * Sorts numbers together with their former positions, and compares UTF-8 texts as their UTF-16
 * forms would compare. Both numeric sorts share one template, which resets the index and then runs
 * WirthHeapSort on pairs loaded from the two arrays; they differ just in the comparison they pass
 * in. The text comparison decodes both texts in step and decides at the first code point that
 * differs.
 */
#include "core/numeric/heap_sort.h"

#include "platform/utf8.h"

#include <cassert>
#include <cstddef>
#include <utility>

namespace vanzo {

namespace {

template <class Ahead>
void SortKeysWithIndex(std::vector<double>& keys, std::vector<vint>& index, vint n, Ahead ahead) {
    if (n <= 0)
        return;
    // Entry 0 is not used, so n = 3 needs vectors of at least 4 entries.
    assert(keys.size() > static_cast<std::size_t>(n) && index.size() > static_cast<std::size_t>(n));
    for (vint i = 1; i <= n; ++i)
        index[i] = i;
    using Pair = std::pair<double, vint>;
    WirthHeapSort(
        n,
        [&](vint i) {
            return Pair{keys[i], index[i]};
        },
        [&](vint i, const Pair& x) {
            keys[i] = x.first;
            index[i] = x.second;
        },
        [&](const Pair& x, const Pair& y) { return ahead(x.first, y.first); });
}

// The first UTF-16 code unit of a code point (its high surrogate above U+FFFF).
char32_t FirstUnit(char32_t cp) {
    // U+1F600 gives 0xD800 + (0xF600 >> 10) = 0xD83D, so it sorts before U+FF21 although its code
    // point is larger.
    return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp;
}

} // namespace

int CompareUtf16(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = DecodeUtf8(a, i);
        const char32_t cb = DecodeUtf8(b, j);
        if (ca == cb)
            continue;
        const char32_t ua = FirstUnit(ca);
        const char32_t ub = FirstUnit(cb);
        if (ua != ub)
            return ua < ub ? -1 : 1;
        return ca < cb ? -1 : 1; // both above U+FFFF: the code points decide
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

void HeapSortAscending(std::vector<double>& keys, std::vector<vint>& index, vint n) {
    SortKeysWithIndex(keys, index, n, [](double x, double y) { return x >= y; });
}

void HeapSortDescending(std::vector<double>& keys, std::vector<vint>& index, vint n) {
    SortKeysWithIndex(keys, index, n, [](double x, double y) { return x <= y; });
}

} // namespace vanzo
