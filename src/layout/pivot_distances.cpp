#include "layout/pivot_distances.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace vanzo {

namespace {

// The pivots of one pass, a bit each.
template <std::size_t W> using Mask = std::array<std::uint64_t, W>;

template <std::size_t W> bool None(const Mask<W>& a) {
    std::uint64_t any = 0;
    for (std::size_t q = 0; q < W; ++q)
        any |= a[q];
    return any == 0;
}

template <std::size_t W> Mask<W> AndNot(const Mask<W>& a, const Mask<W>& b) {
    Mask<W> r;
    for (std::size_t q = 0; q < W; ++q)
        r[q] = a[q] & ~b[q];
    return r;
}

template <std::size_t W> void OrInto(Mask<W>& a, const Mask<W>& b) {
    for (std::size_t q = 0; q < W; ++q)
        a[q] |= b[q];
}

// One pass: the pivots first .. first + count - 1 (count <= 64 W) searched
// together. Each vertex keeps the mask of the pivots that have reached it;
// a level ORs the masks of the last level's arrivals over the lines, pushed
// from the arrivals while they are under a twentieth of the vertices, else
// pulled by every vertex not yet reached by all.
template <class L, std::size_t W> class Pass {
public:
    Pass(const LayoutGraph& g, PivotLevels<L>& out, std::size_t first, std::size_t count)
        : g_(g), out_(out), first_(first), n_(static_cast<std::size_t>(g.n)), seen_(n_ + 1),
          front_(n_ + 1), next_(n_ + 1) {
        all_.fill(0);
        for (std::size_t b = 0; b < count; ++b)
            all_[b / 64] |= std::uint64_t{1} << (b % 64);
    }

    bool Run(const std::vector<vint>& pivots, const std::function<void(std::size_t)>& afterLevel) {
        for (std::size_t b = first_; b < std::min(pivots.size(), first_ + 64 * W); ++b) {
            const std::size_t p = static_cast<std::size_t>(pivots[b]);
            if (None(front_[p]))
                arrivals_.push_back(static_cast<vint>(p));
            Mask<W> bit{};
            bit[(b - first_) / 64] = std::uint64_t{1} << ((b - first_) % 64);
            OrInto(seen_[p], bit);
            OrInto(front_[p], bit);
            out_.At(b, p - 1) = 0;
        }
        bool few = true;
        for (std::size_t level = 1; !arrivals_.empty(); ++level) {
            if (level >= Unreached<L>)
                return false;
            const L at = static_cast<L>(level);
            const bool wasFew = few;
            if (few)
                Push(at);
            else
                Pull(at);
            few = arrivals_.size() * 20 < n_;
            if (few && !wasFew)
                CleanFront();
            if (!arrivals_.empty())
                out_.longest = std::max(out_.longest, level);
            afterLevel(first_);
        }
        for (std::size_t v = 1; v <= n_; ++v) {
            const Mask<W> missing = AndNot(all_, seen_[v]);
            if (!None(missing)) {
                out_.anyUnreached = true;
                Arrive(v, missing, Unreached<L>);
            }
        }
        return true;
    }

private:
    void Arrive(std::size_t v, const Mask<W>& w, L level) {
        L* column = &out_.At(first_, v - 1);
        for (std::size_t q = 0; q < W; ++q)
            for (std::uint64_t bits = w[q]; bits != 0; bits &= bits - 1)
                column[(64 * q + static_cast<std::size_t>(std::countr_zero(bits))) * PivotTile] =
                    level;
    }

    // From the arrivals to their neighbours.
    void Push(L at) {
        more_.clear();
        for (vint u : arrivals_) {
            const Mask<W> f = front_[static_cast<std::size_t>(u)];
            for (std::size_t e = g_.start[static_cast<std::size_t>(u)];
                 e < g_.start[static_cast<std::size_t>(u) + 1]; ++e) {
                const std::size_t v = static_cast<std::size_t>(g_.adjacency[e]);
                const Mask<W> w = AndNot(f, seen_[v]);
                if (None(w))
                    continue;
                if (None(next_[v]))
                    more_.push_back(static_cast<vint>(v));
                OrInto(next_[v], w);
            }
        }
        for (vint u : arrivals_)
            front_[static_cast<std::size_t>(u)] = Mask<W>{};
        for (vint v : more_) {
            const std::size_t vv = static_cast<std::size_t>(v);
            OrInto(seen_[vv], next_[vv]);
            Arrive(vv, next_[vv], at);
        }
        front_.swap(next_);
        arrivals_.swap(more_);
    }

    // Every vertex not yet reached by all from its neighbours. front_ may
    // hold older masks of a vertex no longer looked at: their pivots have
    // reached its neighbours already, so they add nothing.
    void Pull(L at) {
        if (!pulling_) {
            pulling_ = true;
            for (std::size_t v = 1; v <= n_; ++v)
                if (seen_[v] != all_)
                    open_.push_back(static_cast<vint>(v));
        }
        more_.clear();
        std::size_t kept = 0;
        for (vint vi : open_) {
            const std::size_t v = static_cast<std::size_t>(vi);
            Mask<W> w{};
            for (std::size_t e = g_.start[v]; e < g_.start[v + 1]; ++e)
                OrInto(w, front_[static_cast<std::size_t>(g_.adjacency[e])]);
            Mask<W> s = seen_[v];
            w = AndNot(w, s);
            next_[v] = w;
            if (!None(w)) {
                OrInto(s, w);
                seen_[v] = s;
                Arrive(v, w, at);
                more_.push_back(vi);
            }
            if (s != all_)
                open_[kept++] = vi;
        }
        open_.resize(kept);
        front_.swap(next_);
        arrivals_.swap(more_);
    }

    // Back to pushing: the masks of the arrivals alone, nothing older.
    void CleanFront() {
        std::fill(next_.begin(), next_.end(), Mask<W>{});
        for (vint v : arrivals_)
            next_[static_cast<std::size_t>(v)] = front_[static_cast<std::size_t>(v)];
        std::fill(front_.begin(), front_.end(), Mask<W>{});
        front_.swap(next_);
    }

    const LayoutGraph& g_;
    PivotLevels<L>& out_;
    std::size_t first_, n_;
    Mask<W> all_;
    std::vector<Mask<W>> seen_, front_, next_;
    std::vector<vint> arrivals_, more_, open_;
    bool pulling_ = false;
};

template <class L, std::size_t W>
bool RunPass(const LayoutGraph& g, const std::vector<vint>& pivots, PivotLevels<L>& out,
             std::size_t first, const std::function<void(std::size_t)>& afterLevel) {
    Pass<L, W> pass(g, out, first, std::min<std::size_t>(64 * W, pivots.size() - first));
    return pass.Run(pivots, afterLevel);
}

} // namespace

template <class L>
bool PivotDistances(const LayoutGraph& g, const std::vector<vint>& pivots, PivotLevels<L>& out,
                    const std::function<void(std::size_t)>& afterLevel) {
    out.n = static_cast<std::size_t>(g.n);
    out.k = pivots.size();
    out.at = std::make_unique_for_overwrite<L[]>((out.n + PivotTile - 1) / PivotTile * PivotTile *
                                                 out.k);
    out.longest = 0;
    out.anyUnreached = false;
    // Up to 256 pivots a pass, in as few words as they need.
    for (std::size_t first = 0; first < out.k;) {
        const std::size_t left = out.k - first;
        bool fits = false;
        if (left <= 64)
            fits = RunPass<L, 1>(g, pivots, out, first, afterLevel);
        else if (left <= 128)
            fits = RunPass<L, 2>(g, pivots, out, first, afterLevel);
        else
            fits = RunPass<L, 4>(g, pivots, out, first, afterLevel);
        if (!fits)
            return false;
        first += std::min<std::size_t>(left, 256);
    }
    return true;
}

template bool PivotDistances(const LayoutGraph&, const std::vector<vint>&,
                             PivotLevels<std::uint8_t>&, const std::function<void(std::size_t)>&);
template bool PivotDistances(const LayoutGraph&, const std::vector<vint>&,
                             PivotLevels<std::uint16_t>&, const std::function<void(std::size_t)>&);
template bool PivotDistances(const LayoutGraph&, const std::vector<vint>&,
                             PivotLevels<std::uint32_t>&, const std::function<void(std::size_t)>&);

} // namespace vanzo
