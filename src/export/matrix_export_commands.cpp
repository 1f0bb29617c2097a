/*
 * Connects the matrix export commands to the command framework. The run functions turn the plain
 * numbers of a dialog or a replayed line into typed arguments for the two exports, with EPS and
 * SVG differing in one flag. The other functions answer what the framework asks before a run:
 * whether the needed objects fit together, and whether the user accepts a large picture. The
 * positions in values follow VertexParams and BlockParams, so both must change together.
 */
#include "export/matrix_export_commands.h"

#include "core/frame/session.h"
#include "core/model/network.h"
#include "export/cluster_blocks.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// A picture with a side of more than LargeMatrixSide cells is made only when
// the user says so.
bool LargeMatrixAccepted(Session& s, std::int64_t rows, std::int64_t columns) {
    // An empty question means the matrix is not large, and it counts as a yes without any dialog.
    const std::string question = LargeMatrixQuestion(rows, columns);
    return question.empty() || AskYesNo(s, question);
}

// The save dialog's filter or the line's number: 2 numbers, any other labels.
MatrixLabels LabelsOf(double number) {
    return number == 2 ? MatrixLabels::Numbers : MatrixLabels::Labels;
}

MatrixOrder OrderOf(std::span<const double> values) {
    // Only zero or not zero matters here: 5 and 0 order by the permutation, 5 and 3 add the
    // partition, and 0 and 3 give the original order, with the partition ignored.
    if (values[0] == 0)
        return MatrixOrder::Original;
    return values[1] == 0 ? MatrixOrder::ByPermutation : MatrixOrder::ByPermutationAndPartition;
}

bool RunVertexMatrix(CommandRun& r, std::span<const double> values, bool svg) {
    return ExportMatrixCommand(r.s, r.files[0], LabelsOf(values[2]), OrderOf(values), svg,
                               r.programPath);
}

bool RunBlockMatrix(CommandRun& r, std::span<const double> values, bool svg) {
    // The labels stand at index 3 here, not 2 as for the vertex matrix, because the density comes
    // before them.
    return ExportMatrixWithClustersCommand(
        r.s, r.files[0], LabelsOf(values[3]), static_cast<vint>(values[0]),
        static_cast<vint>(values[1]), values[2] == 2 ? DensityKind::Delta : DensityKind::Structural,
        svg, r.programPath);
}

} // namespace

bool RunVertexMatrixEps(CommandRun& r, std::span<const double> values) {
    return RunVertexMatrix(r, values, false);
}
bool RunVertexMatrixSvg(CommandRun& r, std::span<const double> values) {
    return RunVertexMatrix(r, values, true);
}
bool RunBlockMatrixEps(CommandRun& r, std::span<const double> values) {
    return RunBlockMatrix(r, values, false);
}
bool RunBlockMatrixSvg(CommandRun& r, std::span<const double> values) {
    return RunBlockMatrix(r, values, true);
}

bool KeepsMatrixVertexRecords(const Session&) {
    return FullVertexData;
}

bool HasPermutationOfNetworkSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentPermutation->dimen == s.CurrentNetwork->dimen;
}

// The first test also proves that there is a network, which the last comparison reads.
bool HasPermutationAndPartitionOfNetworkSize(const Session& s) {
    return HasPermutationOfNetworkSize(s) && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

bool VertexMatrixAccepted(Session& s) {
    std::int64_t rows = 0, columns = 0;
    // Reads the current network without a test, so the needs of the item must have been met
    // before.
    VertexMatrixSize(*s.CurrentNetwork, rows, columns);
    return LargeMatrixAccepted(s, rows, columns);
}

bool BlockMatrixAccepted(Session& s, std::span<double> values) {
    std::int64_t rows = 0, columns = 0;
    // The size depends on the two clusters asked for, so this can run only once their values are
    // known.
    CountClusterBlocks(*s.CurrentPartition, s.CurrentNetwork->dimen, static_cast<vint>(values[0]),
                       static_cast<vint>(values[1]), rows, columns);
    return LargeMatrixAccepted(s, rows, columns);
}

} // namespace vanzo
