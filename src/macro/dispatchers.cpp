/*
 * Binds each of the seven kind letters to one command table and hands replayed lines to
 * DispatchMacroLine with that table. A caller may use a kind's own dispatcher, or pass the letter
 * to RunKindMacroCommand, which forwards to the same one. CommandRowsOfKind gives the bare table
 * without running anything. No state is kept here; what a line changes goes through the caller's
 * context.
 */
#include "macro/dispatchers.h"

namespace vanzo {

bool RunNetworkMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o) {
    return DispatchMacroLine(ctx, NetworkCommandRows(), line, o);
}

bool RunPartitionMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o) {
    return DispatchMacroLine(ctx, PartitionCommandRows(), line, o);
}

bool RunPermutationMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o) {
    return DispatchMacroLine(ctx, PermutationCommandRows(), line, o);
}

// The extra true is passed for this kind alone, so running DrawCommandRows through a plain
// DispatchMacroLine call would not be equivalent.
bool RunDrawMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o) {
    return DispatchMacroLine(ctx, DrawCommandRows(), line, o, true);
}

bool RunClusterMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o) {
    return DispatchMacroLine(ctx, ClusterCommandRows(), line, o);
}

bool RunHierarchyMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o) {
    return DispatchMacroLine(ctx, HierarchyCommandRows(), line, o);
}

bool RunVectorMacroCommand(MacroContext& ctx, const std::string& line, const RoleOffsets& o) {
    return DispatchMacroLine(ctx, VectorCommandRows(), line, o);
}

// Letters are case-sensitive: 'n' gets the empty span, not the N table. A new kind needs a case
// here and in RunKindMacroCommand, or the two disagree.
std::span<const MacroCommandRow> CommandRowsOfKind(char kind) {
    switch (kind) {
    case 'N':
        return NetworkCommandRows();
    case 'C':
        return PartitionCommandRows();
    case 'P':
        return PermutationCommandRows();
    case 'E':
        return DrawCommandRows();
    case 'S':
        return ClusterCommandRows();
    case 'H':
        return HierarchyCommandRows();
    case 'V':
        return VectorCommandRows();
    default:
        return {};
    }
}

// Goes through the named dispatchers rather than CommandRowsOfKind, so 'E' keeps its extra
// argument. An unknown letter returns false with the context untouched.
bool RunKindMacroCommand(char kind, MacroContext& ctx, const std::string& line,
                         const RoleOffsets& o) {
    switch (kind) {
    case 'N':
        return RunNetworkMacroCommand(ctx, line, o);
    case 'C':
        return RunPartitionMacroCommand(ctx, line, o);
    case 'P':
        return RunPermutationMacroCommand(ctx, line, o);
    case 'E':
        return RunDrawMacroCommand(ctx, line, o);
    case 'S':
        return RunClusterMacroCommand(ctx, line, o);
    case 'H':
        return RunHierarchyMacroCommand(ctx, line, o);
    case 'V':
        return RunVectorMacroCommand(ctx, line, o);
    default:
        return false;
    }
}

} // namespace vanzo
