// The N lines of the generators of new networks. A replayed line calls the
// generator with the logged values; while a macro file is played the
// generator's dialog opens instead, proposing them.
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
#include "transform/scale_free.h"
#include "transform/simple_random_networks.h"
#include "transform/small_world.h"

#include <cstdint>

namespace vanzo {

namespace {

Random& Rng(MacroCall& c) {
    return *c.ctx.random;
}

bool ScaleF(MacroCall& c) {
    ScaleFreeParameters p;
    p.kind = static_cast<int>(c.arg(0).whole);
    p.adding = static_cast<int>(c.arg(1).whole);
    p.nMax = c.arg(2).whole;
    p.mMax = c.arg(3).whole;
    p.nInit = c.arg(4).whole;
    p.d = c.arg(5).real;
    p.p0 = c.arg(6).real;
    p.alpha = c.arg(7).real;
    p.beta = c.arg(8).real;
    return GenerateScaleFreeRetrying(c.s, Rng(c), p);
}

// In the order the codes are compared.
constexpr MacroCommandRow Rows[] = {
    DefinedRow<ExtendedModelSimpleCommand>(),
    DefinedRow<ExtendedModelCommand>(),
    DefinedRow<FixedOutDegreeSimpleCommand>(),
    DefinedRow<FixedOutDegreeCommand>(),
    DefinedRow<FixedArcsSimpleCommand>(),
    DefinedRow<FixedArcsCommand>(),
    DefinedRow<TwoModeFromPartitionCommand>(),
    DefinedRow<TwoModeFromPartitionNetCommand>(),
    DefinedRow<DegreesNetworkCommand>(),
    DefinedRow<UndirectedDegreesNetworkCommand>(),
    DefinedRow<InOutDegreesNetworkCommand>(),
    DefinedRow<PreprintTransformationCommand>(),
    DefinedRow<FlowGraphReductionCommand>(),
    DefinedRow<CreateEmptyNetworkCommand>(),
    DefinedRow<CompleteDirectedNetworkCommand>(),
    DefinedRow<CompleteUndirectedNetworkCommand>(),
    DefinedRow<BernoulliPoissonNetworkCommand>(),
    DefinedRow<SmallWorldNetworkCommand>(),
    {ScaleFreeCode.word, CodeMatch::Whole, 0, "int int int int int real real real real", NoRole,
     &ScaleF},
};

constexpr MacroCommandRow PartitionRows[] = {
    DefinedRow<PetriRandomCommand>(),
};

constexpr MacroCommandRow HierarchyRows[] = {
    DefinedRow<PetriCompleteCommand>(),
};

} // namespace

std::span<const MacroCommandRow> GeneratorCommandRows() {
    return Rows;
}
std::span<const MacroCommandRow> PetriPartitionRows() {
    return PartitionRows;
}
std::span<const MacroCommandRow> PetriHierarchyRows() {
    return HierarchyRows;
}

} // namespace vanzo
