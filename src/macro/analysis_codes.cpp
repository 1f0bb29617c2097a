// The lines of components, acyclic networks, degrees, cores, extraction
// and removal of vertices: N, C, P and V rows.
#include "analysis/acyclic.h"
#include "analysis/acyclic_commands.h"
#include "analysis/component_commands.h"
#include "analysis/cores.h"
#include "analysis/degree_commands.h"
#include "analysis/degrees.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/text_case.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "transform/subnetwork_commands.h"
#include "transform/vertex_renumbering_commands.h"

#include <cmath>

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

// A replayed line is checked as the menu checks it.
bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

bool SamePartitionSize(MacroCall& c) {
    return c.s.CurrentPartition->dimen == c.s.CurrentNetwork->dimen ||
           Refuse(c, "Network and Partition of equal size needed.");
}

// The direction token, kept for the commands that read it later.
int Direction(MacroCall& c, std::size_t at) {
    c.s.DirectionMode = static_cast<std::uint8_t>(c.arg(at).whole);
    const int mode = c.s.DirectionMode;
    return mode == InputMode || mode == OutputMode ? mode : AllMode;
}

// ---- N

bool Ext(MacroCall& c) {
    if (!SamePartitionSize(c))
        return false;
    ExtractSubnetworkByPartition(c.s, *c.s.CurrentPartition, c.arg(2).text, c.arg(3).truth);
    return true;
}

bool ExtNetAll(MacroCall& c) {
    if (!SamePartitionSize(c))
        return false;
    ExtractEachSelectedCluster(c.s, *c.s.CurrentPartition, c.arg(2).text);
    return true;
}

bool Ext2M(MacroCall& c) {
    if (!SamePartitionSize(c))
        return false;
    ExtractTwoMode(c.s, c.arg(2).text, c.arg(3).text);
    return true;
}

bool RemVert(MacroCall& c) {
    RemoveVertices(c.s, c.arg(1).text, c.arg(2).truth);
    return true;
}

template <bool FromVertex> bool VertexCluster(MacroCall& c) {
    vint vertex = static_cast<vint>(c.arg(2).whole);
    if (!InputVertexNumber(c.s, vertex, "Select vertex"))
        return false;
    if (vertex < 1 || vertex > c.s.CurrentNetwork->dimen)
        return false;
    AddArcsVertexCluster(c.s, vertex, FromVertex);
    return true;
}

constexpr MacroCommandRow NetworkRows[] = {
    {ExtractByPartitionCode.word, CodeMatch::Whole, 0, "net part sel byte", None, &Ext},
    {ExtractEachClusterCode.word, CodeMatch::Whole, 0, "net part sel word", None, &ExtNetAll},
    {ExtractTwoModeCode.word, CodeMatch::Whole, 0, "net part sel sel", None, &Ext2M},
    {RemoveVerticesCode.word, CodeMatch::Whole, 0, "net sel byte", None, &RemVert},
    DefinedRow<ExtractByClusterCommand>(),
    DefinedRow<ReorderNetworkCommand>(),
    {ArcsFromVertexCode.word, CodeMatch::Whole, 0, "net clu int", None, &VertexCluster<true>},
    {ArcsToVertexCode.word, CodeMatch::Whole, 0, "net clu int", None, &VertexCluster<false>},
};

// ---- C

bool IsMax(const MacroArg& word) {
    return UpperCase(word.text) == "MAX";
}

bool ValCoreT(MacroCall& c) {
    const vec& v = *c.s.CurrentVector;
    for (vint i = 2; i <= v.dimen; ++i)
        if (!(v.p[static_cast<std::size_t>(i)] > v.p[static_cast<std::size_t>(i) - 1]))
            return Refuse(c, "Thresholds in vector must be increasing numbers.");
    if (v.dimen < 1)
        return Refuse(c, "Thresholds in vector must be increasing numbers.");
    ValuedCoreOptions o;
    o.mode = Direction(c, 3);
    o.useMax = IsMax(c.arg(2));
    o.byVector = true;
    o.first = o.step = -1;
    o.thresholds = &v;
    ValuedCorePartition(c.s, o);
    return true;
}

bool ValCoreS(MacroCall& c) {
    ValuedCoreOptions o;
    o.first = c.arg(1).real;
    o.step = c.arg(2).real;
    if (!(o.step > 0) || !std::isfinite(o.first) || !std::isfinite(o.step))
        return Refuse(c, "Input Step (>0).");
    o.useMax = IsMax(c.arg(3));
    o.mode = Direction(c, 4);
    ValuedCorePartition(c.s, o);
    return true;
}

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<DegreePartitionCommand>(),
    DefinedRow<ComponentsCommand>(),
    DefinedRow<PeriodicComponentsCommand>(),
    DefinedRow<CorePartitionCommand>(),
    {ValuedCoresByVectorCode.word, CodeMatch::Whole, 0, "net vec word byte", None, &ValCoreT},
    {ValuedCoresByStepCode.word, CodeMatch::Whole, 0, "net kreal kreal word byte", None, &ValCoreS},
    DefinedRow<DepthPartitionCommand>(),
    DefinedRow<FirstVerticesCommand>(),
    DefinedRow<LastVerticesCommand>(),
};

// ---- P and V

bool TopSort(MacroCall& c) {
    MakeTopologicalOrdering(c.s);
    return true;
}

constexpr MacroCommandRow PermutationRows[] = {
    {TopologicalOrderCode.word, CodeMatch::Whole, 0, "net", None, &TopSort},
};

constexpr MacroCommandRow VectorRows[] = {
    DefinedRow<DegreeVectorCommand>(),
};

} // namespace

std::span<const MacroCommandRow> AnalysisNetworkRows() {
    return NetworkRows;
}
std::span<const MacroCommandRow> AnalysisPartitionRows() {
    return PartitionRows;
}
std::span<const MacroCommandRow> AnalysisPermutationRows() {
    return PermutationRows;
}
std::span<const MacroCommandRow> AnalysisVectorRows() {
    return VectorRows;
}

} // namespace vanzo
