/*
 * Tests that the heap sorts agree with one another down to the order of equal keys. Heap sort is
 * not stable, so that order depends on which comparisons are made; random keys with many ties are
 * therefore sorted by separate routes and the original positions compared, not just the keys.
 * Entries count from 1 and slot 0 takes no part. Fixed generator seeds make every run use the same
 * keys. Smaller tests cover label order and the sorted list of a network's lines.
 */
#include "core/model/network_sorts.h"
#include "core/numeric/heap_sort.h"

#include "core/frame/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace vanzo {
namespace {

// An independent transcription of the sort as written out step by step, on
// parallel arrays of keys and positions.
void ReferenceHeapSort(std::vector<double>& a, std::vector<vint>& idx, vint n, bool ascending) {
    // True on ties as well, which settles how equal keys are arranged: a right child equal to the
    // left one is taken, and an entry equal to the chosen child stops sinking. A strict comparison
    // could order ties differently.
    auto ahead = [&](double x, double y) { return ascending ? x >= y : x <= y; };
    for (vint i = 1; i <= n; ++i)
        idx[i] = i;
    // n / 2 is the last entry with a child, so l starts just past it. With n of 0 or 1 the loop
    // does not run and the identity index stands.
    vint l = n / 2 + 1, r = n;
    while (r > 1) {
        double x;
        vint xi;
        if (l > 1) {
            // While l is above 1 the heap is still being built, from the last parent down to the
            // root.
            l = l - 1;
            x = a[l];
            xi = idx[l];
        } else {
            // The root is the final entry for position r. The last entry gives up its place and
            // sinks from the top of the heap, now one shorter.
            x = a[r];
            xi = idx[r];
            a[r] = a[1];
            idx[r] = idx[1];
            r = r - 1;
        }
        vint i = l;
        bool done = false;
        while (!done && 2 * i <= r) {
            vint j = 2 * i;
            if (j < r && ahead(a[j + 1], a[j]))
                j = j + 1;
            if (ahead(x, a[j])) {
                done = true;
            } else {
                a[i] = a[j];
                idx[i] = idx[j];
                i = j;
            }
        }
        a[i] = x;
        idx[i] = xi;
    }
}

TEST(HeapSort, TwoKeys) {
    std::vector<double> keys{0, 2.0, 1.0};
    std::vector<vint> index(3);
    HeapSortAscending(keys, index, 2);
    // The index holds old positions: the smallest key, 1.0, came from entry 2.
    EXPECT_EQ(index, (std::vector<vint>{0, 2, 1}));
    EXPECT_EQ(keys, (std::vector<double>{0, 1.0, 2.0}));
}

TEST(HeapSort, TiesAgainstReference) {
    std::mt19937 gen(11);
    for (int round = 0; round < 200; ++round) {
        // n runs from 0 to 39, so the empty sort is covered too.
        const vint n = static_cast<vint>(gen() % 40);
        std::vector<double> keys(n + 1);
        for (vint i = 1; i <= n; ++i)
            keys[i] = static_cast<double>(gen() % 4); // many ties
        for (bool ascending : {true, false}) {
            auto a = keys, b = keys;
            std::vector<vint> ia(n + 1), ib(n + 1);
            (ascending ? HeapSortAscending : HeapSortDescending)(a, ia, n);
            ReferenceHeapSort(b, ib, n, ascending);
            EXPECT_EQ(ia, ib) << round;
            EXPECT_EQ(a, b);
            // Slot 0 is left out in both directions; a descending array read from its end must be
            // ascending.
            EXPECT_TRUE(ascending ? std::is_sorted(a.begin() + 1, a.end())
                                  : std::is_sorted(a.rbegin(), a.rend() - 1));
        }
    }
}

// The array form and the form with a side array keep the order of equal
// keys of the general one, also with NaN among the keys; the larger rounds
// reach the levels the side-array form fetches ahead.
TEST(HeapSort, ArrayFormsAgainstGeneralForm) {
    std::mt19937 gen(21);
    using Entry = std::pair<double, vint>;
    for (int round = 0; round < 300; ++round) {
        const vint n = static_cast<vint>(gen() % (round < 250 ? 60 : 5000));
        std::vector<Entry> a(static_cast<std::size_t>(n) + 1);
        // In every seventh round about one key in nine is NaN. Ordered comparisons with NaN are
        // false, so the result then hangs on the exact sequence of comparisons.
        for (vint i = 1; i <= n; ++i)
            a[i] = {round % 7 == 0 && gen() % 9 == 0 ? std::nan("")
                                                     : static_cast<double>(gen() % 5),
                    i};
        auto b = a;
        std::vector<double> keys(a.size());
        std::vector<vint> along(a.size());
        for (vint i = 1; i <= n; ++i) {
            keys[i] = a[i].first;
            along[i] = i;
        }
        auto ahead = [](const Entry& x, const Entry& y) { return x.first <= y.first; };
        // Stopped once the entries from settled on are in place: those
        // entries are the whole sort's.
        auto part = a;
        // From 1, the whole sort, to n + 1, where no entry is promised.
        const vint settled = 1 + static_cast<vint>(gen() % (static_cast<unsigned>(n) + 1));
        WirthHeapSortArray(part, n, ahead, NoProgress{}, settled);
        WirthHeapSortArray(a, n, ahead);
        WirthHeapSort(
            n, [&](vint i) { return b[i]; }, [&](vint i, const Entry& x) { b[i] = x; }, ahead);
        WirthHeapSortAlong(keys, along, n, [](double x, double y) { return x <= y; });
        for (vint i = 1; i <= n; ++i) {
            // Positions are compared, since equal keys would hide a different order and NaN is not
            // equal to itself.
            ASSERT_EQ(a[i].second, b[i].second) << "round " << round << " entry " << i;
            ASSERT_EQ(along[i], b[i].second) << "round " << round << " entry " << i;
            if (i >= settled) {
                ASSERT_EQ(part[i].second, b[i].second) << "round " << round << " entry " << i;
            }
            ASSERT_EQ(std::isnan(keys[i]), std::isnan(b[i].first));
        }
    }
}

TEST(HeapSort, LabelsByUtf16Units) {
    EXPECT_LT(CompareUtf16("a", "b"), 0);
    EXPECT_LT(CompareUtf16("ab", "abc"), 0);
    EXPECT_EQ(CompareUtf16("x", "x"), 0);
    // U+1F600 is a surrogate pair in UTF-16 and sorts before U+FFFD there,
    // though its code point is larger.
    EXPECT_LT(CompareUtf16("\xF0\x9F\x98\x80", "\xEF\xBF\xBD"), 0);
    EXPECT_GT(CompareUtf16("\xC3\xA9", "z"), 0);

    Session s;
    NewCurrentNetwork(s, 4, 0);
    net1& net = *s.CurrentNetwork;
    net.vd[1]->id = "d";
    net.vd[2]->id = "b";
    net.vd[3]->id = "c";
    net.vd[4]->id = "a";
    std::vector<vint> index{0, 1, 2, 3, 4};
    HeapSortByLabel(net, index, 4);
    // The result lists vertex numbers in label order: vertex 4 has "a", so it comes first.
    EXPECT_EQ(index, (std::vector<vint>{0, 4, 2, 3, 1}));
}

TEST(HeapSort, LinesArrayModes) {
    Session s;
    NewCurrentNetwork(s, 3, 0);
    net1& net = *s.CurrentNetwork;
    linesp a = AddLine(net, 1, 2, 1, 1, 2.0, false);
    linesp b = AddLine(net, 2, 3, 1, 1, 1.0, false);
    linesp c = AddLine(net, 1, 3, 1, 1, 3.0, false);
    vint count = -1;
    // Mode 0 keeps the order of adding, 1 sorts by rising value and 2 by falling value.
    EXPECT_EQ(LinesArray(net, 0, count), (std::vector<linesp>{nullptr, a, b, c}));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(LinesArray(net, 1, count), (std::vector<linesp>{nullptr, b, a, c}));
    EXPECT_EQ(LinesArray(net, 2, count), (std::vector<linesp>{nullptr, c, a, b}));
    Session empty;
    NewCurrentNetwork(empty, 2, 0);
    // A network without lines still gives the unused slot 0, hence size 1.
    EXPECT_EQ(LinesArray(*empty.CurrentNetwork, 1, count).size(), 1u);
    EXPECT_EQ(count, 0);
}

// Lines sorted by value keep the order of equal values that the general
// sort gives on the lines with their values beside them.
TEST(HeapSort, LinesKeepTheGeneralFormsOrderOfTies) {
    std::mt19937 gen(5);
    for (vint n : {1, 2, 7, 40, 3000}) {
        Session s;
        NewCurrentNetwork(s, 50, 0);
        net1& net = *s.CurrentNetwork;
        for (vint k = 0; k < n; ++k)
            AddLine(net, static_cast<vint>(gen() % 50 + 1), static_cast<vint>(gen() % 50 + 1), 1, 1,
                    static_cast<double>(gen() % 3), false);
        vint count = 0;
        std::vector<linesp> sorted = LinesArray(net, 0, count);
        struct Keyed {
            double val;
            linesp line;
        };
        // Filled before HeapSortLines reorders sorted in place, so both sorts start from the same
        // order.
        std::vector<Keyed> general(sorted.size());
        for (vint i = 1; i <= count; ++i)
            general[i] = {sorted[i]->val, sorted[i]};
        WirthHeapSort(
            count, [&](vint i) { return general[i]; },
            [&](vint i, const Keyed& x) { general[i] = x; },
            [](const Keyed& x, const Keyed& y) { return x.val <= y.val; });
        HeapSortLines(sorted, count);
        for (vint i = 1; i <= count; ++i)
            ASSERT_EQ(sorted[i], general[i].line) << "n " << n << " entry " << i;
    }
}

} // namespace
} // namespace vanzo
