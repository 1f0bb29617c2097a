// The walks the drawing code makes over a network's lines and a cluster's
// members.
#pragma once

#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "core/model/objects.h"
#include "core/model/vertex_lists.h"

namespace vanzo {

// Every line at v, in the order of v's ring from its entry (a loop once).
template <class F> void ForEachIncidentLine(const net1& net, vint v, F f) {
    const linesp entry = net.vl[static_cast<std::size_t>(v)];
    if (entry == nullptr)
        return;
    linesp line = entry;
    do {
        f(*line);
        line = NextAt(line, v);
    } while (line != entry);
}

// Every member of a cluster in ring order.
template <class F> void ForEachMember(const skupina& cluster, F f) {
    if (cluster.k == nullptr)
        return;
    const stacktype* first = cluster.k->nasl;
    const stacktype* node = first;
    do {
        f(node->id);
        node = node->nasl;
    } while (node != first);
}

} // namespace vanzo
