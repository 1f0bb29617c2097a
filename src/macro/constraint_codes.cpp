// The C and H lines of clustering with relational constraint.
#include "core/frame/command_frame.h"
#include "core/model/network.h"
#include "core/model/session.h"
#include "macro/dispatchers.h"
#include "partitionops/relational_constraint.h"

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

bool TreeAndHeights(Session& s) {
    if (s.CurrentPartition != nullptr && s.CurrentVector != nullptr &&
        s.CurrentPartition->dimen == s.CurrentVector->dimen)
        return true;
    ShowWarning(s, "Select Partition with tree and Vector with heights/sizes.");
    return false;
}

bool RelConstraint(MacroCall& c) {
    Session& s = c.s;
    const std::int64_t linkage = c.arg(1).whole, strategy = c.arg(2).whole;
    if (linkage < LinkMinimum || linkage > LinkAverage || strategy < StrategyStrict ||
        strategy > StrategyTolerant) {
        ShowWarning(s, "Linkage and strategy must be 1, 2 or 3.");
        return false;
    }
    if (s.CurrentNetwork->l == nullptr)
        return false;
    const int kind = CheckLoopsAndMixed(s);
    if (kind == 0)
        return false;
    return RelationalConstraintClustering(s, kind == 1, static_cast<int>(linkage),
                                          static_cast<int>(strategy));
}

bool CrcThres(MacroCall& c) {
    if (!TreeAndHeights(c.s))
        return false;
    PartitionFromClusteringThreshold(c.s, c.arg(2).real);
    return true;
}

bool CrcNum(MacroCall& c) {
    const std::int64_t size = c.arg(1).whole;
    if (size < 2 || size > (c.s.CurrentPartition->dimen + 1) / 2) {
        ShowWarning(c.s, "Cluster size out of range.");
        return false;
    }
    PartitionFromClusteringSize(c.s, static_cast<vint>(size));
    return true;
}

bool CrcHier(MacroCall& c) {
    if (!TreeAndHeights(c.s))
        return false;
    ExtractSubtreeAsHierarchy(c.s, static_cast<vint>(c.arg(2).whole));
    return true;
}

constexpr MacroCommandRow PartitionRows[] = {
    {RelationalConstraintCode.word, CodeMatch::Whole, 0, "net byte byte", None, &RelConstraint},
    {ClusteringThresholdCode.word, CodeMatch::Whole, 0, "part vec real", None, &CrcThres},
    {ClusteringSizeCode.word, CodeMatch::Whole, 0, "part int", None, &CrcNum},
};

constexpr MacroCommandRow HierarchyRows[] = {
    {SubtreeHierarchyCode.word, CodeMatch::Whole, 0, "part vec int", None, &CrcHier},
};

} // namespace

std::span<const MacroCommandRow> ConstraintPartitionRows() {
    return PartitionRows;
}

std::span<const MacroCommandRow> ConstraintHierarchyRows() {
    return HierarchyRows;
}

} // namespace vanzo
