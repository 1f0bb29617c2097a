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
// The partitions that transformations make, among the C codes.
std::span<const MacroCommandRow> TransformPartitionRows();
std::span<const MacroCommandRow> PartitionCommandRows();
// Components, acyclic networks, degrees, cores, extraction and removal of
// vertices, among the N, C, P and V codes.
std::span<const MacroCommandRow> AnalysisNetworkRows();
std::span<const MacroCommandRow> AnalysisPartitionRows();
std::span<const MacroCommandRow> AnalysisPermutationRows();
std::span<const MacroCommandRow> AnalysisVectorRows();
std::span<const MacroCommandRow> PermutationCommandRows();
std::span<const MacroCommandRow> DrawCommandRows();
std::span<const MacroCommandRow> ClusterCommandRows();
std::span<const MacroCommandRow> HierarchyCommandRows();
std::span<const MacroCommandRow> VectorCommandRows();
// The network editor's line edits among the E codes.
std::span<const MacroCommandRow> LineEditCommandRows();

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
