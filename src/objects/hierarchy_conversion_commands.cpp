/*
 * Runs the three ways of making a hierarchy from a partition, each fixing the nesting and order
 * passed to HierarchyFromPartition, and picks one of them from the user's answers.
 */
#include "objects/hierarchy_conversion_commands.h"

#include "core/frame/session.h"
#include "objects/object_file_common.h"

namespace vanzo {

namespace {

bool MakeHierarchy(CommandRun& r, bool nested, bool higherInLower, double singles) {
    HierarchyFromPartition(r.s, r.s.CurrentHierarchy, nested, higherInLower, singles != 0);
    return true;
}

} // namespace

bool RunFlatHierarchy(CommandRun& r, std::span<const double> values) {
    // values[0] is the single-vertices answer, the one parameter these definitions declare;
    // nonzero means yes.
    return MakeHierarchy(r, false, false, values[0]);
}
bool RunHigherInLowerHierarchy(CommandRun& r, std::span<const double> values) {
    return MakeHierarchy(r, true, true, values[0]);
}
bool RunLowerInHigherHierarchy(CommandRun& r, std::span<const double> values) {
    return MakeHierarchy(r, true, false, values[0]);
}

const CommandDefinition* PickedHierarchyKind(Session& s) {
    // The second question matters only for nested clusters, so a no here settles on the flat kind.
    if (!AskYes(s, MessageKind::Information, "Make nested clusters?"))
        return &FlatHierarchyCommand;
    if (AskYes(s, MessageKind::Information, "Higher clusters nested in lower?"))
        return &HigherInLowerHierarchyCommand;
    return &LowerInHigherHierarchyCommand;
}

} // namespace vanzo
