// The records of partitions, permutations (VertexIDs in the large editions),
// vectors, clusters and hierarchies. Payload arrays hold dimen + 1 entries;
// entry 0 is unused, values are at 1..dimen. docs/glossary.md explains the
// record and field names.
#pragma once

#include "core/base/edition.h"
#include "core/model/vertex_lists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

// A partition (cluster number per vertex), permutation (position per vertex)
// or VertexID object (identifying number per vertex).
struct clu1 {
    std::vector<vint> p;            // the value of each vertex 1..dimen
    std::int32_t oznaka_tabele = 0; // the object number, from the kind's counter
    std::string vsebina;            // the title: "<number>. <description> (<dimen>)"
    vint dimen = 0;                 // the number of vertices
    clu1* nasl = nullptr;           // the next object of the list
};
using kazclu = clu1*;

// A vector: one real per vertex; dimension 1 serves as a scalar.
struct vec {
    std::vector<double> p;          // the value of each vertex 1..dimen
    std::int32_t oznaka_tabele = 0; // the object number, from the kind's counter
    std::string vsebina;            // the title: "<number>. <description> (<dimen>)"
    vint dimen = 0;                 // the number of vertices
    vec* nasl = nullptr;            // the next object of the list
};
using kazvec = vec*;

// A cluster: a ring of member vertex numbers held by its last node.
struct skupina {
    skupina() = default;
    skupina(const skupina&) = delete;
    skupina& operator=(const skupina&) = delete;
    ~skupina() { FreeRing(k); }

    kazstack k = nullptr;           // the ring of member vertices, held by its last node
    std::int32_t oznaka_tabele = 0; // the object number, from the kind's counter
    std::string vsebina;            // the title: "<number>. <description> (<dimen>)"
    vint dimen = 0;                 // the number of members
    skupina* nasl = nullptr;        // the next object of the list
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

    std::string ime;              // the name (character references decoded)
    vint id = 0;                  // the node's number
    std::string imepov;           // a second name
    double nivo = 0;              // the level: the height at which the node's cluster formed
    vint vrstica = 0;             // the depth when read from a file, then the row in the window
    vint num = 0;                 // a counter: the members in the node's subtree when counted
    std::uint8_t tip = NodePlain; // NodePlain, NodeClose, NodeCut or NodeBorder
    vozel* naprej = nullptr;      // first child
    vozel* nazaj = nullptr;       // parent
    vozel* levo = nullptr;        // previous sibling
    vozel* desno = nullptr;       // next sibling
    kazstack cluster = nullptr;   // own member vertices: a ring held by its last node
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

    kaza k = nullptr;               // the root
    std::int32_t oznaka_tabele = 0; // the object number, from the kind's counter
    std::string vsebina;            // the title: "<number>. <description> (<dimen>)"
    vint dimen = 0;                 // the number of vertices the hierarchy covers
    hier* nasl = nullptr;           // the next object of the list
};
using kazhi = hier*;

} // namespace vanzo
