// The N lines of the reductions and of the networks of hierarchies: DEGRED,
// DEGREDCLS, HIERNET and HIERNETUL, and the rows of REDB, MCCABE, RED and
// INVRED, which have definitions.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "transform/hierarchy_reduction_commands.h"
#include "transform/reduction_commands.h"

namespace vanzo {

namespace {

// [direction,minimum,once,new]; the minimum is asked again in a macro.
bool Degree(MacroCall& c, std::size_t at, bool inCluster) {
    const std::int64_t direction = c.arg(at).whole;
    std::int64_t minimum = c.arg(at + 1).whole;
    if (direction > 2) {
        ShowWarning(c.s, "Direction must be 0, 1 or 2.");
        return false;
    }
    if (c.s.MacroMode &&
        !InputInteger(c.s, "Minimum degree of each vertex", "Input min. degree", minimum))
        return false;
    if (inCluster && c.s.CurrentCluster == nullptr) {
        ShowWarning(c.s, "Network and Cluster needed.");
        return false;
    }
    DegreeReduction(c.s, static_cast<int>(direction), static_cast<vint>(minimum),
                    c.arg(at + 2).whole == 0, c.arg(at + 3).whole == 1, inCluster);
    return true;
}

bool DegRed(MacroCall& c) {
    return Degree(c, 1, false);
}
bool DegRedCls(MacroCall& c) {
    return Degree(c, 2, true);
}

// The networks of hierarchies need vertex records: nothing in the large
// editions.
bool HierNet(MacroCall& c) {
    if (LargeEdition)
        return true;
    NetworkFromHierarchy(c.s, c.arg(1).truth, false, nullptr);
    return true;
}

bool HierNetUl(MacroCall& c) {
    if (LargeEdition)
        return true;
    const net1* labels = c.s.CurrentNetwork;
    NetworkFromHierarchy(c.s, c.arg(2).truth, true, labels);
    return true;
}

constexpr MacroCommandRow Rows[] = {
    {DegreeReductionCode.word, CodeMatch::Whole, 0, "net byte int int int", std::nullopt, &DegRed},
    {DegreeReductionInClusterCode.word, CodeMatch::Whole, 0, "net clu byte int int int",
     std::nullopt, &DegRedCls},
    DefinedRow<SubdivisionsCommand>(),
    DefinedRow<McCabeCommand>(),
    DefinedRow<ReduceByHierarchyCommand>(),
    DefinedRow<ExpandReductionCommand>(),
    {HierarchyNetworkCode.word, CodeMatch::Whole, 0, "hier one", std::nullopt, &HierNet},
    {HierarchyNetworkLabelsCode.word, CodeMatch::Whole, 0, "hier net one", std::nullopt,
     &HierNetUl},
};

} // namespace

std::span<const MacroCommandRow> ReductionCommandRows() {
    return Rows;
}

} // namespace vanzo
