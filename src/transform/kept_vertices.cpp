/*
 * Cuts a network down to the vertices flagged in keep, as a new network or in place, and counts
 * degrees. Both cuts rest on one table from old to new vertex numbers in which 0 means dropped, so
 * a line survives only when both its ends map to nonzero. The vertex arrays are 1-based with entry
 * 0 unused, and the lines form a ring that is walked until it comes back to l; a null l means no
 * lines.
 */
#include "transform/kept_vertices.h"

#include "core/model/session.h"
#include "core/text/number_text.h"

namespace vanzo {

namespace {

// keep must hold n + 1 entries. Keeping 1, 3 and 4 of 4 gives the map {0, 1, 0, 2, 3} and kept =
// 3.
std::vector<vint> Map(const std::vector<char>& keep, vint n, vint& kept) {
    std::vector<vint> map(static_cast<std::size_t>(n) + 1, 0);
    kept = 0;
    for (vint v = 1; v <= n; ++v)
        if (keep[static_cast<std::size_t>(v)] != 0)
            map[static_cast<std::size_t>(v)] = ++kept;
    return map;
}

} // namespace

vint KeptFirstModeSize(const net1& source, const std::vector<char>& keep) {
    if (source.dimen2 == 0)
        return 0;
    vint first = 0, all = 0;
    for (vint v = 1; v <= source.dimen; ++v)
        if (keep[static_cast<std::size_t>(v)] != 0) {
            ++all;
            if (v <= source.dimen2)
                ++first;
        }
    // With dimen2 = 3 of 5, keeping 2, 4 and 5 gives first = 1 and all = 3, so 1; keeping 1 and 2
    // gives 2 and 2, so 0.
    return first > 0 && first < all ? first : 0;
}

net1* ExtractKeptVertices(Session& s, const net1& source, const std::vector<char>& keep,
                          bool shareVertexData) {
    vint kept = 0;
    const std::vector<vint> map = Map(keep, source.dimen, kept);
    net1* made = nullptr;
    NewNetwork(s, made, kept, KeptFirstModeSize(source, keep));
    ClearAdjacency(*made);
    made->mulnet = source.mulnet;
    if (source.l != nullptr) {
        // Starting after l and stopping once l itself is handled copies each line once, also when
        // the ring holds a single line.
        const lines* line = source.l->nextl;
        for (;;) {
            const vint tail = ArcTail(source, line);
            const vint head = ArcHead(source, line);
            const vint a = map[static_cast<std::size_t>(tail)];
            const vint b = map[static_cast<std::size_t>(head)];
            if (a != 0 && b != 0)
                AddLine(*made, a, b, line->k, line->nnum, line->val, line->edge, LineLabel(line));
            if (line == source.l)
                break;
            line = line->nextl;
        }
    }
    if (FullVertexData) {
        for (vint v = source.dimen; v >= 1; --v) {
            const vint w = map[static_cast<std::size_t>(v)];
            if (w == 0)
                continue;
            const datavp& record = source.vd[static_cast<std::size_t>(v)];
            // A shared record is one object in both networks, so a later change to it shows in
            // both.
            if (shareVertexData) {
                made->vd[static_cast<std::size_t>(w)] = record;
                continue;
            }
            auto copy = std::make_shared<datav>();
            copy->id = record->id;
            copy->x = record->x;
            copy->y = record->y;
            copy->z = record->z;
            copy->koord = record->koord;
            // Vertex 7 gets the description "  7", which keeps its old number readable after the
            // renumbering.
            copy->opis = std::make_shared<std::string>("  " + IntToString(v));
            made->vd[static_cast<std::size_t>(w)] = copy;
        }
    }
    return made;
}

void KeepVerticesInPlace(net1& net, const std::vector<char>& keep) {
    vint kept = 0;
    const std::vector<vint> map = Map(keep, net.dimen, kept);
    // Taken while dimen and dimen2 still describe the uncut network.
    const vint firstMode = KeptFirstModeSize(net, keep);
    if (net.l != nullptr) {
        bool any = false;
        lines* line = net.l;
        do {
            // k serves as the mark here, so its earlier value is lost on every line: 1 for a line
            // that stays, 0 for one with a dropped end.
            line->k = map[static_cast<std::size_t>(line->i)] != 0 &&
                              map[static_cast<std::size_t>(line->j)] != 0
                          ? 1
                          : 0;
            any = any || line->k == 0;
            line = line->nextl;
        } while (line != net.l);
        // The deletion must come before the renumbering below, which would give a dropped end the
        // number 0.
        if (any)
            DeleteMarkedLines(net, 1);
        // The deletion may have emptied the ring.
        if (net.l != nullptr) {
            line = net.l;
            do {
                line->i = map[static_cast<std::size_t>(line->i)];
                line->j = map[static_cast<std::size_t>(line->j)];
                line = line->nextl;
            } while (line != net.l);
        }
    }
    std::vector<linesp> entries(static_cast<std::size_t>(kept) + 1, nullptr);
    std::vector<datavp> records;
    if (FullVertexData)
        records.assign(static_cast<std::size_t>(kept) + 1, nullptr);
    for (vint v = 1; v <= net.dimen; ++v) {
        const vint w = map[static_cast<std::size_t>(v)];
        if (w == 0)
            continue;
        entries[static_cast<std::size_t>(w)] = net.vl[static_cast<std::size_t>(v)];
        if (FullVertexData)
            records[static_cast<std::size_t>(w)] = net.vd[static_cast<std::size_t>(v)];
    }
    net.vl = std::move(entries);
    if (FullVertexData)
        net.vd = std::move(records);
    // Set only now, because the loop above still runs over the old numbers.
    net.dimen = kept;
    net.dimen2 = firstMode;
}

// The inverse of Map: keeping 2 and 4 gives {0, 2, 4}, so new vertex 2 was old vertex 4.
std::vector<vint> KeptSources(const std::vector<char>& keep, vint n) {
    std::vector<vint> sources(1, 0);
    for (vint v = 1; v <= n; ++v)
        if (keep[static_cast<std::size_t>(v)] != 0)
            sources.push_back(v);
    return sources;
}

std::vector<vint> DegreesByDirection(const net1& net, int mode) {
    std::vector<vint> degree(static_cast<std::size_t>(net.dimen) + 1, 0);
    if (net.l == nullptr)
        return degree;
    const lines* line = net.l;
    do {
        const vint tail = ArcTail(net, line);
        const vint head = ArcHead(net, line);
        // An arc from 3 to 3 adds 2 to vertex 3 in mode 2, but 1 in modes 0 and 1.
        if (line->edge || mode == 2) {
            ++degree[static_cast<std::size_t>(line->i)];
            ++degree[static_cast<std::size_t>(line->j)];
        } else {
            ++degree[static_cast<std::size_t>(mode == 0 ? head : tail)];
        }
        line = line->nextl;
    } while (line != net.l);
    return degree;
}

} // namespace vanzo
