// File > Network > Export as Matrix to: the vertex matrix in three orders
// and the cluster block matrix with two densities, each as EPS or as SVG +
// PDF, and the Options window's matrix page.
#include "export/matrix_export.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/matrix_export_menu_handlers.h"

namespace vanzo {

namespace {

constexpr MenuRow MatrixExportMenuTable[] = {
    Item(1, "EPS1", "EPS"),
    Item(2, "Original1", "Original")
        .Runs(&ExportMatrixClick<MatrixOrder::Original, false>, MatrixEpsCode),
    Item(2, "UsingPermutation1", "Using Permutation")
        .Runs(&ExportMatrixClick<MatrixOrder::ByPermutation, false>, MatrixEpsCode),
    Item(2, "UsingPermutationPartition1", "Using Permutation + Partition")
        .Runs(&ExportMatrixClick<MatrixOrder::ByPermutationAndPartition, false>, MatrixEpsCode),
    Item(2, "UsingPartition1", "Using Partition"),
    Item(3, "Structural1", "Structural")
        .Runs(&ExportMatrixByPartitionClick<BlockDensity::Structural, false>, MatrixClusterEpsCode),
    Item(3, "Delta1", "Delta")
        .Runs(&ExportMatrixByPartitionClick<BlockDensity::Delta, false>, MatrixClusterEpsCode),
    // The designer name SVGPDF1 belongs to File > Hierarchy > Export as Dendrogram.
    Item(1, "MatrixSVGPDF1", "SVG + PDF"),
    Item(2, "Original2", "Original")
        .Runs(&ExportMatrixClick<MatrixOrder::Original, true>, MatrixSvgCode),
    Item(2, "UsingPermutation2", "Using Permutation")
        .Runs(&ExportMatrixClick<MatrixOrder::ByPermutation, true>, MatrixSvgCode),
    Item(2, "UsingPermutationPartition2", "Using Permutation + Partition")
        .Runs(&ExportMatrixClick<MatrixOrder::ByPermutationAndPartition, true>, MatrixSvgCode)
        .Key("Shift+F4"),
    Item(2, "UsingPartition2", "Using Partition"),
    Item(3, "Structural2", "Structural")
        .Runs(&ExportMatrixByPartitionClick<BlockDensity::Structural, true>, MatrixClusterSvgCode),
    Item(3, "Delta2", "Delta")
        .Runs(&ExportMatrixByPartitionClick<BlockDensity::Delta, true>, MatrixClusterSvgCode),
    Item(1, "Options6", "Options").Runs(&Options6Click).When(&MatrixOptionsConnected),
};

} // namespace

std::span<const MenuRow> MatrixExportMenuRows() {
    return MatrixExportMenuTable;
}

} // namespace vanzo
