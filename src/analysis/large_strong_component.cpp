#include "analysis/large_strong_component.h"

namespace vanzo {

namespace {

// The sweeps may read the neighbour lists and their tables of bits this
// many times in all before the component is left to the depth-first search.
constexpr std::int64_t SweepBudget = 4;

vint MostLinesLeaving(const Adjacency& out, vint n) {
    vint best = 0;
    std::int64_t most = 0;
    for (vint v = 1; v <= n; ++v) {
        const std::int64_t d = out.start[VertexSlot(v) + 1] - out.start[VertexSlot(v)];
        if (d > most) {
            most = d;
            best = v;
        }
    }
    return best;
}

// The sweeps over the vertices, by turns in increasing and in decreasing
// order: each reads the neighbour lists of the vertices it takes in storage
// order and sets bits of a table that stays in the caches, so its reads
// are not held up by one another as those of a search would be.
// budget pays for the words and list entries read; false when it runs out.
class Sweeps {
public:
    Sweeps(const Adjacency& out, vint n)
        : start_(out.start.data()), to_(out.to.data()),
          budget_(SweepBudget * (out.start[VertexSlot(n) + 1] + n)) {}

    // reached := the vertices reached from those in it along the lines:
    // each reached vertex not yet done is done by reaching the other ends
    // of its lines, until a sweep finds none left.
    bool Reach(VertexBits& reached) {
        std::vector<std::uint64_t>& r = reached.Words();
        std::vector<std::uint64_t> done(r.size(), 0);
        for (bool up = true;; up = !up) {
            bool any = false;
            for (std::size_t k = 0; k < r.size(); ++k) {
                const std::size_t i = up ? k : r.size() - 1 - k;
                for (std::uint64_t left = r[i] & ~done[i]; left != 0; left = r[i] & ~done[i]) {
                    const int bit = up ? __builtin_ctzll(left) : 63 - __builtin_clzll(left);
                    done[i] |= std::uint64_t{1} << bit;
                    const auto v = static_cast<vint>(i * 64 + static_cast<std::size_t>(bit));
                    const vint* end = to_ + start_[v + 1];
                    for (const vint* p = to_ + start_[v]; p != end; ++p)
                        reached.Add(*p);
                    budget_ -= end - (to_ + start_[v]);
                    any = true;
                }
            }
            budget_ -= static_cast<std::int64_t>(r.size());
            if (budget_ < 0)
                return false;
            if (!any)
                return true;
        }
    }

    // found := the vertices of among that reach those in found along lines
    // between vertices of among: a vertex joins with a line to one that
    // has joined, until a sweep adds none. One that joins early in a sweep
    // lets later ones of the same sweep in. size counts those added.
    bool ReachBack(const VertexBits& among, VertexBits& found, vint& size) {
        std::vector<std::uint64_t>& f = found.Words();
        const std::vector<std::uint64_t>& a = among.Words();
        for (bool up = true;; up = !up) {
            vint added = 0;
            for (std::size_t k = 0; k < f.size(); ++k) {
                const std::size_t i = up ? k : f.size() - 1 - k;
                for (std::uint64_t left = a[i] & ~f[i]; left != 0;) {
                    const int bit = up ? __builtin_ctzll(left) : 63 - __builtin_clzll(left);
                    left &= ~(std::uint64_t{1} << bit);
                    const auto v = static_cast<vint>(i * 64 + static_cast<std::size_t>(bit));
                    const vint* p = to_ + start_[v];
                    const vint* end = to_ + start_[v + 1];
                    while (p != end && !found.Has(*p))
                        ++p;
                    budget_ -= (p - (to_ + start_[v])) + 1;
                    if (p != end) {
                        f[i] |= std::uint64_t{1} << bit;
                        ++added;
                    }
                }
            }
            budget_ -= static_cast<std::int64_t>(f.size());
            if (budget_ < 0)
                return false;
            size += added;
            if (added == 0)
                return true;
        }
    }

private:
    const AdjacencyIndex* start_;
    const vint* to_;
    std::int64_t budget_;
};

} // namespace

vint FindLargeStrongComponent(const Adjacency& out, vint n, VertexBits& members) {
    const vint root = MostLinesLeaving(out, n);
    if (root == 0)
        return 0;
    // The component is the vertices reached from the root that reach it.
    Sweeps sweeps(out, n);
    VertexBits reached(n);
    reached.Add(root);
    if (!sweeps.Reach(reached))
        return 0;
    VertexBits found(n);
    found.Add(root);
    vint size = 1;
    if (!sweeps.ReachBack(reached, found, size))
        return 0;
    std::vector<std::uint64_t>& into = members.Words();
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] |= found.Words()[i];
    return size;
}

} // namespace vanzo
