#include "macro/defined_commands.h"

#include "analysis/acyclic_commands.h"
#include "analysis/centrality_commands.h"
#include "analysis/component_commands.h"
#include "analysis/degree_commands.h"
#include "analysis/distance_commands.h"
#include "analysis/genealogy_commands.h"
#include "analysis/generalized_core_commands.h"
#include "analysis/laplacian_commands.h"
#include "analysis/main_path_commands.h"
#include "analysis/network_index_commands.h"
#include "analysis/partition_index_commands.h"
#include "analysis/probabilistic_flow_commands.h"
#include "analysis/traversal_weight_commands.h"
#include "analysis/two_mode_core_commands.h"
#include "communities/community_commands.h"
#include "objects/vector_value_commands.h"
#include "transform/acyclic_transform_commands.h"
#include "transform/petri_commands.h"
#include "transform/reduction_commands.h"
#include "transform/transform_commands.h"

namespace vanzo {

namespace {

constexpr const CommandDefinition* Definitions[] = {
    &LouvainCommand,
    &LouvainMultiLevelCommand,
    &VosSingleCommand,
    &VosMultiLevelCommand,
    &DegreePartitionCommand,
    &CorePartitionCommand,
    &DegreeVectorCommand,
    &BetweennessVectorCommand,
    &ClosenessVectorCommand,
    &ProximityPrestigeVectorsCommand,
    &ComponentsCommand,
    &PeriodicComponentsCommand,
    &TransposeCommand,
    &EdgesToArcsCommand,
    &RemoveEdgesCommand,
    &RemoveArcsCommand,
    &RemoveLowerCommand,
    &RemoveUpperCommand,
    &BidirectedToEdgesSumCommand,
    &BidirectedToEdgesMinCommand,
    &BidirectedToEdgesMaxCommand,
    &BidirectedToArcMinCommand,
    &BidirectedToArcMaxCommand,
    &ForwardLocalMainPathCommand,
    &BackwardLocalMainPathCommand,
    &LocalMainPathThroughClusterCommand,
    &GlobalMainPathThroughClusterCommand,
    &RemoveLowerThanCommand,
    &RemoveHigherThanCommand,
    &RemoveWithinIntervalCommand,
    &MinScalarCommand,
    &MaxScalarCommand,
    &NumberScalarCommand,
    &SumScalarCommand,
    &MeanScalarCommand,
    &MedianScalarCommand,
    &StdDevScalarCommand,
    &AbsoluteVectorCommand,
    &SqrtAbsVectorCommand,
    &TruncateVectorCommand,
    &InvertVectorCommand,
    &CumulateVectorCommand,
    &ExpVectorCommand,
    &LnVectorCommand,
    &NormalizeBySumCommand,
    &NormalizeByMaxCommand,
    &NormalizeByDimensionCommand,
    &NormalizeByDimensionMinus1Command,
    &StandardizeVectorCommand,
    &DiameterCommand,
    &GeodesicsCommand,
    &ThreeRingsCommand,
    &FourRingsCommand,
    &PathfinderCommand,
    &AssortativityByDegreesCommand,
    &SubdivisionsCommand,
    &McCabeCommand,
    &GeneralizedCoreVectorCommand,
    &FirstVerticesCommand,
    &LastVerticesCommand,
    &LaplacianCentralityVectorCommand,
    &NetworkIndicesInfoCommand,
    &AcyclicNetworkInfoCommand,
    &InternalExternalMinCommand,
    &InternalExternalMaxCommand,
    &LeaderPartitionCommand,
    &ZelenyIndicesVectorsCommand,
    &NeighbourClustersCommand,
    &GenealogicalLayersCommand,
    &GenerationalLayersCommand,
    &RefineLayersCommand,
    &GeneticStructureVectorsCommand,
    &ProbabilisticFlowVectorCommand,
    &SearchPathCountCommand,
    &SearchPathLinkCountCommand,
    &SearchPathNodePairCommand,
    &TwoModeCoreBorderVectorsCommand,
    &TwoModeCoreCommand,
    &ValuedTwoModeCoreCommand,
    &TwoModeCoreReviewCommand,
    &FlowGraphReductionCommand,
    &PreprintTransformationCommand,
    &PetriRandomCommand,
};

} // namespace

std::span<const CommandDefinition* const> CommandDefinitions() {
    return Definitions;
}

} // namespace vanzo
