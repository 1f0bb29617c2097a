/*
 * Renumbers, orders and shuffles 1-based arrays in which entry i belongs to vertex i. Renumbering
 * by first appearance goes through ClusterNumbering, which scans the source once before handing
 * out numbers. The random partitions start from RandomPermutation, which writes the identity and
 * has Shuffle swap it, and then cut the shuffled order into clusters. Array sizes are checked by
 * asserts alone, so the caller must supply the n + 1 entries.
 */
#include "core/model/partition_arrays.h"

#include "core/numeric/heap_sort.h"
#include "platform/random.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace vanzo {

namespace {

// Strictly greater, because entry n is used as well as the idle entry 0: n = 5 needs a size of 6.
// The attribute covers builds in which the asserts, and so the calls, disappear.
[[maybe_unused]] bool Fits(const IntArray& a, vint n) {
    return n <= 0 || a.size() > static_cast<std::size_t>(n);
}

// Numbers clusters by first appearance. A dense table serves when the
// numbers are small; otherwise (huge or negative numbers) a map gives the
// same numbering without a table as large as the largest number.
class ClusterNumbering {
public:
    ClusterNumbering(const IntArray& source, vint n, bool zeroIsCluster) {
        vint m = 0;
        bool negative = false;
        for (vint i = 1; i <= n; ++i) {
            const vint v = source[i];
            if (v > 0 && v < MissingValue)
                m = std::max(m, v);
            negative = negative || v < 0;
        }
        // A negative value would index before the table, so one is enough to choose the map. With
        // n = 10 the table serves up to a largest number of 65546. Missing values are left out of
        // m and so have no slot in the table.
        dense_ = !negative && m <= n + 65536;
        if (dense_)
            table_.assign(static_cast<std::size_t>(m) + 1, 0);
        (void)zeroIsCluster;
    }

    vint Number(vint value) {
        // A slot of 0 means not seen yet, which works because numbers start at 1: the values 7, 3,
        // 7 get 1, 2, 1. With the table, value must lie in 0..m; RenumberClusters ensures this by
        // copying missing values itself.
        vint& slot = dense_ ? table_[static_cast<std::size_t>(value)] : map_[value];
        if (slot == 0)
            slot = next_++;
        return slot;
    }
    vint Next() const { return next_; }

private:
    bool dense_ = true;
    std::vector<vint> table_;
    std::unordered_map<vint, vint> map_;
    vint next_ = 1;
};

} // namespace

void ZeroInts(IntArray& a, vint n) {
    assert(Fits(a, n));
    for (vint i = 1; i <= n; ++i)
        a[i] = 0;
}

void CopyInts(const IntArray& source, IntArray& target, vint n) {
    assert(Fits(source, n) && Fits(target, n));
    for (vint i = 1; i <= n; ++i)
        target[i] = source[i];
}

void CopyClusterValues(const IntArray& source, IntArray& target, vint n) {
    CopyInts(source, target, n);
}

bool IntArraysDiffer(const IntArray& a, const IntArray& b, vint n) {
    assert(Fits(a, n) && Fits(b, n));
    for (vint i = 1; i <= n; ++i)
        if (a[i] != b[i])
            return true;
    return false;
}

void FillMissing(IntArray& a, vint n) {
    assert(Fits(a, n));
    for (vint i = 1; i <= n; ++i)
        a[i] = MissingValue;
}

// source and target must be different arrays: in place, 1, 2, 3 would become 3, 2, 3, since the
// first entry is overwritten before it is read.
void ReverseOrder(const IntArray& source, IntArray& target, vint n) {
    assert(Fits(source, n) && Fits(target, n));
    for (vint i = 1; i <= n; ++i)
        target[i] = source[n - i + 1];
}

// For p = 3, 1, 2 this gives q = 2, 3, 1. q must not be p itself, as writes land on entries still
// to be read, and the q entries that no p[i] names keep their old values.
void InversePermutation(const IntArray& p, IntArray& q, vint n) {
    assert(Fits(p, n) && Fits(q, n));
    for (vint i = 1; i <= n; ++i)
        if (p[i] >= 1 && p[i] <= n)
            q[p[i]] = i;
}

bool IsPermutation(const IntArray& values, vint n) {
    assert(Fits(values, n));
    // n values within 1..n without a repeat must cover the whole range, so no final check for gaps
    // is needed. An n of 0 or less counts as a permutation.
    std::vector<bool> seen(static_cast<std::size_t>(std::max<vint>(n, 0)) + 1, false);
    for (vint i = 1; i <= n; ++i) {
        const vint v = values[i];
        if (v < 1 || v > n || seen[v])
            return false;
        seen[v] = true;
    }
    return true;
}

vint CountPermutationCycles(const IntArray& p, IntArray& cycle, vint n) {
    assert(Fits(p, n) && Fits(cycle, n));
    vint count = 0;
    if (n >= 1 && IsPermutation(p, n)) {
        ZeroInts(cycle, n);
        cycle[1] = 1;
        count = 1;
        vint a = 1;
        vint i = 2;
        // a follows the current cycle while every vertex below i is already numbered, so the loop
        // ends with all of them done. Reaching a numbered vertex closes the cycle, and i moves on
        // to the next start. For p = 2, 1, 3 vertices 1 and 2 get cycle 1, vertex 3 gets cycle 2,
        // and the result is 2. The check for a permutation keeps p[a] within range.
        while (i <= n) {
            a = p[a];
            if (cycle[a] == 0) {
                cycle[a] = count;
                if (a == i)
                    ++i;
            } else {
                while (i <= n && cycle[i] != 0)
                    ++i;
                if (i <= n) {
                    ++count;
                    cycle[i] = count;
                    a = i;
                }
            }
        }
    } else {
        ZeroInts(cycle, n);
    }
    return count;
}

double DotProduct(const RealArray& a, const RealArray& b, vint n) {
    double sum = 0;
    for (vint i = 1; i <= n; ++i)
        sum += a[i] * b[i];
    return sum;
}

void RecodeSelected(const IntArray& source, IntArray& target, vint n,
                    const std::function<bool(vint)>& inSelection, vint newValue) {
    assert(Fits(source, n) && Fits(target, n));
    for (vint i = 1; i <= n; ++i)
        target[i] = inSelection(source[i]) ? newValue : source[i];
}

vint RenumberClusters(const IntArray& source, IntArray& target, vint n, bool zeroIsCluster) {
    assert(Fits(source, n) && Fits(target, n));
    ClusterNumbering numbering(source, n, zeroIsCluster);
    // Each entry is read before it is written and the numbering has finished its scan, so source
    // and target may be the same array. Without zeroIsCluster, 5, 0, 5, 2 becomes 1, 0, 1, 2 and
    // the result is 3.
    for (vint i = 1; i <= n; ++i) {
        const vint v = source[i];
        if (v >= MissingValue)
            target[i] = v;
        else if (v == 0 && !zeroIsCluster)
            target[i] = 0;
        else
            target[i] = numbering.Number(v);
    }
    return numbering.Next();
}

vint RenumberClustersPlain(const IntArray& source, IntArray& target, vint n) {
    return RenumberClusters(source, target, n, false);
}

void RenumberAndNumberZeros(const IntArray& source, IntArray& target, vint n, vint& highest,
                            vint& countWithoutZeros) {
    vint next = RenumberClusters(source, target, n, false);
    countWithoutZeros = next - 1;
    // Each zero becomes a cluster of its own: 4, 0, 4, 0 turns into 1, 2, 1, 3, with
    // countWithoutZeros 1 and highest 3.
    for (vint i = 1; i <= n; ++i)
        if (target[i] == 0)
            target[i] = next++;
    highest = next - 1;
}

bool RenumberBySize(const IntArray& source, IntArray& target, vint n) {
    assert(Fits(source, n) && Fits(target, n));
    vint m = 0;
    for (vint i = 1; i <= n; ++i)
        if (source[i] < MissingValue)
            m = std::max(m, source[i]);
    // Tested before the tables are allocated and before target is written.
    if (m > std::max(n, MaxClusterTable))
        return false;
    RealArray size(static_cast<std::size_t>(m) + 1, 0.0);
    for (vint i = 1; i <= n; ++i)
        if (source[i] >= 1 && source[i] <= m)
            size[source[i]] += 1;
    IntArray index(static_cast<std::size_t>(m) + 1, 0);
    HeapSortDescending(size, index, m);
    IntArray rank(static_cast<std::size_t>(m) + 1, 0);
    // Inverts index, turning "the k-th largest cluster is c" into "cluster c has rank k". Sizes 1,
    // 2, 3 for clusters 1, 2, 3 give them the ranks 3, 2, 1. Unused numbers have size 0 and rank
    // behind the used ones.
    for (vint k = 1; k <= m; ++k)
        rank[index[k]] = k;
    for (vint i = 1; i <= n; ++i) {
        const vint v = source[i];
        target[i] = v >= 1 && v <= m ? rank[v] : v;
    }
    return true;
}

void GroupsFromOrder(const IntArray& order, IntArray& partition, vint n, vint k) {
    if (k <= 0)
        return;
    assert(Fits(order, n));
    // The first n % k groups take one vertex more: n = 10 and k = 3 give sizes 4, 3, 3.
    const vint base = n / k;
    const vint extra = n % k;
    vint position = 1;
    for (vint group = 1; group <= k; ++group) {
        const vint size = base + (group <= extra ? 1 : 0);
        for (vint c = 0; c < size; ++c, ++position)
            partition[order[position]] = group;
    }
}

void OrderByCluster(const IntArray& values, IntArray& order, vint n) {
    if (n <= 0)
        return;
    assert(Fits(values, n) && Fits(order, n));
    // The key is the pair (cluster, vertex): exact for every value, where a
    // real key cluster + v / (n + 1) loses the vertex part for large values.
    // Every key is distinct, so any correct sort gives this one order.
    for (vint i = 1; i <= n; ++i)
        order[i] = i;
    std::sort(order.begin() + 1, order.begin() + n + 1, [&values](vint a, vint b) {
        return values[a] != values[b] ? values[a] < values[b] : a < b;
    });
}

void Shuffle(Random& random, IntArray& p, vint n) {
    assert(Fits(p, n));
    const auto draw = [&](vint i) {
        const vint other =
            static_cast<vint>(std::trunc(static_cast<double>(i) * random.NextDouble())) + 1;
        return std::min(other, i); // guards the rounding of i * r for huge i
    };
    // The partners are drawn a few places ahead, in the same order, so that
    // the far end of each swap is fetched before it is needed.
    constexpr vint Ahead = 8;
    vint partner[Ahead];
    // Fills the window with the partners of n, n - 1 and so on, stopping at 2, the last position
    // that is swapped.
    for (vint k = 0; k < Ahead && n - k >= 2; ++k) {
        partner[k] = draw(n - k);
        __builtin_prefetch(&p[partner[k]]);
    }
    // Slot k holds the partner of i and, once read, is refilled with that of i - 8, which is
    // needed when k comes round again. For n = 10, slot 0 serves position 10 and then position 2.
    // The draws still run from n down to 2, so the result for a given generator state does not
    // depend on Ahead.
    for (vint i = n, k = 0; i >= 2; --i, k = (k + 1) % Ahead) {
        const vint other = partner[k];
        if (i - Ahead >= 2) {
            partner[k] = draw(i - Ahead);
            __builtin_prefetch(&p[partner[k]]);
        }
        std::swap(p[i], p[other]);
    }
}

void RandomPermutation(Random& random, IntArray& p, vint n) {
    assert(Fits(p, n));
    for (vint i = 1; i <= n; ++i)
        p[i] = i;
    Shuffle(random, p, n);
}

void RandomBalancedPartition(Random& random, IntArray& p, IntArray& q, vint n, vint k) {
    if (k <= 0)
        return;
    random.SeedFromClock();
    RandomPermutation(random, p, n);
    RandomPermutation(random, q, k);
    // The remainder spreads 1..n evenly over k classes: n = 7 and k = 3 give sizes 3, 2, 2. q then
    // shuffles the cluster numbers, so that the larger classes do not always fall to the lowest
    // ones.
    for (vint i = 1; i <= n; ++i)
        p[i] = q[((p[i] - 1) % k) + 1];
}

void RandomPartitionWithSizes(Random& random, IntArray& partition, IntArray& p, vint n, vint k,
                              vint minSize, vint maxSize) {
    assert(Fits(partition, n) && Fits(p, n));
    random.SeedFromClock();
    RandomPermutation(random, p, n);
    for (vint i = 1; i <= n; ++i)
        partition[i] = 1;
    // Deals the shuffled vertices out in blocks of minSize, one block per cluster. Vertices past
    // the last block keep the 1 set above unless the next step reaches them.
    for (vint j = 1; j <= k; ++j)
        for (vint t = minSize * (j - 1) + 1; t <= minSize * j && t <= n; ++t)
            if (t >= 1)
                partition[p[t]] = j;
    if (minSize < maxSize) {
        const vint d = maxSize - minSize;
        // m is how many clusters can be topped up to maxSize. With n = 11, k = 3 and sizes 2 to 4,
        // six vertices are dealt, clusters 1 and 2 get two more each, and the one left over goes
        // to cluster 3.
        const vint m = (n - k * minSize) / d;
        vint t = k * minSize;
        for (vint j = 1; j <= m; ++j)
            for (vint c = 0; c < d; ++c) {
                ++t;
                if (t >= 1 && t <= n)
                    partition[p[t]] = j;
            }
        for (vint u = std::max<vint>(k * minSize + m * d + 1, 1); u <= n; ++u)
            partition[p[u]] = k;
    }
}

void RandomTwoModePartition(Random& random, vint s1, vint s2, vint k1, vint k2,
                            IntArray& partition) {
    assert(Fits(partition, s1 + s2));
    IntArray p = MakeIntArray(s1);
    IntArray q = MakeIntArray(k1);
    RandomBalancedPartition(random, p, q, s1, k1);
    for (vint i = 1; i <= s1; ++i)
        partition[i] = p[i];
    p = MakeIntArray(s2);
    q = MakeIntArray(k2);
    RandomBalancedPartition(random, p, q, s2, k2);
    // Shifting by k1 keeps the clusters of the two modes apart: with k1 = 2 the second mode starts
    // at cluster 3.
    for (vint i = 1; i <= s2; ++i)
        partition[s1 + i] = k1 + p[i];
}

} // namespace vanzo
