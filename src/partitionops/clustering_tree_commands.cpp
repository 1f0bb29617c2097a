#include "partitionops/clustering_tree_commands.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"

#include <algorithm>

namespace vanzo {

namespace {

// The units of a tree of this many entries: the first half of them.
vint UnitsOf(vint entries) {
    return (entries + 1) / 2;
}

} // namespace

bool HasTreeAndHeights(const Session& s) {
    return s.CurrentPartition != nullptr && s.CurrentVector != nullptr &&
           s.CurrentPartition->dimen == s.CurrentVector->dimen;
}

std::int64_t TreeUnits(const Session& s) {
    return s.CurrentPartition != nullptr ? UnitsOf(s.CurrentPartition->dimen) : 0;
}

// Proposed: the remembered threshold when it lies within the heights of the
// tree's inner nodes, else their middle. With every height negative the box
// accepts nothing and can only be cancelled.
bool AskClusteringThreshold(Session& s, std::span<double> values, bool) {
    const vec& h = *s.CurrentVector;
    double hi = 0, lo = 999999999999999.9;
    for (vint c = UnitsOf(h.dimen) + 1; c <= h.dimen; ++c) {
        const double x = h.p[static_cast<std::size_t>(c)];
        hi = std::max(hi, x);
        if (x >= 0)
            lo = std::min(lo, x);
    }
    double threshold = lo <= values[0] && values[0] <= hi ? values[0] : (lo + hi) / 2;
    if (!InputRealInRange(s, "Input threshold value", lo, hi, threshold))
        return false;
    values[0] = threshold;
    return true;
}

// The nodes above the units up to the root's number; proposed the node
// accepted last, or the root.
bool AskSubtreeNode(Session& s, std::span<double> values, bool) {
    const clu1& tree = *s.CurrentPartition;
    const vint n = UnitsOf(tree.dimen);
    vint top = 0;
    for (vint c = n + 1; c <= tree.dimen; ++c)
        top = std::max(top, tree.p[static_cast<std::size_t>(c)]);
    std::int64_t node = values[0] >= 1 ? static_cast<std::int64_t>(values[0]) : top;
    if (!InputIntegerInRange(s, "Generate Hierarchy",
                             "Select node: [" + IntToString(n + 1) + ".." + IntToString(top) + "]",
                             node, n + 1, top))
        return false;
    values[0] = static_cast<double>(node);
    return true;
}

bool RunClusteringThreshold(CommandRun& r, std::span<const double> values) {
    PartitionFromClusteringThreshold(r.s, values[0]);
    return true;
}

bool RunClusteringSize(CommandRun& r, std::span<const double> values) {
    PartitionFromClusteringSize(r.s, static_cast<vint>(values[0]));
    return true;
}

bool RunSubtreeHierarchy(CommandRun& r, std::span<const double> values) {
    ExtractSubtreeAsHierarchy(r.s, static_cast<vint>(values[0]));
    return true;
}

} // namespace vanzo
