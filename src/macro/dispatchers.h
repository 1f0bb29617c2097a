// The seven dispatchers of replayed command lines, one per kind letter, each
// over its command table. Later commands join by adding rows to the tables.
#pragma once

#include "macro/command_table.h"

#include <span>
#include <string>

namespace vanzo {

std::span<const MacroCommandRow> NetworkCommandRows();
// The transformations of one network among the N codes.
std::span<const MacroCommandRow> TransformCommandRows();
// The generators of new networks (N lines).
std::span<const MacroCommandRow> GeneratorCommandRows();
// The Petri net executions (C and H lines).
std::span<const MacroCommandRow> PetriPartitionRows();
std::span<const MacroCommandRow> PetriHierarchyRows();
// Hierarchical clustering.
std::span<const MacroCommandRow> ClusteringHierarchyRows();
// Clustering with relational constraint (C and H lines).
std::span<const MacroCommandRow> ConstraintPartitionRows();
std::span<const MacroCommandRow> ConstraintHierarchyRows();
// The partitions that transformations make, among the C codes.
std::span<const MacroCommandRow> TransformPartitionRows();
// Shrinking among the N codes.
std::span<const MacroCommandRow> ShrinkCommandRows();
// The commands on a network and a partition among the N codes.
std::span<const MacroCommandRow> LinesByPartitionCommandRows();
// The operations on two networks among the N codes.
std::span<const MacroCommandRow> TwoNetworksCommandRows();
// The one- and two-mode conversions and the additions among the N codes.
std::span<const MacroCommandRow> ModeAndAddingCommandRows();
// The reductions and the networks of hierarchies among the N codes.
std::span<const MacroCommandRow> ReductionCommandRows();
std::span<const MacroCommandRow> PartitionCommandRows();
// The operations on partitions, permutations, clusters and vectors with
// partitions among the C, P, S and V codes.
std::span<const MacroCommandRow> PartitionOpsRows(char kind);
// Networks with vectors, partitions from networks, networks changed by
// vectors and scalars, seriation and clumping: N, C, P and V codes.
std::span<const MacroCommandRow> NetworkVectorRows(char kind);
// Components, acyclic networks, degrees, cores, extraction and removal of
// vertices, among the N, C, P and V codes.
std::span<const MacroCommandRow> AnalysisNetworkRows();
// Paths between two vertices among the N codes.
std::span<const MacroCommandRow> PathsNetworkRows();
// Neighbourhoods, diameter, geodesics, ring counts, Pathfinder and degree
// assortativity among the N, C and V codes.
std::span<const MacroCommandRow> DistanceNetworkRows();
std::span<const MacroCommandRow> DistancePartitionRows();
std::span<const MacroCommandRow> DistanceVectorRows();
// Bicomponents and maximum flows among the N codes, the search numberings
// among the P codes, the distributions of distances among the V codes.
std::span<const MacroCommandRow> NumberingFlowNetworkRows();
std::span<const MacroCommandRow> NumberingPermutationRows();
std::span<const MacroCommandRow> DistanceDistributionVectorRows();
std::span<const MacroCommandRow> AnalysisPartitionRows();
std::span<const MacroCommandRow> AnalysisPermutationRows();
std::span<const MacroCommandRow> AnalysisVectorRows();
// The quality measures among the N codes, community detection among the C codes.
std::span<const MacroCommandRow> CommunityNetworkRows();
std::span<const MacroCommandRow> CommunityPartitionRows();
// Blockmodeling among the C codes (none in the large editions).
std::span<const MacroCommandRow> BlockmodelPartitionRows();
// The travelling salesman among the P codes.
std::span<const MacroCommandRow> CommunityPermutationRows();
// The centralities from breadth-first searches among the V codes.
std::span<const MacroCommandRow> CentralityVectorRows();
// The indices by a partition, the dissimilarities and the genealogical
// layers among the N, C and V codes.
std::span<const MacroCommandRow> IndexNetworkRows();
std::span<const MacroCommandRow> IndexPartitionRows();
std::span<const MacroCommandRow> IndexVectorRows();
// Citation networks and cohesion among the N, C and V codes.
std::span<const MacroCommandRow> CitationNetworkRows();
std::span<const MacroCommandRow> CitationPartitionRows();
std::span<const MacroCommandRow> CitationVectorRows();
// The products of networks among the N and V codes.
std::span<const MacroCommandRow> ProductNetworkRows();
std::span<const MacroCommandRow> ProductVectorRows();
// The networks of multiple relations among the N codes.
std::span<const MacroCommandRow> RelationNetworkRows();
// The time-events files and the networks in time among the N codes.
std::span<const MacroCommandRow> TemporalNetworkRows();
// The neighbourhood indices, hubs and authorities, structural holes, the
// triadic census and brokerage roles.
std::span<const MacroCommandRow> VertexIndexNetworkRows();
std::span<const MacroCommandRow> VertexIndexPartitionRows();
std::span<const MacroCommandRow> VertexIndexVectorRows();
// The exchange files for R, SPSS and spreadsheets among the N, C and V codes.
std::span<const MacroCommandRow> ExchangeRows(char kind);
std::span<const MacroCommandRow> PermutationCommandRows();
std::span<const MacroCommandRow> DrawCommandRows();
std::span<const MacroCommandRow> ClusterCommandRows();
std::span<const MacroCommandRow> HierarchyCommandRows();
std::span<const MacroCommandRow> VectorCommandRows();
// The network editor's line edits among the E codes.
std::span<const MacroCommandRow> LineEditCommandRows();
std::span<const MacroCommandRow> DrawWindowCommandRows();
std::span<const MacroCommandRow> SceneExportCommandRows();
std::span<const MacroCommandRow> LayoutCommandRows();
// The picture export of the Draw window among the E codes; the appending to
// a project file among the N codes.
std::span<const MacroCommandRow> PictureExportCommandRows();
std::span<const MacroCommandRow> ProjectAppendCommandRows();
// The matrix pictures among the E codes.
std::span<const MacroCommandRow> MatrixPictureCommandRows();

bool RunNetworkMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o);
bool RunPartitionMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o);
bool RunPermutationMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o);
// Maps token 2 as the first network before it reads the code.
bool RunDrawMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o);
bool RunClusterMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o);
bool RunHierarchyMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o);
bool RunVectorMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o);

// The command table of a kind letter; empty for a letter without one.
std::span<const MacroCommandRow> CommandRowsOfKind(char kind);

// The dispatcher of a kind letter ('N', 'C', 'P', 'E', 'S', 'H', 'V').
bool RunKindMacroCommand(char kind, MacroContext& ctx, const std::string& line,
                         const RoleOffsets& o);

} // namespace vanzo
