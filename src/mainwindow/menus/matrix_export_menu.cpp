// File > Network > Export as Matrix to: the vertex matrix in three orders
// and the cluster block matrix with two densities, each as EPS or as SVG +
// PDF, and the Options window's matrix page.
#include "export/matrix_export_commands.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/matrix_export_menu_handlers.h"

namespace vanzo {

namespace {

namespace mp = matrix_export_params;

// The vertex matrix in the network's order, by the permutation, or by it
// with the partition: the item fixes which, asks about a large picture,
// then the file.
constexpr MenuCommand VertexMatrix(const CommandDefinition& d, std::span<const Need> needs,
                                   double byPermutation, double withPartition) {
    return {.definition = &d,
            .menuNeeds = needs,
            .asked = 0,
            .fixed = {byPermutation, withPartition},
            .fixedCount = 2,
            .confirmed = &VertexMatrixAccepted};
}
// The block matrix of a density: the clusters shown in details, a large
// picture asked about, then the file.
constexpr MenuCommand BlockMatrix(const CommandDefinition& d, DensityKind density) {
    return {.definition = &d,
            .menuNeeds = mp::BlockNeeds,
            .asked = 2,
            .fixed = {static_cast<double>(density)},
            .fixedCount = 1,
            .asksValues = &BlockMatrixAccepted};
}

constexpr MenuCommand EpsOriginal = VertexMatrix(MatrixEpsCommand, mp::OriginalNeeds, 0, 0);
constexpr MenuCommand EpsByPermutation =
    VertexMatrix(MatrixEpsCommand, mp::ByPermutationNeeds, 1, 0);
constexpr MenuCommand EpsWithPartition =
    VertexMatrix(MatrixEpsCommand, mp::WithPartitionNeeds, 1, 1);
constexpr MenuCommand SvgOriginal = VertexMatrix(MatrixSvgCommand, mp::OriginalNeeds, 0, 0);
constexpr MenuCommand SvgByPermutation =
    VertexMatrix(MatrixSvgCommand, mp::ByPermutationNeeds, 1, 0);
constexpr MenuCommand SvgWithPartition =
    VertexMatrix(MatrixSvgCommand, mp::WithPartitionNeeds, 1, 1);
constexpr MenuCommand EpsStructural = BlockMatrix(MatrixClusterEpsCommand, DensityKind::Structural);
constexpr MenuCommand EpsDelta = BlockMatrix(MatrixClusterEpsCommand, DensityKind::Delta);
constexpr MenuCommand SvgStructural = BlockMatrix(MatrixClusterSvgCommand, DensityKind::Structural);
constexpr MenuCommand SvgDelta = BlockMatrix(MatrixClusterSvgCommand, DensityKind::Delta);

constexpr MenuRow MatrixExportMenuTable[] = {
    Item(1, "EPS1", "EPS"),
    Item(2, "Original1", "Original").Runs(EpsOriginal),
    Item(2, "UsingPermutation1", "Using Permutation").Runs(EpsByPermutation),
    Item(2, "UsingPermutationPartition1", "Using Permutation + Partition").Runs(EpsWithPartition),
    Item(2, "UsingPartition1", "Using Partition"),
    Item(3, "Structural1", "Structural").Runs(EpsStructural),
    Item(3, "Delta1", "Delta").Runs(EpsDelta),
    // The designer name SVGPDF1 belongs to File > Hierarchy > Export as Dendrogram.
    Item(1, "MatrixSVGPDF1", "SVG + PDF"),
    Item(2, "Original2", "Original").Runs(SvgOriginal),
    Item(2, "UsingPermutation2", "Using Permutation").Runs(SvgByPermutation),
    Item(2, "UsingPermutationPartition2", "Using Permutation + Partition")
        .Runs(SvgWithPartition)
        .Key("Shift+F4"),
    Item(2, "UsingPartition2", "Using Partition"),
    Item(3, "Structural2", "Structural").Runs(SvgStructural),
    Item(3, "Delta2", "Delta").Runs(SvgDelta),
    Item(1, "Options6", "Options").Runs(&Options6Click).When(&MatrixOptionsConnected),
};

} // namespace

std::span<const MenuRow> MatrixExportMenuRows() {
    return MatrixExportMenuTable;
}

} // namespace vanzo
