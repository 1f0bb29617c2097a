// The E lines of the matrix pictures: the vertex matrix (MATRIXEPS,
// MATRIXSVG) and the cluster block matrix (MATRIXCLUEPS, MATRIXCLUSVG),
// defined in export/matrix_export_commands.h. They run in all three
// editions. A permutation or partition that does not map, or does not fit
// the network, fails the line and nothing is written.
#include "export/matrix_export_commands.h"
#include "macro/command_table.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<MatrixEpsCommand>(),
    DefinedRow<MatrixSvgCommand>(),
    DefinedRow<MatrixClusterEpsCommand>(),
    DefinedRow<MatrixClusterSvgCommand>(),
};

} // namespace

std::span<const MacroCommandRow> MatrixPictureCommandRows() {
    return Rows;
}

} // namespace vanzo
