#include "transform/merge_in_order.h"

#include "core/model/network_walks.h"
#include "core/numeric/side_by_side.h"
#include "platform/message_pump.h"
#include "platform/processors.h"
#include "transform/multiple_lines.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace vanzo {

namespace {

// Per line, in the order of the ring of all lines.
enum : std::uint8_t { Gone = 1, ValueMerged = 2 };
// The kinds of line a group keeps one of.
enum : std::uint8_t { EdgeKind = 0, ArcForward = 1, ArcBackward = 2 };

// A line in the bucket of its smaller end: its larger end, relation, kind,
// value and place in the ring of all lines.
struct Member {
    double val;
    std::uint32_t t;
    std::int32_t r;
    vint j;
    std::uint8_t kind;
};

bool operator<(const Member& a, const Member& b) {
    if (a.j != b.j)
        return a.j < b.j;
    if (a.r != b.r)
        return a.r < b.r;
    return a.t < b.t;
}

constexpr std::uint32_t NoMember = std::numeric_limits<std::uint32_t>::max();
// Lines ahead whose vertex entries are fetched.
constexpr std::size_t FetchDistance = 16;
// Parts of the work are done by up to MaxThreads threads from ParallelLines
// lines on, when the lines are many per vertex (each thread has tables of
// all vertices).
constexpr std::size_t MaxThreads = 4;
constexpr std::size_t ParallelLines = std::size_t{1} << 16;

// Two lines per vertex and stretch of the ring of all lines. In the order
// check: the first line met at the vertex and the successor of the last one.
// In the relinking: the newest kept line and the oldest one met so far going
// backwards (the successor of the next older one).
struct AtVertex {
    lines* a = nullptr;
    lines* b = nullptr;
};

// A part of a range [0, size): [From, To).
std::size_t From(std::size_t size, std::size_t parts, std::size_t part) {
    return size / parts * part;
}
std::size_t To(std::size_t size, std::size_t parts, std::size_t part) {
    return part + 1 == parts ? size : size / parts * (part + 1);
}

} // namespace

bool MergeMultipleLinesInOrder(net1& net, int mode, VertexProgress& progress, bool& changed) {
    changed = false;
    if (net.l == nullptr)
        return true;
    const std::size_t slots = net.vl.size();
    const bool counting = mode == NumberOfLines || mode == SingleLine;

    // The lines along the ring of all lines; every mark becomes 1.
    std::vector<lines*> line;
    line.reserve(net.arena.LiveCount());
    {
        lines* const start = net.l->nextl;
        lines* x = start;
        do {
            if (x->k != 1)
                x->k = 1;
            line.push_back(x);
            x = x->nextl;
            KeepMessagesFlowing();
        } while (x != start);
    }
    const std::size_t m = line.size();
    if (m >= NoMember)
        return false;
    std::size_t parts = 1;
    if (m >= ParallelLines && m >= 4 * slots)
        parts = TeamSize(MaxThreads);

    // Each stretch of lines on its own: the lines per smaller end, and
    // whether each vertex ring follows the order of the ring of all lines.
    std::vector<std::vector<std::uint32_t>> count(parts);
    std::vector<std::vector<AtVertex>> at(parts);
    std::unique_ptr<std::uint8_t[]> fate(new std::uint8_t[m]);
    std::vector<char> inOrder(parts, 1);
    // Allocated here, where running out of memory can be thrown; filled by
    // each part.
    for (std::size_t c = 0; c < parts; ++c) {
        count[c].reserve(slots);
        at[c].reserve(slots);
    }
    SideBySide(parts, [&](std::size_t c) {
        // The first touch of these tables' memory is slow: the part on the
        // windows' thread lets their messages through meanwhile.
        AssignEmptyPassingMessages(count[c], slots);
        AssignEmptyPassingMessages(at[c], slots);
        std::vector<std::uint32_t>& n = count[c];
        std::vector<AtVertex>& seen = at[c];
        const std::size_t to = To(m, parts, c);
        auto follows = [&seen](lines* x, vint v) {
            AtVertex& s = seen[static_cast<std::size_t>(v)];
            if (s.a == nullptr)
                s.a = x;
            else if (s.b != x)
                return false;
            s.b = NextAt(x, v);
            return true;
        };
        for (std::size_t t = From(m, parts, c); t < to; ++t) {
            KeepMessagesFlowing();
            lines* x = line[t];
            fate[t] = 0;
            ++n[static_cast<std::size_t>(x->i)];
            if (!follows(x, x->i) || (x->j != x->i && !follows(x, x->j))) {
                inOrder[c] = 0;
                return;
            }
        }
    });
    if (std::find(inOrder.begin(), inOrder.end(), 0) != inOrder.end())
        return false;
    // Across the stretches: the first line at v follows the entry, and each
    // stretch's first line at v follows the last one of the stretch before.
    // The ring holding just the lines at v, the last one is then the entry.
    SideBySide(parts, [&](std::size_t part) {
        const std::size_t to = To(slots - 1, parts, part) + 1;
        for (std::size_t v = From(slots - 1, parts, part) + 1; v < to; ++v) {
            KeepMessagesFlowing();
            const lines* successor = nullptr;
            for (std::size_t c = 0; c < parts; ++c) {
                const AtVertex& s = at[c][v];
                if (s.a == nullptr)
                    continue;
                if (successor == nullptr
                        ? net.vl[v] == nullptr || NextAt(net.vl[v], static_cast<vint>(v)) != s.a
                        : successor != s.a) {
                    inOrder[part] = 0;
                    return;
                }
                successor = s.b;
            }
            if (successor == nullptr && net.vl[v] != nullptr) {
                inOrder[part] = 0;
                return;
            }
        }
    });
    if (std::find(inOrder.begin(), inOrder.end(), 0) != inOrder.end())
        return false;

    // Buckets by the smaller end, each in the order of the ring of all lines:
    // count[c][v] becomes where stretch c's first line at v goes.
    std::vector<std::uint32_t> begin;
    AssignEmptyPassingMessages(begin, slots + 1);
    {
        std::uint32_t sum = 0;
        for (std::size_t v = 0; v < slots; ++v) {
            begin[v] = sum;
            for (std::size_t c = 0; c < parts; ++c)
                sum += std::exchange(count[c][v], sum);
        }
        begin[slots] = sum;
    }
    std::unique_ptr<Member[]> member(new Member[m]);
    SideBySide(parts, [&](std::size_t c) {
        std::vector<std::uint32_t>& fill = count[c];
        const std::size_t to = To(m, parts, c);
        for (std::size_t t = From(m, parts, c); t < to; ++t) {
            KeepMessagesFlowing();
            const lines* x = line[t];
            const std::uint8_t kind = x->edge             ? EdgeKind
                                      : RunsFromI(net, x) ? ArcForward
                                                          : ArcBackward;
            member[fill[static_cast<std::size_t>(x->i)]++] =
                Member{counting ? 1.0 : x->val, static_cast<std::uint32_t>(t), x->nnum, x->j, kind};
        }
        fill = {};
    });

    // Each group keeps its first edge, or else its first arc each way, and
    // folds the values of the later lines of the kept line's kind into it in
    // order; arcs beside an edge go.
    std::unique_ptr<double[]> merged(new double[m]);
    std::vector<char> went(parts, 0);
    SideBySide(parts, [&](std::size_t part) {
        const std::size_t from = From(slots - 1, parts, part) + 1;
        const std::size_t to = To(slots - 1, parts, part) + 1;
        for (std::size_t v = from; v < to; ++v) {
            if (part == 0) // the first part's progress stands for the whole
                progress.At(static_cast<vint>((v - from + 1) * parts));
            Member* const a = member.get() + begin[v];
            Member* const b = member.get() + begin[v + 1];
            if (b - a < 2)
                continue;
            std::sort(a, b);
            for (Member* g = a; g != b;) {
                Member* keep[3] = {nullptr, nullptr, nullptr};
                bool folded[3] = {false, false, false};
                Member* e = g;
                for (; e != b && e->j == g->j && e->r == g->r; ++e) {
                    Member*& kept = keep[e->kind];
                    if (kept == nullptr) {
                        kept = e;
                        continue;
                    }
                    fate[e->t] = Gone;
                    kept->val = MergedValue(mode, kept->val, e->val);
                    folded[e->kind] = true;
                    went[part] = 1;
                }
                if (keep[EdgeKind] != nullptr) {
                    for (int arc : {ArcForward, ArcBackward})
                        if (keep[arc] != nullptr) {
                            fate[keep[arc]->t] = Gone;
                            folded[arc] = false;
                            went[part] = 1;
                        }
                }
                for (int k : {EdgeKind, ArcForward, ArcBackward})
                    if (folded[k]) {
                        fate[keep[k]->t] = ValueMerged;
                        merged[keep[k]->t] = keep[k]->val;
                    }
                g = e;
            }
        }
    });
    member.reset();
    changed = std::find(went.begin(), went.end(), 1) != went.end();
    if (!changed)
        return true;

    // Relinking each stretch backwards along the ring of all lines: at each
    // end the kept line met last is the successor; only the line written to
    // is read. Then the stretches are joined at each vertex, and the newest
    // kept line closes the ring and becomes the entry.
    // The lines that went are chained for the free list as freeing them one
    // by one in order would leave it.
    std::vector<AtVertex> ends(parts); // per stretch: its newest and oldest kept line
    std::vector<AtVertex> goneEnds(parts);
    std::vector<std::size_t> goneCount(parts, 0);
    SideBySide(parts, [&](std::size_t c) {
        std::vector<AtVertex>& kept = at[c];
        std::fill(kept.begin(), kept.end(), AtVertex());
        const std::size_t from = From(m, parts, c);
        lines* after = nullptr;
        lines* newerGone = nullptr;
        for (std::size_t t = To(m, parts, c); t-- > from;) {
            KeepMessagesFlowing();
            if (t >= from + FetchDistance) {
                const lines* ahead = line[t - FetchDistance];
                __builtin_prefetch(&kept[static_cast<std::size_t>(ahead->i)], 1);
                __builtin_prefetch(&kept[static_cast<std::size_t>(ahead->j)], 1);
            }
            if ((fate[t] & Gone) != 0) {
                lines* g = line[t];
                if (newerGone != nullptr)
                    newerGone->nextl = g;
                else
                    goneEnds[c].a = g;
                newerGone = g;
                ++goneCount[c];
                continue;
            }
            lines* x = line[t];
            if (fate[t] == ValueMerged)
                x->val = merged[t];
            else if (counting)
                x->val = 1.0;
            x->nextl = after;
            if (after == nullptr)
                ends[c].a = x;
            after = x;
            AtVertex& i = kept[static_cast<std::size_t>(x->i)];
            x->nexti = i.b;
            if (i.a == nullptr)
                i.a = x;
            i.b = x;
            if (x->j == x->i)
                continue; // a loop's second link is not walked
            AtVertex& j = kept[static_cast<std::size_t>(x->j)];
            x->nextj = j.b;
            if (j.a == nullptr)
                j.a = x;
            j.b = x;
        }
        ends[c].b = after;
        goneEnds[c].b = newerGone;
    });
    SideBySide(parts, [&](std::size_t part) {
        const std::size_t to = To(slots - 1, parts, part) + 1;
        for (std::size_t v = From(slots - 1, parts, part) + 1; v < to; ++v) {
            KeepMessagesFlowing();
            const auto w = static_cast<vint>(v);
            lines* newest = nullptr;
            lines* oldest = nullptr;
            for (std::size_t c = 0; c < parts; ++c) {
                const AtVertex& k = at[c][v];
                if (k.a == nullptr)
                    continue;
                if (newest != nullptr)
                    LinkAt(newest, w) = k.b;
                else
                    oldest = k.b;
                newest = k.a;
            }
            if (newest != nullptr)
                LinkAt(newest, w) = oldest;
            net.vl[v] = newest;
        }
    });
    lines* newest = nullptr;
    lines* oldest = nullptr;
    for (const AtVertex& e : ends) {
        if (e.a == nullptr)
            continue;
        if (newest != nullptr)
            newest->nextl = e.b;
        else
            oldest = e.b;
        newest = e.a;
    }
    if (newest != nullptr)
        newest->nextl = oldest;
    net.l = newest;
    for (std::size_t c = 0; c < parts; ++c)
        if (goneCount[c] > 0)
            net.arena.FreeChain(goneEnds[c].a, goneEnds[c].b, goneCount[c]);
    return true;
}

} // namespace vanzo
