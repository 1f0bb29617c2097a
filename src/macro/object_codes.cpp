// The C, P, S, H and V lines that rename, edit and dispose objects, and the
// drawing lines (E).
#include "core/number_text.h"
#include "core/object_lists.h"
#include "core/session.h"
#include "core/xml_refs.h"
#include "macro/code_helpers.h"
#include "macro/dispatchers.h"
#include "macro/reported_constants.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/vector_object.h"

namespace vanzo {

namespace {

// Partitions and permutations.

bool DisposePartition(MacroCall& c, bool lower) {
    DisposePartitionOrPermutation(c.s, c.s.PartitionList, c.s.CurrentPartition, "partition ", true,
                                  lower);
    return true;
}
bool DC(MacroCall& c) {
    return DisposePartition(c, false);
}
bool DC1(MacroCall& c) {
    return DisposePartition(c, true);
}

bool DisposePermutation(MacroCall& c, bool lower) {
    DisposePartitionOrPermutation(c.s, c.s.PermutationList, c.s.CurrentPermutation, "permutation ",
                                  true, lower);
    return true;
}
bool DP(MacroCall& c) {
    return DisposePermutation(c, false);
}
bool DP1(MacroCall& c) {
    return DisposePermutation(c, true);
}

bool PutValue(MacroCall& c, clu1& o) {
    const std::int64_t v = c.arg(0).whole;
    if (v >= 1 && v <= o.dimen)
        o.p[static_cast<std::size_t>(v)] = static_cast<vint>(c.arg(1).whole);
    LogLineAsRead(c);
    return true;
}
bool PutPartition(MacroCall& c) {
    return PutValue(c, *c.s.CurrentPartition);
}
bool PutPermutation(MacroCall& c) {
    return PutValue(c, *c.s.CurrentPermutation);
}

bool RenameClu(MacroCall& c, clu1& o) {
    RenameFromLine(c, o.vsebina, o.oznaka_tabele, o.dimen);
    return true;
}
bool CluName(MacroCall& c) {
    return RenameClu(c, *c.s.CurrentPartition);
}
bool PerName(MacroCall& c) {
    return RenameClu(c, *c.s.CurrentPermutation);
}

// Clusters.

bool DS(MacroCall& c) {
    DisposeCluster(c.s, c.s.ClusterList, c.s.CurrentCluster, true, false);
    return true;
}
bool DS1(MacroCall& c) {
    DisposeCluster(c.s, c.s.ClusterList, c.s.CurrentCluster, true, true);
    return true;
}
bool ClsName(MacroCall& c) {
    skupina& o = *c.s.CurrentCluster;
    RenameFromLine(c, o.vsebina, o.oznaka_tabele, o.dimen);
    return true;
}

// Hierarchies.

bool DH(MacroCall& c) {
    DisposeHierarchy(c.s, c.s.HierarchyList, c.s.CurrentHierarchy, true, false);
    return true;
}
bool DH1(MacroCall& c) {
    DisposeHierarchy(c.s, c.s.HierarchyList, c.s.CurrentHierarchy, true, true);
    return true;
}
bool HieName(MacroCall& c) {
    hier& o = *c.s.CurrentHierarchy;
    RenameFromLine(c, o.vsebina, o.oznaka_tabele, o.dimen);
    return true;
}

// Vectors.

bool DV(MacroCall& c) {
    DisposeVector(c.s, c.s.VectorList, c.s.CurrentVector, true, false);
    return true;
}
bool DV1(MacroCall& c) {
    DisposeVector(c.s, c.s.VectorList, c.s.CurrentVector, true, true);
    return true;
}
bool PutVector(MacroCall& c) {
    vec& o = *c.s.CurrentVector;
    const std::int64_t i = c.arg(0).whole;
    if (i >= 1 && i <= o.dimen)
        o.p[static_cast<std::size_t>(i)] = c.arg(1).real;
    LogLineAsRead(c);
    return true;
}
bool VecName(MacroCall& c) {
    vec& o = *c.s.CurrentVector;
    RenameFromLine(c, o.vsebina, o.oznaka_tabele, o.dimen);
    if (o.dimen <= 1) {
        // A scalar shows its value in its title.
        const double x = o.dimen >= 1 ? o.p[1] : 0.0;
        o.vsebina = IntToString(o.oznaka_tabele) + ". " + DecodeXmlRefs(c.arg(0).text) +
                    " (Scalar, " + ScalarValueText(x) + ")";
    }
    return true;
}

constexpr MacroRole Part = MacroRole::FirstPartition;
constexpr MacroRole Perm = MacroRole::Permutation;
constexpr MacroRole Clu = MacroRole::Cluster;
constexpr MacroRole Hier = MacroRole::Hierarchy;
constexpr MacroRole Vec = MacroRole::FirstVector;

// Each table in the order its codes are compared.
constexpr MacroCommandRow PartitionRows[] = {
    {"DC", CodeMatch::Whole, 0, "", Part, &DC},
    {"DC1", CodeMatch::Whole, 0, "", Part, &DC1},
    {"PUT", CodeMatch::Whole, 0, "int int", Part, &PutPartition},
    {"CLUNAME", CodeMatch::Whole, 0, "rest300", Part, &CluName},
};

constexpr MacroCommandRow PermutationRows[] = {
    {"DP", CodeMatch::Whole, 0, "", Perm, &DP},
    {"DP1", CodeMatch::Whole, 0, "", Perm, &DP1},
    {"PUT", CodeMatch::Whole, 0, "int int", Perm, &PutPermutation},
    {"PERNAME", CodeMatch::Whole, 0, "rest300", Perm, &PerName},
};

constexpr MacroCommandRow ClusterRows[] = {
    {"DS", CodeMatch::Whole, 0, "", Clu, &DS},
    {"DS1", CodeMatch::Whole, 0, "", Clu, &DS1},
    {"CLSNAME", CodeMatch::Whole, 0, "rest300", Clu, &ClsName},
};

constexpr MacroCommandRow HierarchyRows[] = {
    {"DH", CodeMatch::Whole, 0, "", Hier, &DH},
    {"DH1", CodeMatch::Whole, 0, "", Hier, &DH1},
    {"HIENAME", CodeMatch::Whole, 0, "rest300", Hier, &HieName},
};

constexpr MacroCommandRow VectorRows[] = {
    {"DV", CodeMatch::Whole, 0, "", Vec, &DV},
    {"DV1", CodeMatch::Whole, 0, "", Vec, &DV1},
    {"PUT", CodeMatch::Whole, 0, "int sreal", Vec, &PutVector},
    {"VECNAME", CodeMatch::Whole, 0, "rest300", Vec, &VecName},
};

} // namespace

std::span<const MacroCommandRow> PartitionCommandRows() {
    return PartitionRows;
}
std::span<const MacroCommandRow> PermutationCommandRows() {
    return PermutationRows;
}
std::span<const MacroCommandRow> ClusterCommandRows() {
    return ClusterRows;
}
std::span<const MacroCommandRow> HierarchyCommandRows() {
    return HierarchyRows;
}
std::span<const MacroCommandRow> VectorCommandRows() {
    return VectorRows;
}
// No drawing command is replayed yet.
std::span<const MacroCommandRow> DrawCommandRows() {
    return {};
}

} // namespace vanzo
