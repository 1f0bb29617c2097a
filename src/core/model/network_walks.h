// Walking the ring of lines at a vertex. The entry of v's ring (vl[v]) is the
// line attached last; its successor is the oldest. The walks take the entry,
// the vertex and a direction filter (RingFilter): the lines leaving v
// (OutputMode), entering v (InputMode) or all lines; edges pass every filter.
#pragma once

#include "core/model/direction_modes.h"
#include "core/model/network.h"
#include "platform/message_pump.h"

namespace vanzo {

// A direction filter in terms of the stored direction bits, which a
// transposed network reads the other way. Made by RingFilter, or AnyDirection.
struct LineFilter {
    explicit constexpr LineFilter(DirectionModes f) : stored(f) {}
    DirectionModes stored;
};
inline constexpr LineFilter AnyDirection{AllMode};
// The filter of net for the lines leaving v, entering v or all lines.
inline LineFilter RingFilter(const net1& net, DirectionModes direction) {
    if (net.transposed && (direction == InputMode || direction == OutputMode))
        return LineFilter(direction == InputMode ? OutputMode : InputMode);
    return LineFilter(direction);
}
// The same for a direction given as its number (0, 1, any other all), for
// the walks that still carry it as a number.
inline LineFilter RingFilter(const net1& net, int direction) {
    return RingFilter(net, DirectionFromNumber(direction));
}

// The successor of a line in v's ring.
inline lines* NextAt(const lines* line, vint v) {
    return line->i == v ? line->nexti : line->nextj;
}
// The link that holds the successor of a line in v's ring.
inline lines*& LinkAt(lines* line, vint v) {
    return line->i == v ? line->nexti : line->nextj;
}

inline bool PassesFilter(const lines* line, vint v, LineFilter filter) {
    if (line->edge)
        return true;
    if (filter.stored == OutputMode)
        return (v == line->i && line->smer) || (v == line->j && !line->smer);
    if (filter.stored == InputMode)
        return (v == line->i && !line->smer) || (v == line->j && line->smer);
    return true;
}

inline linesp FirstIncidentLine(linesp entry, vint v, LineFilter filter) {
    if (entry == nullptr)
        return nullptr;
    linesp line = entry;
    do {
        if (PassesFilter(line, v, filter))
            return line;
        line = NextAt(line, v);
    } while (line != entry);
    return nullptr;
}

inline linesp NextIncidentLine(linesp entry, linesp current, vint v, LineFilter filter) {
    for (linesp line = NextAt(current, v); line != entry; line = NextAt(line, v))
        if (PassesFilter(line, v, filter))
            return line;
    return nullptr;
}

inline linesp FirstIncidentLineInOrder(linesp entry, vint v, LineFilter filter) {
    if (entry == nullptr)
        return nullptr;
    linesp start = NextAt(entry, v);
    linesp line = start;
    do {
        if (PassesFilter(line, v, filter))
            return line;
        line = NextAt(line, v);
    } while (line != start);
    return nullptr;
}

inline linesp NextIncidentLineInOrder(linesp entry, linesp current, vint v, LineFilter filter) {
    linesp start = NextAt(entry, v);
    for (linesp line = NextAt(current, v); line != start; line = NextAt(line, v))
        if (PassesFilter(line, v, filter))
            return line;
    return nullptr;
}

inline vint CountMarkedLinesAt(const net1& current, vint v, DirectionModes direction) {
    const LineFilter filter = RingFilter(current, direction);
    vint count = 0;
    linesp entry = current.vl[v];
    for (linesp line = FirstIncidentLine(entry, v, filter); line != nullptr;
         line = NextIncidentLine(entry, line, v, filter))
        if (line->k > 0)
            ++count;
    return count;
}

inline linesp NextMarkedLineAt(linesp entry, linesp current, vint v, LineFilter filter) {
    for (linesp line = NextIncidentLine(entry, current, v, filter); line != nullptr;
         line = NextIncidentLine(entry, line, v, filter))
        if (line->k > 0)
            return line;
    return nullptr;
}

inline linesp FirstMarkedLineAt(const net1& current, vint v, DirectionModes direction) {
    const LineFilter filter = RingFilter(current, direction);
    linesp entry = current.vl[v];
    linesp line = FirstIncidentLine(entry, v, filter);
    if (line == nullptr || line->k > 0)
        return line;
    return NextMarkedLineAt(entry, line, v, filter);
}

// Visits every line at every vertex 1..dimen that passes the filter, calling
// visit(v, line). Each ring is walked from its entry as FirstIncidentLine
// and NextIncidentLine walk it, but several rings are walked side by side so
// that their memory accesses overlap: the lines of one vertex come in ring
// order, the vertices interleave.
template <class Visit> void WalkAllRings(const net1& net, DirectionModes direction, Visit visit) {
    const LineFilter filter = RingFilter(net, direction);
    constexpr int Lanes = 16;
    struct Lane {
        vint v;
        linesp entry;
        linesp line;
    };
    Lane lane[Lanes];
    int active = 0;
    vint next = 1;
    auto refill = [&](Lane& x) {
        while (next <= net.dimen) {
            const vint v = next++;
            if (net.vl[v] != nullptr) {
                x = Lane{v, net.vl[v], net.vl[v]};
                __builtin_prefetch(x.line);
                return true;
            }
        }
        return false;
    };
    while (active < Lanes && refill(lane[active]))
        ++active;
    while (active > 0) {
        for (int k = 0; k < active;) {
            Lane& x = lane[k];
            if (PassesFilter(x.line, x.v, filter))
                visit(x.v, x.line);
            x.line = NextAt(x.line, x.v);
            if (x.line != x.entry) {
                __builtin_prefetch(x.line);
                ++k;
            } else if (!refill(x)) {
                x = lane[--active];
            } else {
                ++k;
            }
        }
    }
}
// The same for a direction given as its number.
template <class Visit> void WalkAllRings(const net1& net, int direction, Visit visit) {
    WalkAllRings(net, DirectionFromNumber(direction), visit);
}

inline vint OtherEnd(const lines* line, vint v) {
    return v == line->i ? line->j : line->i;
}

inline double LineWeight(bool valued, const lines* line) {
    if (valued)
        return line->val;
    return line->val > Epsilon ? 1.0 : 0.0;
}

// Calls f on every line of the network, along the ring of all lines from the
// first line to the last; the windows get their messages on the way.
template <class F> void ForEachLine(net1& net, F f) {
    if (net.l == nullptr)
        return;
    lines* line = net.l->nextl;
    for (;;) {
        lines* next = line->nextl;
        const bool last = line == net.l;
        KeepMessagesFlowing();
        f(*line);
        if (last)
            break;
        line = next;
    }
}

// The same over a network that is only read.
template <class F> void ForEachLine(const net1& net, F f) {
    if (net.l == nullptr)
        return;
    const lines* line = net.l->nextl;
    for (;;) {
        KeepMessagesFlowing();
        f(*line);
        if (line == net.l)
            break;
        line = line->nextl;
    }
}

} // namespace vanzo
