// The heap sort of the program (Wirth's form) and the sorts built on it
// (a network's vertices and lines: core/model/network_sorts.h). The
// order of equal keys is whatever this procedure gives; results with ties are
// reproduced only by exactly these comparisons, so no other sort replaces it.
// Arrays are 1-based: entries 1..n of a vector of at least n + 1 entries.
#pragma once

#include "core/base/edition.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vanzo {

// Does nothing: the default progress hook of the sort.
struct NoProgress {
    void operator()() const {}
};

// Sorts elements 1..n. load(i) gives element i, store(i, x) sets it;
// ahead(x, y) is true when x is "ahead or equal" of y (x >= y gives an
// ascending order). progress() is called after every 2^20 steps.
template <class Load, class Store, class Ahead, class Progress = NoProgress>
void WirthHeapSort(vint n, Load load, Store store, Ahead ahead, Progress progress = {}) {
    vint l = n / 2 + 1;
    vint r = n;
    std::int64_t steps = 0;
    while (r > 1) {
        if ((++steps & 0xFFFFF) == 0)
            progress();
        auto x = load(l > 1 ? l - 1 : r);
        if (l > 1) {
            --l;
        } else {
            store(r, load(1));
            --r;
        }
        vint i = l;
        for (vint j = 2 * i; j <= r; j = 2 * i) {
            if (j < r && ahead(load(j + 1), load(j)))
                ++j;
            if (ahead(x, load(j)))
                break;
            store(i, load(j));
            i = j;
        }
        store(i, x);
    }
}

// WirthHeapSort on the entries 1..n of a contiguous array: the same
// comparisons and moves, so the same order of equal keys. Each level fetches
// the memory of the level after next ahead, so that it is on its way while
// this one is compared.
// With settled > 1 it stops once the entries settled..n are in place (the
// first n + 1 - settled the sort moves to the end): those are the entries
// the whole sort leaves there, and the others are left unsorted.
template <class T, class Ahead, class Progress = NoProgress>
void WirthHeapSortArray(std::vector<T>& a, vint n, Ahead ahead, Progress progress = {},
                        vint settled = 1) {
    T* const e = a.data();
    vint l = n / 2 + 1;
    vint r = n;
    std::int64_t steps = 0;
    while (r > 1 && (l > 1 || r >= settled)) {
        if ((++steps & 0xFFFFF) == 0)
            progress();
        const T x = e[l > 1 ? l - 1 : r];
        if (l > 1) {
            --l;
        } else {
            e[r] = e[1];
            --r;
        }
        vint i = l;
        for (vint j = 2 * i; j <= r; j = 2 * i) {
            if (4 * j <= r) {
                __builtin_prefetch(e + 4 * j);
                __builtin_prefetch(e + 4 * j + 7);
            }
            if (j < r && ahead(e[j + 1], e[j]))
                ++j;
            if (ahead(x, e[j]))
                break;
            e[i] = e[j];
            i = j;
        }
        e[i] = x;
    }
}

// WirthHeapSortArray on keys 1..n with along[i] moved wherever keys[i]
// goes: the same comparisons and moves, so the same order of equal keys.
// The comparisons read the compact key array only; each level fetches the
// keys and entries four levels further down ahead, and picks the sibling to
// follow without a branch.
template <class K, class T, class Ahead, class Progress = NoProgress>
void WirthHeapSortAlong(std::vector<K>& keys, std::vector<T>& along, vint n, Ahead ahead,
                        Progress progress = {}) {
    K* const k = keys.data();
    T* const a = along.data();
    vint l = n / 2 + 1;
    vint r = n;
    std::int64_t steps = 0;
    while (r > 1) {
        if ((++steps & 0xFFFFF) == 0)
            progress();
        const vint from = l > 1 ? l - 1 : r;
        const K x = k[from];
        const T y = a[from];
        if (l > 1) {
            --l;
        } else {
            k[r] = k[1];
            a[r] = a[1];
            --r;
        }
        vint i = l;
        for (vint j = 2 * i; j <= r; j = 2 * i) {
            if (i <= r / 16) {
                for (std::size_t byte = 0; byte < 16 * sizeof(K); byte += 64)
                    __builtin_prefetch(reinterpret_cast<const char*>(k + 16 * i) + byte);
                for (std::size_t byte = 0; byte < 16 * sizeof(T); byte += 64)
                    __builtin_prefetch(reinterpret_cast<const char*>(a + 16 * i) + byte);
            }
            j += static_cast<vint>(j < r && ahead(k[j + 1], k[j]));
            if (ahead(x, k[j]))
                break;
            k[i] = k[j];
            a[i] = a[j];
            i = j;
        }
        k[i] = x;
        a[i] = y;
    }
}

// index[i] := i, then the keys sorted ascending with the index entries moved
// along: index[k] is the former position of the k-th smallest key.
void HeapSortAscending(std::vector<double>& keys, std::vector<vint>& index, vint n);
void HeapSortDescending(std::vector<double>& keys, std::vector<vint>& index, vint n);
// Compares two UTF-8 texts in the order of their UTF-16 code units.
int CompareUtf16(std::string_view a, std::string_view b);

} // namespace vanzo
