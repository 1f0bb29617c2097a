// The lines of the paths between two vertices (N rows), which have
// definitions: SHPA first, since SHP is its prefix.
#include "analysis/path_commands.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<AllShortestPathsCommand>(),
    DefinedRow<ShortestPathCommand>(),
};

} // namespace

std::span<const MacroCommandRow> PathsNetworkRows() {
    return Rows;
}

} // namespace vanzo
