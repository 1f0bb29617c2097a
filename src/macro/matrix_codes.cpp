// The E lines of the matrix pictures: the vertex matrix (MATRIXEPS,
// MATRIXSVG) and the cluster block matrix (MATRIXCLUEPS, MATRIXCLUSVG). They
// run in all three editions. A permutation or partition that does not map,
// or does not fit the network, fails the line and nothing is written.
#include "core/frame/session.h"
#include "export/matrix_export.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

std::string Inkscape(const MacroCall& c) {
    const auto& located = c.ctx.services.LocatedProgram;
    return located ? located(OutsideProgram::Inkscape) : std::string();
}

template <bool Svg> bool VertexMatrix(MacroCall& c) {
    const std::int64_t permutation = c.arg(0).whole;
    const std::int64_t partition = c.arg(1).whole;
    MatrixOrder order = MatrixOrder::Original;
    if (permutation != 0) {
        if (c.Resolve(MacroRole::Permutation, permutation) == 0)
            return false;
        order = MatrixOrder::ByPermutation;
        if (partition != 0) {
            if (c.Resolve(MacroRole::FirstPartition, partition) == 0)
                return false;
            order = MatrixOrder::ByPermutationAndPartition;
        }
    }
    const std::int64_t variant = c.arg(2).whole;
    return ExportMatrixCommand(c.s, c.arg(3).text, variant == 2 ? 2 : 1, order, Svg, Inkscape(c));
}

template <bool Svg> bool BlockMatrix(MacroCall& c) {
    const std::int64_t kind = c.arg(3).whole;
    const std::int64_t labels = c.arg(4).whole;
    return ExportMatrixWithClustersCommand(
        c.s, c.arg(5).text, labels == 2 ? 2 : 1, static_cast<vint>(c.arg(1).whole),
        static_cast<vint>(c.arg(2).whole),
        kind == 2 ? BlockDensity::Delta : BlockDensity::Structural, Svg, Inkscape(c));
}

constexpr MacroCommandRow Rows[] = {
    {MatrixEpsCode.word, CodeMatch::Whole, 0, "int int int file", std::nullopt,
     &VertexMatrix<false>},
    {MatrixSvgCode.word, CodeMatch::Whole, 0, "int int int file", std::nullopt,
     &VertexMatrix<true>},
    {MatrixClusterEpsCode.word, CodeMatch::Whole, 0, "part int int int int file", std::nullopt,
     &BlockMatrix<false>},
    {MatrixClusterSvgCode.word, CodeMatch::Whole, 0, "part int int int int file", std::nullopt,
     &BlockMatrix<true>},
};

} // namespace

std::span<const MacroCommandRow> MatrixPictureCommandRows() {
    return Rows;
}

} // namespace vanzo
