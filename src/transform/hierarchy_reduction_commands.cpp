/*
 * Connects the hierarchy and network conversions to the command frame: predicates on the session's
 * state, and run functions that pass on the typed values. In the large editions the run functions
 * do nothing and still report success.
 */
#include "transform/hierarchy_reduction_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/objects.h"

namespace vanzo {

bool HasVertexRecords(const Session&) {
    return FullVertexData;
}

// A hierarchy of dimension 10 covers a network of 6 vertices, one of dimension 5 does not.
bool HasHierarchyCoveringNetwork(const Session& s) {
    if (LargeEdition)
        return true;
    return s.CurrentNetwork != nullptr && s.CurrentHierarchy != nullptr &&
           s.CurrentHierarchy->dimen >= s.CurrentNetwork->dimen;
}

// Needs a current hierarchy, which it reads without a test.
bool HasBuiltHierarchy(const Session& s) {
    return s.CurrentHierarchy->vsebina.find(':') == std::string::npos;
}

bool RunReduceByHierarchy(CommandRun& r, std::span<const double>) {
    if (!LargeEdition)
        ReduceByHierarchy(r.s);
    return true;
}

bool RunExpandReduction(CommandRun& r, std::span<const double>) {
    if (!LargeEdition)
        ExpandReduction(r.s, r.random);
    return true;
}

// Nothing in the large editions, which keep no vertex records.
bool RunHierarchyNetwork(CommandRun& r, std::span<const double> values) {
    if (!LargeEdition)
        NetworkFromHierarchy(r.s, values[0] != 0, false, nullptr);
    return true;
}

// The network current at the call supplies the labels, and the new one then takes its place.
bool RunHierarchyNetworkLabels(CommandRun& r, std::span<const double> values) {
    if (!LargeEdition)
        NetworkFromHierarchy(r.s, values[0] != 0, true, r.s.CurrentNetwork);
    return true;
}

} // namespace vanzo
