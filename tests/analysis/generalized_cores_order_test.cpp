// Generalized cores against the first way they were computed (lines
// followed read in two passes over the ring of all lines, p summed by its
// own walk over the rings): the same numbers to the last bit, on random
// networks with fractional values, multiple lines, loops, edges and ties.
#include "analysis/generalized_cores.h"

#include "analysis/cores.h"

#include "core/model/ring_sort.h"
#include "platform/random.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace vanzo {
namespace {

// A reference computation removes vertices in order of their p and is run beside the library
// routine on the same networks. It takes starting values from the rings, lays out the followed
// lines in flat arrays, then repeatedly takes the smallest vertex from a heap and lowers its
// neighbours, never below the value just removed. The heap reads p by reference, so each change to
// p must be followed by a sift. The heap's position array also marks removed vertices with -1 for
// the recounts. Results are compared for exact equality, so the order of additions and
// subtractions matters.
std::size_t At(vint v) {
    return static_cast<std::size_t>(v);
}

// The direction in which p is counted at a vertex and the one followed
// from a removed vertex (the reverse).
DirectionModes CountedDirection(int kind) {
    // Kinds 4, 11 and 12 also reach the default, but Value counts both directions for them itself
    // and does not ask here.
    switch (kind) {
    case 1:
    case 5:
    case 8:
        return InputMode;
    case 2:
    case 6:
    case 9:
        return OutputMode;
    default:
        return AllMode;
    }
}
DirectionModes FollowedDirection(int kind) {
    const DirectionModes d = CountedDirection(kind);
    // If p counts the lines entering w, then removing v changes w only through a line leaving v,
    // so the direction is turned round.
    return d == InputMode ? OutputMode : d == OutputMode ? InputMode : AllMode;
}

// The lines followed from each vertex, flat: other end, value, edge flag.
struct Followed {
    // The lines of v are at start[v] up to start[v + 1] - 1. Vertices begin at 1, so n + 2 entries
    // are needed.
    std::vector<std::int64_t> start;
    std::vector<vint> to;
    std::vector<double> value;
    std::vector<bool> edge;
};

// Works in two passes, first counting the lines of each vertex and then filling their places, so
// the lines of a vertex keep the order in which ForEachLine gives them.
Followed FollowedLines(const net1& net, DirectionModes filter) {
    const vint n = net.dimen;
    Followed f;
    f.start.assign(At(n) + 2, 0);
    const LineFilter wanted = RingFilter(net, filter);
    auto passes = [&](const lines& line, vint v) { return PassesFilter(&line, v, wanted); };
    ForEachLine(net, [&](const lines& line) {
        if (passes(line, line.i))
            ++f.start[At(line.i) + 1];
        // A loop has the same vertex at both ends and must be entered once, not twice.
        if (line.j != line.i && passes(line, line.j))
            ++f.start[At(line.j) + 1];
    });
    // A running sum turns counts into starting places. With n = 2 and counts 2 and 3, start goes
    // from {0, 0, 2, 3} to {0, 0, 2, 5}: vertex 1 has places 0 and 1, vertex 2 has 2 to 4.
    for (vint v = 1; v <= n + 1; ++v)
        f.start[At(v)] += f.start[At(v) - 1];
    f.to.resize(static_cast<std::size_t>(f.start[At(n) + 1]));
    f.value.resize(f.to.size());
    f.edge.resize(f.to.size());
    // These are moving write places; start itself must stay unchanged for the readers.
    std::vector<std::int64_t> next(f.start.begin(), f.start.end() - 1);
    auto put = [&](vint v, vint w, const lines& line) {
        const auto k = static_cast<std::size_t>(next[At(v)]++);
        f.to[k] = w;
        f.value[k] = line.val;
        f.edge[k] = line.edge;
    };
    // The conditions must be the same as in the counting pass, or a vertex would write into the
    // places of the next one.
    ForEachLine(net, [&](const lines& line) {
        if (passes(line, line.i))
            put(line.i, line.j, line);
        if (line.j != line.i && passes(line, line.j))
            put(line.j, line.i, line);
    });
    return f;
}

// p(v) over the lines at v that pass filter and whose other end is not
// removed (heap position -1); v itself counts as not removed.
struct Counted {
    // The maximum starts at 0, so a vertex with no lines, or with negative values only, has
    // maximum 0.
    double count = 0, sum = 0, max = 0;
};
Counted CountAt(const net1& net, vint v, DirectionModes filter, const std::vector<vint>* position) {
    Counted c;
    const linesp entry = net.vl[At(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, filter)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, filter))) {
        // With a null position array every line counts. The test w != v keeps loops in the count
        // whatever the mark of v is.
        const vint w = OtherEnd(line, v);
        if (position != nullptr && w != v && (*position)[At(w)] < 0)
            continue;
        c.count += 1;
        c.sum += line->val;
        c.max = std::max(c.max, line->val);
    }
    return c;
}

double Value(const net1& net, int kind, vint v, const std::vector<vint>* position) {
    switch (kind) {
    // The kind decides which directions are counted and how they are joined. With 2 lines entering
    // and 3 leaving, kind 4 gives 5 and kind 11 gives 3.
    case 4: {
        // An edge is both entering and leaving: it counts twice.
        return CountAt(net, v, InputMode, position).count +
               CountAt(net, v, OutputMode, position).count;
    }
    case 5:
    case 6:
    case 7:
        return CountAt(net, v, CountedDirection(kind), position).sum;
    case 8:
    case 9:
    case 10:
        return CountAt(net, v, CountedDirection(kind), position).max;
    case 11:
        return std::max(CountAt(net, v, InputMode, position).count,
                        CountAt(net, v, OutputMode, position).count);
    case 12:
        return std::max(CountAt(net, v, InputMode, position).sum,
                        CountAt(net, v, OutputMode, position).sum);
    default:
        return CountAt(net, v, CountedDirection(kind), position).count;
    }
}

// A binary heap of vertices with the smallest p on top, stored from index 1. It holds a reference
// to p, so p must outlive it and keep its size.
class MinHeap {
public:
    MinHeap(const RealArray& p, vint n) : p_(p), heap_(At(n) + 1), position_(At(n) + 1) {
        for (vint i = 1; i <= n; ++i)
            Set(i, i);
        // Entries after n / 2 have no children. Going backwards means both subtrees are already
        // heaps when their parent is sifted.
        for (vint i = n / 2; i >= 1; --i)
            SiftDown(i, n);
    }
    vint Top() const { return heap_[1]; }
    // Both arrays are written together, so position_[heap_[i]] == i holds for the entries in the
    // heap.
    void Set(vint at, vint v) {
        heap_[At(at)] = v;
        position_[At(v)] = at;
    }
    // The size is passed in because the heap shrinks while its array does not; entries beyond size
    // are ignored.
    void SiftDown(vint at, vint size) {
        const vint v = heap_[At(at)];
        for (;;) {
            vint child = 2 * at;
            if (child > size)
                break;
            // On a tie the left child is taken, and below an equal child stops the descent. This
            // fixes the order in which equal vertices are removed.
            if (child + 1 <= size && p_[At(heap_[At(child + 1)])] < p_[At(heap_[At(child)])])
                ++child;
            if (p_[At(heap_[At(child)])] >= p_[At(v)])
                break;
            Set(at, heap_[At(child)]);
            at = child;
        }
        Set(at, v);
    }
    void SiftUp(vint at) {
        const vint v = heap_[At(at)];
        // Only a strictly larger parent is moved down, so equal entries keep their places.
        while (at > 1 && p_[At(heap_[At(at / 2)])] > p_[At(v)]) {
            Set(at, heap_[At(at / 2)]);
            at /= 2;
        }
        Set(at, v);
    }
    vint At_(vint at) const { return heap_[At(at)]; }
    // Writable so that the caller can mark removed vertices; a vertex marked -1 must not be sifted
    // again.
    std::vector<vint>& Positions() { return position_; }

private:
    const RealArray& p_;
    std::vector<vint> heap_;
    std::vector<vint> position_;
};

void PlainCoreNumbers(const net1& net, int kind, RealArray& p) {
    const vint n = net.dimen;
    bool loops = false;
    ForEachLine(net, [&](const lines& line) { loops = loops || line.i == line.j; });
    if (kind >= 1 && kind <= 3 && !loops) {
        // The plain degrees: the k-core numbers, by the linear bin sort (which
        // counts a loop twice in all directions, where p counts it once).
        IntArray core;
        ComputeCoreNumbers(net, core, CountedDirection(kind), {});
        p.assign(At(n) + 1, 0.0);
        for (vint v = 1; v <= n; ++v)
            p[At(v)] = static_cast<double>(core[At(v)]);
        return;
    }
    p.assign(At(n) + 1, 0.0);
    if (kind >= 5 && kind <= 7) {
        // The sums are added up in the order of the walk, onto the zeros assigned above.
        WalkAllRings(net, CountedDirection(kind),
                     [&](vint v, const lines* line) { p[At(v)] += line->val; });
    } else {
        // No vertex has been removed yet, so there are no positions to pass.
        for (vint v = 1; v <= n; ++v)
            p[At(v)] = Value(net, kind, v, nullptr);
    }
    const Followed f = FollowedLines(net, FollowedDirection(kind));
    MinHeap heap(p, n);
    std::vector<vint>& position = heap.Positions();
    for (vint step = 1; step <= n; ++step) {
        const vint v = heap.Top();
        // The last entry replaces the top and is sifted down in a heap that is one shorter.
        heap.Set(1, heap.At_(n - step + 1));
        heap.SiftDown(1, n - step);
        // The mark must come after the two calls above: in the last step v is itself the entry
        // moved to the top, and they would write its position back.
        position[At(v)] = -1;
        // This is the final number of v: later steps do not change it.
        const double pv = p[At(v)];
        for (auto k = static_cast<std::size_t>(f.start[At(v)]);
             k < static_cast<std::size_t>(f.start[At(v) + 1]); ++k) {
            const vint w = f.to[k];
            // Removed vertices are skipped here too: their p is at most pv, since values left in
            // the heap never fall below the last one removed.
            if (w == v || p[At(w)] <= pv)
                continue;
            double& pw = p[At(w)];
            // The old value decides below in which direction the entry has to move.
            const double before = pw;
            switch (kind) {
            case 4:
                pw -= f.edge[k] ? 2 : 1;
                break;
            case 5:
            case 6:
            case 7:
                pw -= f.value[k];
                break;
            case 8:
            case 9:
            case 10:
                // A line smaller than the current maximum was not the one that gave it. With pw =
                // 3 and a line of 2, the maximum stays and no recount is needed.
                if (pw <= f.value[k])
                    pw = Value(net, kind, w, &position);
                break;
            default:
                // The removed vertex is already marked, so the recount leaves out all its lines at
                // once; parallel lines then give the same value again.
                pw = Value(net, kind, w, &position);
                break;
            }
            // With pv = 2, a neighbour falling from 3 to 1.5 is set to 2.
            if (pw < pv)
                pw = pv;
            // A negative value raises a sum: the entry then moves down.
            if (pw > before)
                heap.SiftDown(position[At(w)], n - step);
            else if (pw < before)
                heap.SiftUp(position[At(w)]);
        }
    }
}

class GeneralizedCoresOrderTest : public SessionTest {};

TEST_F(GeneralizedCoresOrderTest, SameAsPlainWayOnRandomNetworks) {
    // A fixed seed makes a failing round repeatable; the round and kind are printed with it.
    Random random(707);
    for (int round = 0; round < 300; ++round) {
        const vint n = 2 + static_cast<vint>(random.Next() % 60);
        net1& net = Network(n);
        // There are 0 to 5n - 1 lines, so networks without lines and dense ones with parallel
        // lines both occur.
        const auto m = static_cast<int>(random.Next() % static_cast<std::uint64_t>(5 * n));
        for (int k = 0; k < m; ++k) {
            const vint a = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            const vint b =
                random.Next() % 10 == 0
                    ? a
                    : 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            // Thirds and tenths round differently in different orders; a
            // few negative values raise sums.
            const double value = static_cast<double>(random.Next() % 7) / 3 +
                                 static_cast<double>(random.Next() % 5) / 10 -
                                 (random.Next() % 8 == 0 ? 1.5 : 0);
            AddLine(s, net, a, b, 1, 1, value, random.Next() % 3 == 0);
        }
        for (int kind = 1; kind <= 12; ++kind) {
            RealArray fast;
            RealArray plain;
            ComputeGeneralizedCoreNumbers(net, *GeneralizedCoreKindNumbered(kind), fast);
            PlainCoreNumbers(net, kind, plain);
            // Equality is exact on purpose; a tolerance would hide a different order of summation.
            ASSERT_EQ(fast, plain) << "round " << round << " kind " << kind;
        }
    }
}

// Rings whose lines do not come in the order of the ring of all lines
// (sorted by their other ends, or one vertex's ring reversed): p must still
// be summed in ring order.
TEST_F(GeneralizedCoresOrderTest, SameAsPlainWayWhenRingsAreReordered) {
    Random random(808);
    for (int round = 0; round < 200; ++round) {
        const vint n = 2 + static_cast<vint>(random.Below(40));
        net1& net = Network(n);
        const auto m = static_cast<int>(random.Below(6 * n));
        for (int k = 0; k < m; ++k) {
            const vint a = 1 + static_cast<vint>(random.Below(n));
            const vint b = random.Below(10) == 0 ? a : 1 + static_cast<vint>(random.Below(n));
            const double value = static_cast<double>(random.Below(7)) / 3 +
                                 static_cast<double>(random.Below(5)) / 10 -
                                 (random.Below(8) == 0 ? 1.5 : 0);
            AddLine(s, net, a, b, 1, 1, value, random.Below(3) == 0);
        }
        // Numbers the lines from 0 in the order of the ring of all lines. The right side is
        // evaluated before the new key is inserted, so the first line gets 0. This must be done
        // before the rings are sorted.
        std::map<const lines*, int> age;
        ForEachLine(net, [&](const lines& line) { age[&line] = static_cast<int>(age.size()); });
        const vint reversed = 1 + static_cast<vint>(random.Below(n));
        // Even rounds order each ring by the other ends; odd rounds order by age, with one vertex
        // taking the opposite order to the rest.
        if (round % 2 == 0)
            SortEveryRing(
                net, 0,
                [](const lines* a, const lines* b, vint v) {
                    return OtherEnd(a, v) > OtherEnd(b, v);
                },
                [](double) {});
        else
            SortEveryRing(
                net, 0,
                [&](const lines* a, const lines* b, vint v) {
                    return v == reversed ? age[a] > age[b] : age[a] < age[b];
                },
                [](double) {});
        // These kinds add values up and subtract them again, so rounding shows the order used;
        // counts and maxima do not depend on it.
        for (int kind = 5; kind <= 7; ++kind) {
            RealArray fast;
            RealArray plain;
            ComputeGeneralizedCoreNumbers(net, *GeneralizedCoreKindNumbered(kind), fast);
            PlainCoreNumbers(net, kind, plain);
            ASSERT_EQ(fast, plain) << "round " << round << " kind " << kind;
        }
    }
}

} // namespace
} // namespace vanzo
