// The records of partitions, permutations (VertexIDs in the large editions),
// vectors, clusters and hierarchies. Payload arrays hold dimen + 1 entries;
// entry 0 is unused, values are at 1..dimen.
#pragma once

#include "core/edition.h"
#include "core/vertex_lists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

// A partition (cluster number per vertex), permutation (position per vertex)
// or VertexID object (identifying number per vertex).
struct clu1 {
    std::vector<vint> p;
    std::int32_t oznaka_tabele = 0;
    std::string vsebina;
    vint dimen = 0;
    clu1* nasl = nullptr;
};
using kazclu = clu1*;

// A vector: one real per vertex; dimension 1 serves as a scalar.
struct vec {
    std::vector<double> p;
    std::int32_t oznaka_tabele = 0;
    std::string vsebina;
    vint dimen = 0;
    vec* nasl = nullptr;
};
using kazvec = vec*;

// A cluster: a ring of member vertex numbers held by its last node.
struct skupina {
    skupina() = default;
    skupina(const skupina&) = delete;
    skupina& operator=(const skupina&) = delete;
    ~skupina() { FreeRing(k); }

    kazstack k = nullptr;
    std::int32_t oznaka_tabele = 0;
    std::string vsebina;
    vint dimen = 0; // number of members
    skupina* nasl = nullptr;
};
using kazsku = skupina*;

// Node types of a hierarchy.
enum : std::uint8_t { NodePlain = 0, NodeClose = 1, NodeCut = 2, NodeBorder = 3 };

// A node of a hierarchy.
struct vozel {
    vozel() = default;
    vozel(const vozel&) = delete;
    vozel& operator=(const vozel&) = delete;
    ~vozel() { FreeRing(cluster); }

    std::string ime;
    vint id = 0;
    std::string imepov;
    double nivo = 0;
    vint vrstica = 0;
    vint num = 0;
    std::uint8_t tip = NodePlain;
    vozel* naprej = nullptr;    // first child
    vozel* nazaj = nullptr;     // parent
    vozel* levo = nullptr;      // previous sibling
    vozel* desno = nullptr;     // next sibling
    kazstack cluster = nullptr; // own member vertices: a ring held by its last node
};
using kaza = vozel*;

// Frees a node, all its descendants and all its later siblings with theirs
// (an explicit stack: the depth of a tree comes from input).
void FreeHierarchyNodes(vozel* node);

// A hierarchy: a tree of nodes under the root "Root".
struct hier {
    hier() = default;
    hier(const hier&) = delete;
    hier& operator=(const hier&) = delete;
    ~hier() { FreeHierarchyNodes(k); }

    kaza k = nullptr; // the root
    std::int32_t oznaka_tabele = 0;
    std::string vsebina;
    vint dimen = 0; // number of vertices the hierarchy covers
    hier* nasl = nullptr;
};
using kazhi = hier*;

} // namespace vanzo
