// Subnetworks induced by a set of vertices: the building blocks that keep
// mapped vertices (as a new network or in place) and the commands that
// extract the union of selected clusters of a partition, each selected
// cluster separately, or the members of the current cluster. Kept vertices
// are numbered 1, 2, ... in the order of their old numbers.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

#include <string>
#include <string_view>

namespace vanzo {

struct Session;

inline constexpr CommandCode ExtractByPartitionCode{'N', "EXT"};
inline constexpr CommandCode ExtractEachClusterCode{'N', "EXTNETALL"};
inline constexpr CommandCode ExtractByClusterCode{'N', "EXTS"};

// A vertex map over the source's vertices: 0 drops a vertex, a positive
// value is its number in the result (increasing with the old number).
struct VertexMap {
    IntArray map;       // entries 1..n
    vint kept = 0;      // n'
    vint keptFirst = 0; // m': the result's first-mode size (0: one-mode)
};

// Numbers the vertices v of src for which keep(v) holds; the result is
// two-mode only while it keeps vertices of both modes.
template <class Keep> VertexMap MapVerticesWhere(const net1& src, Keep keep) {
    VertexMap m;
    m.map.assign(static_cast<std::size_t>(src.dimen) + 1, 0);
    vint first = 0;
    for (vint v = 1; v <= src.dimen; ++v)
        if (keep(v)) {
            m.map[static_cast<std::size_t>(v)] = ++m.kept;
            if (src.dimen2 > 0 && v <= src.dimen2)
                ++first;
        }
    m.keptFirst = first > 0 && first < m.kept ? first : 0;
    return m;
}

// The map of the vertices whose value lies in the selection (values 1..n).
VertexMap MapSelectedValues(const net1& src, const IntArray& values, std::string_view selection);

// A new network dst (appended to the network list, not made current) of
// the mapped vertices and the lines among them, in ring order with their
// marks, relations, values, kinds and labels. Standard edition: vertex
// records shared, or copied with the description "  " + the old number.
void ExtractByVertexMap(Session& s, const net1& src, net1*& dst, const VertexMap& m,
                        bool shareVertexData, bool withLines = true);
void ExtractBySelectedClusters(Session& s, const net1& src, net1*& dst, const IntArray& values,
                               std::string_view selection, bool shareVertexData);
// The map of a cluster's members (repeated members once); false when a
// member lies outside 1..n (the others are still mapped).
bool MapClusterMembers(const net1& src, const skupina& cluster, VertexMap& m);

// The same cut made on net itself, which keeps its number.
void KeepVerticesInPlace(net1& net, const VertexMap& m);
void KeepSelectedClustersInPlace(net1& net, const IntArray& values, std::string_view selection);

// Large editions: a new current VertexID object for a network made by a
// map over sourceSize vertices: the entries of idsBefore (the VertexID
// object current when the command began) when it has sourceSize entries,
// else the old vertex numbers. Titled "<k>. VertexID of N<made> (<size>)".
void MakeVertexIdsOfMap(Session& s, const net1& made, vint sourceSize, const VertexMap& m,
                        const clu1* idsBefore);
// "P <k> SELECT" in the log when idsBefore is set.
void LogVertexIdSelection(Session& s, const clu1* idsBefore);

// The commands. Each makes the result the current network; the partition
// commands also make new current partitions, and in the large editions a
// new current VertexID object per extracted network.
void ExtractSubnetworkByPartition(Session& s, const clu1& partition, std::string_view selection,
                                  bool asNewNetwork);
void ExtractEachSelectedCluster(Session& s, const clu1& partition, std::string_view selection);
// False, and nothing changed, when a member of the current cluster lies
// outside 1..n.
bool ExtractSubnetworkByCluster(Session& s, bool asNewNetwork);

} // namespace vanzo
