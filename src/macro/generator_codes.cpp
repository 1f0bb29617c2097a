// The N lines of the generators of new networks, each read through its
// command's definition.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "macro/command_table.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "platform/random.h"
#include "transform/acyclic_transform_commands.h"
#include "transform/bernoulli_poisson_commands.h"
#include "transform/extended_model.h"
#include "transform/generator_commands.h"
#include "transform/networks_from_partitions_commands.h"
#include "transform/petri_commands.h"
#include "transform/scale_free_commands.h"
#include "transform/simple_random_networks.h"
#include "transform/small_world.h"

#include <cstdint>

namespace vanzo {

namespace {

// In the order the codes are compared.
constexpr MacroCommandRow Rows[] = {
    DefinedRow<ExtendedModelSimpleCommand>(),     DefinedRow<ExtendedModelCommand>(),
    DefinedRow<FixedOutDegreeSimpleCommand>(),    DefinedRow<FixedOutDegreeCommand>(),
    DefinedRow<FixedArcsSimpleCommand>(),         DefinedRow<FixedArcsCommand>(),
    DefinedRow<TwoModeFromPartitionCommand>(),    DefinedRow<TwoModeFromPartitionNetCommand>(),
    DefinedRow<DegreesNetworkCommand>(),          DefinedRow<UndirectedDegreesNetworkCommand>(),
    DefinedRow<InOutDegreesNetworkCommand>(),     DefinedRow<PreprintTransformationCommand>(),
    DefinedRow<FlowGraphReductionCommand>(),      DefinedRow<CreateEmptyNetworkCommand>(),
    DefinedRow<CompleteDirectedNetworkCommand>(), DefinedRow<CompleteUndirectedNetworkCommand>(),
    DefinedRow<BernoulliPoissonNetworkCommand>(), DefinedRow<SmallWorldNetworkCommand>(),
    DefinedRow<ScaleFreeDirectedCommand>(),
};

// This table is separate from Rows because it is handed out through its own accessor,
// PetriPartitionRows. A row placed in Rows would be reached through GeneratorCommandRows instead.
constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<PetriRandomCommand>(),
};

// Kept apart from PartitionRows in the same way: PetriHierarchyRows is the one accessor that
// returns it.
constexpr MacroCommandRow HierarchyRows[] = {
    DefinedRow<PetriCompleteCommand>(),
};

} // namespace

// The span views a constexpr array of static storage, so a caller may keep it for the whole run
// and frees nothing. Its length comes from the array type, so a row added to Rows is included
// without a change here.
std::span<const MacroCommandRow> GeneratorCommandRows() {
    return Rows;
}
// Hands out PartitionRows, not Rows, so a caller that wants the generators as well has to ask
// GeneratorCommandRows separately.
std::span<const MacroCommandRow> PetriPartitionRows() {
    return PartitionRows;
}
// Like the other two accessors, it builds nothing per call and returns a view of fixed rows.
std::span<const MacroCommandRow> PetriHierarchyRows() {
    return HierarchyRows;
}

} // namespace vanzo
