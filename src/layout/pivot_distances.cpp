#include "layout/pivot_distances.h"

#include "core/numeric/dense_matrix.h"
#include "core/numeric/thread_team.h"
#include "platform/prefault.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// How a pull stores a vertex's levels in its row of bytes: one by one, under
// a mask (AVX-512BW, one store per word of arrivals) or blended into 32
// bytes at a time (AVX2).
enum class RowStores { OneByOne, Masked, Blended };

RowStores BestRowStores() {
#if defined(__x86_64__)
    static const RowStores best =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") ? RowStores::Masked
        : __builtin_cpu_supports("avx2")                                        ? RowStores::Blended
                                         : RowStores::OneByOne;
    return best;
#else
    return RowStores::OneByOne;
#endif
}

#if defined(__x86_64__)
// row[b] = level for every bit b of w.
template <std::size_t W>
__attribute__((target("avx512f,avx512bw"))) inline void
StoreUnderMask(std::uint8_t* row, const Mask<W>& w, std::uint8_t level) {
    const __m512i value = _mm512_set1_epi8(static_cast<char>(level));
    for (std::size_t q = 0; q < W; ++q)
        if (w[q] != 0)
            _mm512_mask_storeu_epi8(row + 64 * q, w[q], value);
}

// row[b] = level for every bit b of w (all below count): 32 bytes at a time
// where the row holds them, blended with the bytes there (all the vertex's
// own), the bits beyond the last whole 32 one by one.
template <std::size_t W>
__attribute__((target("avx2"))) inline void BlendUnderMask(std::uint8_t* row, const Mask<W>& w,
                                                           std::uint8_t level, std::size_t count) {
    const __m256i value = _mm256_set1_epi8(static_cast<char>(level));
    // Byte j of the 32 takes byte j / 8 of the bits and tests bit j % 8.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                            2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201));
    for (std::size_t c = 0; c < 2 * W; ++c) {
        const auto bits = static_cast<std::uint32_t>(w[c / 2] >> (32 * (c % 2)));
        if (bits == 0)
            continue;
        std::uint8_t* at = row + 32 * c;
        if (32 * c + 32 <= count) {
            const __m256i spreadBits =
                _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(bits)), spread);
            const __m256i m = _mm256_cmpeq_epi8(_mm256_and_si256(spreadBits, bit), bit);
            const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_blendv_epi8(old, value, m));
        } else {
            for (std::uint32_t b = bits; b != 0; b &= b - 1)
                at[std::countr_zero(b)] = level;
        }
    }
}
#endif

// The levels of a tile, from rows of `count` bytes per vertex (64 rows) to
// a row of 64 vertices per pivot: 16 x 16 blocks transposed in registers
// (four rounds of interleaving bytes), the last columns one by one.
void RowsToTile(std::uint8_t* tile, std::size_t count) {
    std::uint8_t rows[PivotTile * 256];
    std::memcpy(rows, tile, PivotTile * count);
    std::size_t i0 = 0;
#if defined(__x86_64__)
    for (; i0 + 16 <= count; i0 += 16)
        for (std::size_t v0 = 0; v0 < PivotTile; v0 += 16) {
            __m128i x[16], y[16];
            for (std::size_t j = 0; j < 16; ++j)
                x[j] =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + (v0 + j) * count + i0));
            for (int round = 0; round < 4; ++round) {
                for (std::size_t j = 0; j < 8; ++j) {
                    y[2 * j] = _mm_unpacklo_epi8(x[j], x[j + 8]);
                    y[2 * j + 1] = _mm_unpackhi_epi8(x[j], x[j + 8]);
                }
                std::memcpy(x, y, sizeof x);
            }
            for (std::size_t j = 0; j < 16; ++j)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(tile + (i0 + j) * PivotTile + v0),
                                 x[j]);
        }
#endif
    for (std::size_t i = i0; i < count; ++i)
        for (std::size_t v = 0; v < PivotTile; ++v)
            tile[i * PivotTile + v] = rows[v * count + i];
}

// Backs the whole pages of [p, p + bytes), a slice for each thread of the
// team: written first by one thread, large fresh arrays would stop it on a
// page fault at almost every vertex.
void BackPages(ThreadTeam& team, void* p, std::size_t bytes) {
    const std::size_t slices = team.Size();
    team.Run(slices, [&](std::size_t part) {
        PrefaultPages(static_cast<char*>(p) + bytes * part / slices,
                      bytes * (part + 1) / slices - bytes * part / slices);
    });
}

// One pass: the pivots first .. first + count - 1 (count <= 64 W) searched
// together. Each vertex keeps the mask of the pivots that have reached it;
// a level ORs the masks of the last level's arrivals over the lines, pushed
// from the arrivals while they are under a twentieth of the vertices, else
// pulled by every vertex not yet reached by all.
template <class L, std::size_t W> class Pass {
public:
    Pass(const LayoutGraph& g, PivotLevels<L>& out, std::size_t first, std::size_t count,
         ThreadTeam& team, PivotStores stores)
        : g_(g), out_(out), first_(first), n_(static_cast<std::size_t>(g.n)), count_(count),
          team_(team), rows_(std::is_same_v<L, std::uint8_t> && stores == PivotStores::Best),
          rowStores_(rows_ ? BestRowStores() : RowStores::OneByOne) {
        // The three mask arrays in one block of huge pages, cleared in
        // slices side by side.
        const std::size_t masks = 3 * (n_ + 1);
        masks_ = AcquireHugeBlock<Mask<W>>(masks);
        const std::size_t slices = team.Size();
        team.Run(slices, [&](std::size_t part) {
            std::fill(masks_.get() + masks * part / slices,
                      masks_.get() + masks * (part + 1) / slices, Mask<W>{});
        });
        seen_ = masks_.get();
        front_ = seen_ + n_ + 1;
        next_ = front_ + n_ + 1;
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
            Arrive(p, bit, 0);
        }
        bool few = true;
        for (std::size_t level = 1, arrived = arrivals_.size(); arrived != 0; ++level) {
            if (level >= Unreached<L>)
                return false;
            const L at = static_cast<L>(level);
            const bool wasFew = few;
            arrived = few ? Push(at) : Pull(at);
            few = arrived * 20 < n_;
            if (few && !wasFew)
                CleanFront();
            if (arrived != 0)
                out_.longest = std::max(out_.longest, level);
            afterLevel(first_);
        }
        // The unreached: once the search has pulled, only the vertices still
        // open then can lack a pivot (the others were reached by all).
        const auto unreached = [&](std::size_t v) {
            const Mask<W> missing = AndNot(all_, seen_[v]);
            if (!None(missing)) {
                out_.anyUnreached = true;
                Arrive(v, missing, Unreached<L>);
            }
        };
        if (pulling_)
            for (vint v : open_)
                unreached(static_cast<std::size_t>(v));
        else
            for (std::size_t v = 1; v <= n_; ++v)
                unreached(v);
        if constexpr (std::is_same_v<L, std::uint8_t>)
            if (rows_) {
                const std::size_t tiles = (n_ + PivotTile - 1) / PivotTile;
                const std::size_t p = std::clamp<std::size_t>(tiles / 32, 1, 8 * team_.Size());
                team_.Run(p, [&](std::size_t part) {
                    for (std::size_t t = tiles * part / p; t < tiles * (part + 1) / p; ++t)
                        RowsToTile(&out_.At(first_, t * PivotTile), count_);
                });
            }
        return true;
    }

private:
    // During a pass with rows_, vertex v's levels are the bytes
    // Row(v)[0 .. count): the tile's part for this pass read as 64 rows.
    L* Row(std::size_t v) {
        const std::size_t v0 = v - 1;
        return &out_.At(first_, v0 - v0 % PivotTile) + (v0 % PivotTile) * count_;
    }

    // Pivot i's level of v at base[i * stride]: v's row, or its column of
    // the tiles.
    void Arrive(std::size_t v, const Mask<W>& w, L level) {
        L* base = rows_ ? Row(v) : &out_.At(first_, v - 1);
        const std::size_t stride = rows_ ? 1 : PivotTile;
        for (std::size_t q = 0; q < W; ++q)
            for (std::uint64_t bits = w[q]; bits != 0; bits &= bits - 1)
                base[(64 * q + static_cast<std::size_t>(std::countr_zero(bits))) * stride] = level;
    }

    // From the arrivals to their neighbours; returns the new arrivals.
    std::size_t Push(L at) {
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
        std::swap(front_, next_);
        arrivals_.swap(more_);
        return arrivals_.size();
    }

    // The open vertices open_[from .. to): their arrivals go to got, those
    // still open stay in place from `from` on; returns where they end.
    template <RowStores Stores>
    std::size_t PullSliceBody(std::size_t from, std::size_t to, WorkVector<vint>& got, L at) {
        // The arrivals written through a pointer and counted in a local: the
        // lists of the slices lie side by side, and growing them one by one
        // would pass their cache line from core to core.
        got.resize(to - from);
        vint* arrived = got.data();
        std::size_t arrivals = 0;
        // The arrays in locals: the level stores could otherwise alias them.
        vint* open = open_.data();
        const std::size_t* start = g_.start.data();
        const vint* adjacency = g_.adjacency.data();
        const Mask<W>* front = front_;
        Mask<W>* seen = seen_;
        Mask<W>* next = next_;
        std::size_t keep = from;
        for (std::size_t x = from; x < to; ++x) {
            const vint vi = open[x];
            const std::size_t v = static_cast<std::size_t>(vi);
            Mask<W> w{};
            for (std::size_t e = start[v]; e < start[v + 1]; ++e)
                OrInto(w, front[static_cast<std::size_t>(adjacency[e])]);
            Mask<W> s = seen[v];
            w = AndNot(w, s);
            next[v] = w;
            if (!None(w)) {
                OrInto(s, w);
                seen[v] = s;
#if defined(__x86_64__)
                if constexpr (Stores == RowStores::Masked)
                    StoreUnderMask(reinterpret_cast<std::uint8_t*>(Row(v)), w,
                                   static_cast<std::uint8_t>(at));
                else if constexpr (Stores == RowStores::Blended)
                    BlendUnderMask(reinterpret_cast<std::uint8_t*>(Row(v)), w,
                                   static_cast<std::uint8_t>(at), count_);
                else
#endif
                    Arrive(v, w, at);
                arrived[arrivals++] = vi;
            }
            if (s != all_)
                open[keep++] = vi;
        }
        got.resize(arrivals);
        return keep;
    }

    std::size_t PullSlice(std::size_t from, std::size_t to, WorkVector<vint>& got, L at) {
        return PullSliceBody<RowStores::OneByOne>(from, to, got, at);
    }

#if defined(__x86_64__)
    // Flattened: the masked or blended stores are inlined in these
    // functions alone.
    [[gnu::flatten]] __attribute__((target("avx512f,avx512bw"))) std::size_t
    PullSliceMasked(std::size_t from, std::size_t to, WorkVector<vint>& got, L at) {
        return PullSliceBody<RowStores::Masked>(from, to, got, at);
    }
    [[gnu::flatten]] __attribute__((target("avx2"))) std::size_t
    PullSliceBlended(std::size_t from, std::size_t to, WorkVector<vint>& got, L at) {
        return PullSliceBody<RowStores::Blended>(from, to, got, at);
    }
#endif

    // Every vertex not yet reached by all from its neighbours; the arrivals
    // stay in the slices' lists, got_. Returns how many there are. front_
    // may hold older masks of a vertex no longer looked at: their pivots
    // have reached its neighbours already, so they add nothing.
    std::size_t Pull(L at) {
        if (!pulling_) {
            pulling_ = true;
            // Every vertex at first: those reached by all already leave the
            // list in this level's slices, side by side.
            open_.resize(n_);
            std::iota(open_.begin(), open_.end(), vint{1});
        }
        // Slices of the open vertices side by side, a few for each thread
        // (one held up does not hold up the level); each keeps its open
        // vertices in place and its arrivals apart, joined in order after.
        const std::size_t m = open_.size();
        const std::size_t p = std::clamp<std::size_t>(m / 2048, 1, 8 * team_.Size());
        std::vector<std::size_t> kept(p);
        got_.resize(p);
        team_.Run(p, [&](std::size_t part) {
            const std::size_t from = m * part / p, to = m * (part + 1) / p;
#if defined(__x86_64__)
            if constexpr (std::is_same_v<L, std::uint8_t>)
                if (rowStores_ != RowStores::OneByOne) {
                    kept[part] = (rowStores_ == RowStores::Masked
                                      ? PullSliceMasked(from, to, got_[part], at)
                                      : PullSliceBlended(from, to, got_[part], at)) -
                                 from;
                    return;
                }
#endif
            kept[part] = PullSlice(from, to, got_[part], at) - from;
        });
        std::size_t size = kept[0];
        for (std::size_t part = 1; part < p; ++part) {
            const std::size_t from = m * part / p;
            std::copy_n(open_.begin() + static_cast<std::ptrdiff_t>(from), kept[part],
                        open_.begin() + static_cast<std::ptrdiff_t>(size));
            size += kept[part];
        }
        open_.resize(size);
        std::swap(front_, next_);
        std::size_t arrived = 0;
        for (std::size_t part = 0; part < p; ++part)
            arrived += got_[part].size();
        return arrived;
    }

    // Back to pushing: the arrivals from the slices' lists, and the masks
    // of the arrivals alone, nothing older.
    void CleanFront() {
        arrivals_.clear();
        for (const WorkVector<vint>& got : got_)
            arrivals_.insert(arrivals_.end(), got.begin(), got.end());
        std::fill_n(next_, n_ + 1, Mask<W>{});
        for (vint v : arrivals_)
            next_[static_cast<std::size_t>(v)] = front_[static_cast<std::size_t>(v)];
        std::fill_n(front_, n_ + 1, Mask<W>{});
        std::swap(front_, next_);
    }

    const LayoutGraph& g_;
    PivotLevels<L>& out_;
    std::size_t first_, n_;
    Mask<W> all_;
    HugeBlock<Mask<W>> masks_;
    Mask<W>*seen_, *front_, *next_;
    WorkVector<vint> arrivals_, more_, open_;
    std::vector<WorkVector<vint>> got_;
    std::size_t count_;
    ThreadTeam& team_;
    bool rows_;
    RowStores rowStores_;
    bool pulling_ = false;
};

template <class L, std::size_t W>
bool RunPass(const LayoutGraph& g, const std::vector<vint>& pivots, PivotLevels<L>& out,
             std::size_t first, ThreadTeam& team,
             const std::function<void(std::size_t)>& afterLevel, PivotStores stores) {
    Pass<L, W> pass(g, out, first, std::min<std::size_t>(64 * W, pivots.size() - first), team,
                    stores);
    return pass.Run(pivots, afterLevel);
}

} // namespace

template <class L>
bool PivotDistances(const LayoutGraph& g, const std::vector<vint>& pivots, PivotLevels<L>& out,
                    ThreadTeam& team, const std::function<void(std::size_t)>& afterLevel,
                    PivotStores stores) {
    out.n = static_cast<std::size_t>(g.n);
    out.k = pivots.size();
    const std::size_t count = (out.n + PivotTile - 1) / PivotTile * PivotTile * out.k;
    out.at = AcquireHugeBlock<L>(count);
    BackPages(team, out.at.get(), count * sizeof(L));
    out.longest = 0;
    out.anyUnreached = false;
    // Up to 256 pivots a pass, in as few words as they need.
    for (std::size_t first = 0; first < out.k;) {
        const std::size_t left = out.k - first;
        bool fits = false;
        if (left <= 64)
            fits = RunPass<L, 1>(g, pivots, out, first, team, afterLevel, stores);
        else if (left <= 128)
            fits = RunPass<L, 2>(g, pivots, out, first, team, afterLevel, stores);
        else
            fits = RunPass<L, 4>(g, pivots, out, first, team, afterLevel, stores);
        if (!fits)
            return false;
        first += std::min<std::size_t>(left, 256);
    }
    return true;
}

template bool PivotDistances(const LayoutGraph&, const std::vector<vint>&,
                             PivotLevels<std::uint8_t>&, ThreadTeam&,
                             const std::function<void(std::size_t)>&, PivotStores);
template bool PivotDistances(const LayoutGraph&, const std::vector<vint>&,
                             PivotLevels<std::uint16_t>&, ThreadTeam&,
                             const std::function<void(std::size_t)>&, PivotStores);
template bool PivotDistances(const LayoutGraph&, const std::vector<vint>&,
                             PivotLevels<std::uint32_t>&, ThreadTeam&,
                             const std::function<void(std::size_t)>&, PivotStores);

} // namespace vanzo
