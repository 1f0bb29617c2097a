/*
 * Gathers the addresses of the command definitions declared across the program's command headers
 * and hands them out as one read-only list, so that a check can walk them without knowing which
 * header each comes from. Two constant tables hold the addresses: one for both editions, one for
 * the standard edition alone. The first call of the accessor joins them into a vector that lives
 * until the program ends, and later calls return a view of that same vector. The definitions
 * themselves are not copied: an entry is the address of the very object the command headers
 * declare, so comparing addresses is enough to recognise one.
 */
#include "macro/defined_commands.h"

#include "analysis/acyclic_commands.h"
#include "analysis/bicomponent_commands.h"
#include "analysis/centrality_commands.h"
#include "analysis/component_commands.h"
#include "analysis/critical_path_commands.h"
#include "analysis/degree_commands.h"
#include "analysis/dendrogram_commands.h"
#include "analysis/dissimilarity_commands.h"
#include "analysis/distance_commands.h"
#include "analysis/ei_index_commands.h"
#include "analysis/genealogy_commands.h"
#include "analysis/generalized_core_commands.h"
#include "analysis/hierarchical_clustering_commands.h"
#include "analysis/hubs_authorities_commands.h"
#include "analysis/island_commands.h"
#include "analysis/laplacian_commands.h"
#include "analysis/line_rank_commands.h"
#include "analysis/line_value_info_commands.h"
#include "analysis/main_path_commands.h"
#include "analysis/max_flow_commands.h"
#include "analysis/neighbourhood_commands.h"
#include "analysis/network_index_commands.h"
#include "analysis/network_info_commands.h"
#include "analysis/numbering_commands.h"
#include "analysis/object_info_commands.h"
#include "analysis/partition_index_commands.h"
#include "analysis/path_commands.h"
#include "analysis/probabilistic_flow_commands.h"
#include "analysis/symmetric_acyclic_commands.h"
#include "analysis/traversal_weight_commands.h"
#include "analysis/two_mode_core_commands.h"
#include "analysis/valued_core_commands.h"
#include "analysis/vertex_index_commands.h"
#include "blockmodel/blockmodel_commands.h"
#include "communities/balance_commands.h"
#include "communities/community_commands.h"
#include "communities/label_propagation_commands.h"
#include "communities/morale_commands.h"
#include "communities/quality_commands.h"
#include "communities/travelling_salesman_commands.h"
#include "core/base/edition.h"
#include "draw/draw_view_commands.h"
#include "draw/layers_commands.h"
#include "draw/layout_correlation_commands.h"
#include "draw/picture_commands.h"
#include "draw/project_append_commands.h"
#include "draw/scene_export_commands.h"
#include "draw/spin_commands.h"
#include "exchange/delimited_export_commands.h"
#include "exchange/program_send_commands.h"
#include "export/matrix_export_commands.h"
#include "layout/eigenvector_commands.h"
#include "layout/layout_commands.h"
#include "layout/layout_transform_commands.h"
#include "macro/size_warning_commands.h"
#include "networkfiles/label_file_commands.h"
#include "networkfiles/network_file_commands.h"
#include "networkfiles/project_file_commands.h"
#include "objects/cluster_file_commands.h"
#include "objects/cluster_making_commands.h"
#include "objects/hierarchy_conversion_commands.h"
#include "objects/hierarchy_edit_commands.h"
#include "objects/hierarchy_file_commands.h"
#include "objects/object_edit_commands.h"
#include "objects/object_name_commands.h"
#include "objects/partition_file_commands.h"
#include "objects/random_cluster_commands.h"
#include "objects/vector_file_commands.h"
#include "objects/vector_making_commands.h"
#include "objects/vector_pair_commands.h"
#include "objects/vector_value_commands.h"
#include "objects/vertex_id_selection_commands.h"
#include "partitionops/cluster_fusion_commands.h"
#include "partitionops/cluster_partition_commands.h"
#include "partitionops/cluster_selection_commands.h"
#include "partitionops/clustering_tree_commands.h"
#include "partitionops/comparison_commands.h"
#include "partitionops/fragment_commands.h"
#include "partitionops/loop_commands.h"
#include "partitionops/min_max_commands.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/network_times_vector_commands.h"
#include "partitionops/network_vector_commands.h"
#include "partitionops/new_object_commands.h"
#include "partitionops/object_pair_commands.h"
#include "partitionops/one_object_commands.h"
#include "partitionops/regex_partition_commands.h"
#include "partitionops/relational_constraint_commands.h"
#include "partitionops/scalar_line_value_commands.h"
#include "partitionops/seriation_commands.h"
#include "partitionops/two_partition_commands.h"
#include "partitionops/vector_line_value_commands.h"
#include "partitionops/vector_network_change_commands.h"
#include "partitionops/vector_to_partition_commands.h"
#include "partitionops/vertex_ids_file_commands.h"
#include "temporal/network_product_commands.h"
#include "temporal/networks_in_time_commands.h"
#include "temporal/relation_commands.h"
#include "temporal/time_events_commands.h"
#include "temporal/time_interval_commands.h"
#include "transform/acyclic_transform_commands.h"
#include "transform/adding_commands.h"
#include "transform/bernoulli_poisson_commands.h"
#include "transform/generator_commands.h"
#include "transform/hierarchy_reduction_commands.h"
#include "transform/label_commands.h"
#include "transform/line_edit_commands.h"
#include "transform/line_order_commands.h"
#include "transform/line_value_commands.h"
#include "transform/lines_by_partition_commands.h"
#include "transform/mode_conversion_commands.h"
#include "transform/multiple_lines_commands.h"
#include "transform/network_copy_commands.h"
#include "transform/network_disposal_commands.h"
#include "transform/networks_from_partitions_commands.h"
#include "transform/petri_commands.h"
#include "transform/reduction_commands.h"
#include "transform/scale_free_commands.h"
#include "transform/shrink_commands.h"
#include "transform/shrink_coordinates_commands.h"
#include "transform/subnetwork_commands.h"
#include "transform/transform_commands.h"
#include "transform/two_networks_commands.h"
#include "transform/vertex_renumbering_commands.h"

#include <iterator>
#include <vector>

namespace vanzo {

namespace {

// The commands listed in both editions. The list is kept by hand: a definition declared in one of
// the headers above is not picked up by itself, and a walk over the list passes over it until its
// address stands here. Nothing in this file sorts the entries or drops repeats, so an address
// written twice would be visited twice, and a walk meets the entries in the order written,
// LouvainCommand first. The length comes from the initializer, so adding or taking out an entry
// needs no count changed elsewhere. A new entry also needs its header included above.
constexpr const CommandDefinition* Definitions[] = {
    &LouvainCommand,
    &ReadPartitionFileCommand,
    &WritePartitionFileCommand,
    &DisposePartitionCommand,
    &DisposePartitionLoweringCommand,
    &ReadPermutationFileCommand,
    &WritePermutationFileCommand,
    &DisposePermutationCommand,
    &DisposePermutationLoweringCommand,
    &ReadClusterFileCommand,
    &WriteClusterFileCommand,
    &DisposeClusterCommand,
    &DisposeClusterLoweringCommand,
    &ReadHierarchyFileCommand,
    &WriteHierarchyFileCommand,
    &DisposeHierarchyCommand,
    &DisposeHierarchyLoweringCommand,
    &ReadVectorFileCommand,
    &WriteVectorFileCommand,
    &DisposeVectorCommand,
    &DisposeVectorLoweringCommand,
    &NetworkDisposalCommand,
    &NetworkDisposalLoweringCommand,
    &CopyNetworkAddingVerticesCommand,
    &LineRankCommandDefinition,
    &LineValuesInfoCommand,
    &ReadNetworkFileCommand,
    &WriteNetworkFileCommand,
    &ReadProjectFileCommand,
    &WriteProjectFileCommand,
    &RecodeLineValuesCommand,
    &LayoutCorrelationCommand,
    &SizeWarningCommand,
    &AddLabelsFromFileCommand,
    &AddLabelsFromTwoFilesCommand,
    &AddLabelsAndDescriptionsFromFileCommand,
    &AddLabelsAndDescriptionsFromTwoFilesCommand,
    &ReadTimeEventsCommand,
    &WriteTimeEventsCommand,
    &WriteDelimitedNetworkCommand,
    &WriteDelimitedPartitionsCommand,
    &WriteDelimitedVectorsCommand,
    &SendToRCommand,
    &SendNetworkToSpssCommand,
    &SendPartitionsVectorsToSpssCommand,
    &MatrixEpsCommand,
    &MatrixSvgCommand,
    &MatrixClusterEpsCommand,
    &MatrixClusterSvgCommand,
    &AppendToProjectFileCommand,
    &LouvainMultiLevelCommand,
    &VosSingleCommand,
    &VosMultiLevelCommand,
    &LabelPropagationCommand,
    &LabelPropagationOptimizeCommand,
    &LabelPropagationSignedCommand,
    &LabelPropagationOptimizeSignedCommand,
    &FastLabelPropagationCommand,
    &FastLabelPropagationOptimizeCommand,
    &FastLabelPropagationSignedCommand,
    &FastLabelPropagationOptimizeSignedCommand,
    &VosQualityInfoCommand,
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
    &ArcsToEdgesCommand,
    &SimplifySumCommand,
    &SimplifyNumberCommand,
    &SimplifyMinCommand,
    &SimplifyMaxCommand,
    &SimplifySingleCommand,
    &RemoveLoopsCommand,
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
    &GlobalMainPathCommand,
    &KeyRouteLocalMainPathCommand,
    &KeyRouteGlobalMainPathCommand,
    &CriticalPathMethodCommand,
    &LineIslandsCommand,
    &VertexIslandsCommand,
    &RemoveLowerThanCommand,
    &RemoveHigherThanCommand,
    &RemoveWithinIntervalCommand,
    &TransposeTwoModeCommand,
    &SortLinesCommand,
    &SortLinesAscendingCommand,
    &SortLinesDescendingCommand,
    &SortRingsAscendingCommand,
    &SortRingsDescendingCommand,
    &RankArcsCommand,
    &LineValuesAsLabelsCommand,
    &DefaultVertexLabelsCommand,
    &DefaultLabelsPartitionCommand,
    &KeepExtremeArcsCommand,
    &MultiplyLineValuesCommand,
    &DivideLineValuesCommand,
    &AddToLineValuesCommand,
    &MinWithConstantCommand,
    &MaxWithConstantCommand,
    &PowerLineValuesCommand,
    &AbsoluteLineValuesCommand,
    &LineValuesToOneCommand,
    &SignedLineValuesToOneCommand,
    &AbsSqrtLineValuesCommand,
    &TruncateLineValuesCommand,
    &ExpLineValuesCommand,
    &LnLineValuesCommand,
    &NormalizeSumCommand,
    &NormalizeMaxCommand,
    &IncidenceCommand,
    &OneModeToTwoModeCommand,
    &TwoModeToOneModeCommand,
    &TwoModeColsZeroCommand,
    &NormalizeByLoopsCommand,
    &LoopsToDuplicatesCommand,
    &SiblingEdgesInputCommand,
    &SiblingEdgesOutputCommand,
    &AddSourceAndSinkCommand,
    &IdentifyCommand,
    &RemoveBetweenClustersCommand,
    &RemoveArcsBetweenTwoCommand,
    &RemoveEdgesBetweenTwoCommand,
    &DirectIncreasingCommand,
    &DirectDecreasingCommand,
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
    &ShortestPathCommand,
    &AllShortestPathsCommand,
    &KNeighboursCommand,
    &KNeighboursFromClusterCommand,
    &KNeighboursVectorsCommand,
    &HubsAuthoritiesCommand,
    &ImportantVerticesCommand,
    &CentersCommand,
    &CuthillMcKeeCommand,
    &BicomponentsCommand,
    &BicomponentsOnlyCommand,
    &AssortativityByDegreesCommand,
    &DistanceDistributionAllCommand,
    &ClusterDistanceDistributionCommand,
    &SubdivisionsCommand,
    &McCabeCommand,
    &GeneralizedCoreVectorCommand,
    &FirstVerticesCommand,
    &LastVerticesCommand,
    &DepthPartitionCommand,
    &TopologicalOrderingCommand,
    &SearchNumberingCommand,
    &ValuedCoresByStepCommand,
    &ValuedCoresByVectorCommand,
    &ReorderNetworkCommand,
    &ExtractByClusterCommand,
    &ExtractByPartitionCommand,
    &ExtractEachClusterCommand,
    &RemoveVerticesCommand,
    &ExtractTwoModeCommand,
    &ArcsFromVertexCommand,
    &ArcsToVertexCommand,
    &ExtractRelationsCommand,
    &SelectRelationsCommand,
    &CanonicalRelationsCommand,
    &ChangeRelationCommand,
    &LaplacianCentralityVectorCommand,
    &StructuralHolesVectorCommand,
    &ClusteringCC1Command,
    &ClusteringCC2Command,
    &BrokerageRolesCommand,
    &TriadicCensusCommand,
    &AddPartitionsCommand,
    &MinOfPartitionsCommand,
    &MaxOfPartitionsCommand,
    &IntersectPartitionsCommand,
    &FusePartitionsCommand,
    &MergePartitionsCommand,
    &ComposePartitionsCommand,
    &ExpandShrunkPartitionCommand,
    &PermutationFromPartitionCommand,
    &PartitionToVectorCommand,
    &VertexIdsFromPartitionCommand,
    &CanonicalByFrequencyCommand,
    &ClusterRepresentativesCommand,
    &InversePermutationCommand,
    &MirrorPermutationCommand,
    &PermutationOrbitsCommand,
    &PermutationToVectorCommand,
    &PartitionFromVertexIdsCommand,
    &PartitionByTruncatingCommand,
    &VectorToPermutationCommand,
    &CoreDegreeNumberingCommand,
    &BeckerNumberingCommand,
    &ReorderPartitionCommand,
    &ComposePartitionPermutationCommand,
    &ComposePermutationPartitionCommand,
    &BinarizeByClusterCommand,
    &ComposePartitionVectorCommand,
    &ComposePermutationVectorCommand,
    &ShrinkVectorCommand,
    &CoverPartitionCommand,
    &FusePermutationsCommand,
    &ExtractSubpartitionCommand,
    &BinarizePartitionCommand,
    &VertexIdsFromSelectedClustersCommand,
    &ExtractSubVertexIdsCommand,
    &CanonicalPartitionCommand,
    &DiffusionPartitionCommand,
    &AssortativityByVectorsCommand,
    &VectorsToLineValuesCommand,
    &REnumerationCommand,
    &REnumerationWeightedCommand,
    &TravellingSalesmanCommand,
    &InsertSubpartitionCommand,
    &ExtractSubvectorCommand,
    &ComposePermutationsCommand,
    &ComposePermutationsToPartitionCommand,
    &ThreeModeNetworkCommand,
    &RelationsToValuesCommand,
    &ValuesToRelationsLabelsCommand,
    &ValuesToRelationsCommand,
    &PartitionRelationsCommand,
    &PartitionRelationsInitialCommand,
    &PartitionRelationsTerminalCommand,
    &AffiliationValuedCommand,
    &AffiliationCommand,
    &AffiliationRelationsCommand,
    &MultiplyNetworksCommand,
    &MultiplyLoopsCommand,
    &MatchVertexLabelsCommand,
    &TwoVertexFlowCommand,
    &PairsInClusterFlowCommand,
    &PetriCompleteCommand,
    // Partitions and vectors of the current network that ask nothing.
    &LabelsPartitionCommand,
    &ShapesPartitionCommand,
    &RegexPartitionCommand,
    &ModesPartitionCommand,
    &BowTieCommand,
    &PCliquesCommand,
    &GreedyPartitionCommand,
    &InfluencePartitionCommand,
    &RefinePartitionCommand,
    &ColorVerticesCommand,
    &CompleteColoringCommand,
    &LineValuesSumCommand,
    &LineValuesMinCommand,
    &LineValuesMaxCommand,
    &GetCoordinateCommand,
    &GetAllCoordinatesCommand,
    &GetLoopsCommand,
    &NeighboursSumCommand,
    &NeighboursMinCommand,
    &NeighboursMaxCommand,
    &HarmonicFunctionCommand,
    // The transforms of the current vector by a constant.
    &MultiplyVectorCommand,
    &DivideVectorCommand,
    &AddConstantToVectorCommand,
    &PowerVectorCommand,
    &ReorderVectorCommand,
    // The first vector with the second.
    &AddVectorsCommand,
    &SubtractVectorsCommand,
    &MultiplyVectorsCommand,
    &DivideVectorsCommand,
    &MinOfVectorsCommand,
    &MaxOfVectorsCommand,
    &FuseVectorsCommand,
    &LinearRegressionCommand,
    &CartesianToPolarCommand,
    &CartesianToPolarNormalizedCommand,
    &PolarToCartesianCommand,
    &PolarToCartesianNormalizedCommand,
    &PearsonCorrelationCommand,
    // The line values of a network with a scalar.
    &MultiplyByScalarCommand,
    &AddScalarCommand,
    &SubtractScalarCommand,
    &DivideByScalarCommand,
    &MinWithScalarCommand,
    &MaxWithScalarCommand,
    &VectorToRowCommand,
    &VectorToColumnCommand,
    &SeriationOneModeCommand,
    &SeriationTwoModeCommand,
    &ClumpingOneModeCommand,
    &ClumpingTwoModeCommand,
    &NetworkIndicesInfoCommand,
    &AcyclicNetworkInfoCommand,
    &InternalExternalMinCommand,
    &InternalExternalMaxCommand,
    &LeaderPartitionCommand,
    &ZelenyIndicesVectorsCommand,
    &EIIndexCommand,
    &SignedEIIndicesCommand,
    &ModularityInfoCommand,
    &MoraleCommand,
    &StructuralBalanceCommand,
    &RelaxedBalanceCommand,
    &RelaxedBalanceDiagonalCommand,
    &PrespecifiedBalanceCommand,
    &TwoModeBalanceCommand,
    &TwoModePrespecifiedBalanceCommand,
    &VectorDissimilarityCommand,
    &NetworkDissimilarityCommand,
    &LineDissimilarityCommand,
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
    &CreateEmptyNetworkCommand,
    &CompleteDirectedNetworkCommand,
    &CompleteUndirectedNetworkCommand,
    &FixedArcsSimpleCommand,
    &FixedArcsCommand,
    &FixedOutDegreeSimpleCommand,
    &FixedOutDegreeCommand,
    &ExtendedModelSimpleCommand,
    &ExtendedModelCommand,
    &SmallWorldNetworkCommand,
    &BernoulliPoissonNetworkCommand,
    &ScaleFreeDirectedCommand,
    &ReduceByHierarchyCommand,
    &ExpandReductionCommand,
    &DegreesNetworkCommand,
    &UndirectedDegreesNetworkCommand,
    &InOutDegreesNetworkCommand,
    &TwoModeFromPartitionCommand,
    &TwoModeFromPartitionNetCommand,
    &FruchtermanCommand,
    &Fruchterman3DCommand,
    &KamadaKawaiCommand,
    &KamadaKawaiComponentsCommand,
    &KamadaKawaiInsideClustersCommand,
    &TileComponentsCommand,
    &RandomCircularCommand,
    &CircularByPermutationCommand,
    &CircularByPartitionCommand,
    &ConcentricByPartitionCommand,
    &CircularFirstLayoutCommand,
    &FitAreaKeepAspectCommand,
    &FitAreaKeepAspect2DCommand,
    &FitAreaPerAxisCommand,
    &ResizeLayoutCommand,
    &TranslateLayoutCommand,
    &ReflectYCommand,
    &ZToHalfCommand,
    &RotateLayoutCommand,
    &ResizeClusterAreasCommand,
    &PivotMdsFromClusterCommand,
    &PivotMds3DFromClusterCommand,
    &PivotMdsRandomPivotsCommand,
    &PivotMds3DRandomPivotsCommand,
    &VosMapping2DCommand,
    &VosMapping3DCommand,
    &SpinAroundCommand,
    &LayersCommand,
    &DrawViewCommand,
    &BitmapPictureCommand,
    &JpegPictureCommand,
    &EpsPictureCommand,
    &SvgPictureCommand,
    &VrmlSceneCommand,
    &X3dSceneCommand,
    &MdlMolfileCommand,
    &KinemageCommand,
    &SelectedEigenvectorsCommand,
    &FishEyeCartesianCommand,
    &FishEyePolarCommand,
    &InfoPermutationCommand,
    &InfoVertexIdCommand,
    &InfoClusterCommand,
    &EmptyClusterCommand,
    &ClusterFromVectorLowerCommand,
    &ClusterFromVectorHigherCommand,
    &PartitionFromHierarchyCommand,
    &PermutationFromHierarchyCommand,
    &UnionOfLinesCommand,
    &UnionOfVerticesCommand,
    &RelationIntersectionCommand,
    &RelationDifferenceCommand,
    &CrossIntersectionCommand,
    &CrossDifferenceCommand,
    &ExtendedNetworkCommand,
    &ShrinkByPartitionCommand,
    &ShrinkByVertexIdsCommand,
    &ShrinkByHierarchyCommand,
    &ShrinkCoordinatesByPartitionCommand,
    &ShrinkCoordinatesByHierarchyCommand,
    &DegreeReductionCommand,
    &DegreeReductionInClusterCommand,
    &HierarchyNetworkCommand,
    &HierarchyNetworkLabelsCommand,
    &AddTimeIntervalsCommand,
    &TemporalInfoCommand,
    &NetworksInTimeCommand,
    &SymmetricAcyclicCommand,
    &DendrogramEpsCommand,
    &DendrogramSvgCommand,
    &HierarchicalClusteringEpsCommand,
    &HierarchicalClusteringSvgCommand,
    &GeneralNetworkInfoCommand,
    &RelationsInfoCommand,
    // The object commands with a text or a value of the object's size.
    &ConstantVectorCommand,
    &IdentityVectorCommand,
    &IthScalarCommand,
    &AddEdgeEditCommand,
    &AddArcEditCommand,
    &DeleteEdgeEditCommand,
    &DeleteArcEditCommand,
    &ArcValueEditCommand,
    &EdgeValueEditCommand,
    &ArcRelationEditCommand,
    &EdgeRelationEditCommand,
    &PutPartitionCommand,
    &PutPermutationCommand,
    &PutVectorCommand,
    &RenameNetworkCommand,
    &RenamePartitionCommand,
    &RenamePermutationCommand,
    &RenameClusterCommand,
    &RenameHierarchyCommand,
    &RenameVectorCommand,
    &CompleteClusterCommand,
    &RandomClusterCommand,
    &ClusterFromPartitionCommand,
    &ClusterFromHierarchyCommand,
    &FlatHierarchyCommand,
    &HigherInLowerHierarchyCommand,
    &LowerInHigherHierarchyCommand,
    &DeleteClusterMemberCommand,
    &AddClusterMemberCommand,
    &ChangeNodeTypeCommand,
    &ChangeNodeNameCommand,
    &SelectVertexIdsCommand,
    &SelectSecondVertexIdsCommand,
    &InfoHierarchyCommand,
    &InfoPartitionCommand,
    &InfoVectorCommand,
    &ClusteringThresholdCommand,
    &ClusteringSizeCommand,
    &SubtreeHierarchyCommand,
    &RelationalConstraintCommand,
    &FragmentSubLabeledCommand,
    &FragmentIndLabeledCommand,
    &FragmentSubCommand,
    &FragmentIndCommand,
    &VectorToPartitionByStepCommand,
    &VectorToPartitionByThresholdsCommand,
    &NullPartitionCommand,
    &ConstantPartitionCommand,
    &IdentityPartitionCommand,
    &RandomPartitionCommand,
    &RandomTwoModePartitionCommand,
    &RandomPermutationCommand,
    &IdentityPermutationCommand,
    &VectorTimesNetworkCommand,
    &VectorTimesTwoModeCommand,
    &RemoveLinesByVectorCommand,
    &PutCoordinateCommand,
    &ExpandVertexIdsCommand,
    &PartitionFromClusterCommand,
    &ComparePartitionsCommand,
    &FuseClustersCommand,
    &CountByPartitionCommand,
    &MinMaxByPartitionCommand,
    &AdjustClusterCommand,
    &WriteVertexIdsFileCommand,
    &NetworkTimesVectorCommand,
    &RandomTwoModePermutationCommand,
    &PartitionFromPermutationCommand,
    &RemoveInsideClustersCommand,
    &PutLoopsCommand,
};

// The blockmodeling runs have their rows in the standard edition only.
constexpr const CommandDefinition* StandardEditionDefinitions[] = {
    &BlockModel1MCommand,
    &BlockModel2MCommand,
};

} // namespace

// The view returned owns nothing: it is a pointer and a length into the vector kept inside this
// function. A caller may therefore hold it between calls without copying, but must not use it
// while the program's static objects are being destroyed, when the vector may already be gone.
// Both the pointers and the definitions behind them are const through this type, so a caller can
// neither reorder or replace entries nor change a command. The list is not empty in either
// edition, since the first table goes in unconditionally.
std::span<const CommandDefinition* const> CommandDefinitions() {
    // Being static, the vector is built when control first passes here and is kept afterwards; as
    // a plain local it would be destroyed on return and the span would point at freed memory. The
    // language makes this first initialization happen once even when several threads call
    // together, the others waiting for it to finish. Being const, it cannot grow later, so its
    // storage does not move and the views already handed out stay valid. The lambda, called on the
    // spot, is what lets a const vector be filled in more than one step.
    static const std::vector<const CommandDefinition*> all = [] {
        // Starts from a copy of the whole shared table, taken in its order. Only pointers are
        // copied, so the cost is one address for an entry, and what they point to stays where it
        // was. The end is worked out from the array's own type, which is why the table can grow or
        // shrink without this line changing. The copy is needed because the constant array has a
        // fixed size and cannot itself take the further entries of the standard edition.
        std::vector<const CommandDefinition*> v(std::begin(Definitions), std::end(Definitions));
        // The standard edition's entries go after the shared ones, so the positions of the shared
        // ones are the same in both editions. With n entries in the shared table, the large
        // edition's list has n and ends with PutLoopsCommand; the standard edition's has n + 2,
        // with BlockModel1MCommand at index n and BlockModel2MCommand at n + 1. Adding them in the
        // large edition too would make a check look there for rows that edition does not have. The
        // test governs only what is listed: the second table is compiled in both, so its two
        // commands must be declared in both. The insertion may move the vector's storage, which is
        // harmless here because no view of it has been given out yet.
        if (!LargeEdition)
            v.insert(v.end(), std::begin(StandardEditionDefinitions),
                     std::end(StandardEditionDefinitions));
        // The finished vector becomes the static one by move or directly in place, so its entries
        // are not copied a second time. Entries for a further edition or condition have to be
        // added before this point, since after it the list is const. If building it throws, for
        // instance when memory runs out, the static counts as not yet initialized and the next
        // call builds it afresh.
        return v;
    }();
    // The vector turns into a span by implicit conversion, which takes its address and size and
    // allocates nothing. After the first call this is all the function does, so calling it
    // repeatedly, even in a loop, is cheap, and two calls give views of the same storage with the
    // same order and length. The conversion fits the return type because the elements of a const
    // vector are themselves const; the span could not be declared with changeable pointers without
    // dropping the const of the vector.
    return all;
}

} // namespace vanzo
