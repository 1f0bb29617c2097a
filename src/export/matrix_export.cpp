/*
 * Turns the current network into a matrix picture, cell by cell for vertices or in blocks for the
 * clusters of a partition, and logs the command. The two command functions at the end check the
 * objects, run the export and append the log line only when the export returns true. An export
 * measures its matrix, refuses one that is too large, writes the picture's head and then its body,
 * and for SVG passes the base name and a label callback to EpsToSvgPdf. The vertex export closes
 * its own command frame, while the block export leaves that to its command.
 */
#include "export/matrix_export.h"

#include "core/frame/command_frame.h"
#include "core/frame/last_report_line.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "core/text/time_text.h"
#include "export/cluster_blocks.h"
#include "export/eps_document.h"
#include "export/eps_to_svg_pdf.h"
#include "export/matrix_vertex_body.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/textfile.h"
#include "platform/utf8.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>

namespace vanzo {

namespace {

std::string I(std::int64_t v) {
    return Int64ToString(v);
}

std::string Title(bool svg) {
    return svg ? "Export as Matrix to SVG + PDF" : "Export as Matrix to EPS";
}

// For base "m" this gives "m.eps", or "mtmp.eps" as the step on the way to SVG. EpsToSvgPdf is
// handed only the base, so a change of the suffix here does not reach it by itself.
std::string PicturePath(const std::string& base, bool svg) {
    return base + (svg ? "tmp.eps" : ".eps");
}

MatrixHead HeadFor(const Session& s, const net1& net, bool labels, std::int64_t rows,
                   std::int64_t columns, double low, double high) {
    MatrixHead h;
    h.title = net.vsebina;
    h.creationDate = EpsCreationDate(std::chrono::system_clock::now());
    h.fontName = s.FontName;
    h.rows = rows;
    h.columns = columns;
    h.low = low;
    h.high = high;
    MatrixLabelLengths(net, labels, h.rowLabelLength, h.columnLabelLength);
    return h;
}

// The test is for characters outside ASCII, so a Latin name such as "Café" counts too. It stops at
// the first such name, and an empty network gives false.
bool AnyNonLatinLabel(const net1& net) {
    for (vint v = 1; v <= net.dimen; ++v)
        if (HasNonAscii(MatrixVertexName(net, v)))
            return true;
    return false;
}

// Lines drawn as marks: an edge in both its rows, an arc in one.
std::int64_t MarkCount(const net1& net) {
    std::int64_t marks = 0;
    // The condition groups as (edge and not a loop) ? 2 : 1. A loop lies on the diagonal and fills
    // one cell even when it is an edge: 3 arcs, 2 edges and 1 loop edge make 3 + 4 + 1 = 8 marks.
    ForEachLine(net, [&](const lines& line) { marks += line.edge && line.i != line.j ? 2 : 1; });
    return marks;
}

} // namespace

// Only the fourth character from the end is looked at, whatever follows it, so "m.txt" is cut to
// "m" but "m.ps" stays whole and its picture becomes "m.ps.eps". The size test comes first because
// size() - 4 would wrap around for shorter names.
std::string MatrixBaseName(const std::string& fileName) {
    if (fileName.size() >= 4 && fileName[fileName.size() - 4] == '.')
        return fileName.substr(0, fileName.size() - 4);
    return fileName;
}

// Uses the same test as MatrixBaseName, so a replayed line is cut to the same base. An ending of
// three characters is kept even if it is not the picture's own: "m.txt" is logged as it stands.
std::string MatrixLogFileName(const std::string& fileName, bool svg) {
    if (fileName.size() >= 4 && fileName[fileName.size() - 4] == '.')
        return fileName;
    return fileName + (svg ? ".svg" : ".eps");
}

MatrixPictureOptions MatrixOptionsOf(const OptionsModel& o, bool svg) {
    MatrixPictureOptions m;
    m.onlyBlackBorders = o.OnlyBlackBorders1;
    m.negativeShapes = o.DifferentShapeforNegativeValues1;
    m.labelsTopRight = o.LongLabelsonTopRight1;
    m.greyScale = o.DiamondsinGrayScale1;
    m.thickBoundary = o.WidthofBoundaryLine1;
    m.largeShapes = o.LargeSquaresDiamonds1;
    m.partitionColours = o.UsePartitionColorsforVertexLabels1;
    m.forSvg = svg;
    return m;
}

// The checks run from presence to size to content. The original order needs just a network, so a
// missing or misfitting permutation does not matter there.
std::string MatrixOrderRefusal(const Session& s, MatrixOrder order) {
    const net1* net = s.CurrentNetwork;
    const clu1* perm = s.CurrentPermutation;
    const clu1* part = s.CurrentPartition;
    if (order == MatrixOrder::Original)
        return net != nullptr ? "" : "Network needed.";
    if (order == MatrixOrder::ByPermutation) {
        if (net == nullptr || perm == nullptr || perm->dimen != net->dimen)
            return "Network and Permutation of equal size needed.";
    } else if (net == nullptr || perm == nullptr || part == nullptr || perm->dimen != net->dimen ||
               part->dimen != net->dimen) {
        return "Network, Permutation, and Partition of equal size needed.";
    }
    // By now perm is known to exist and to have the network's size. IsPermutation reads its
    // values, so it cannot move above the null tests.
    if (!IsPermutation(perm->p, perm->dimen))
        return "This is not a valid Permutation.";
    return "";
}

std::string BlockMatrixRefusal(const Session& s) {
    const net1* net = s.CurrentNetwork;
    const clu1* part = s.CurrentPartition;
    if (net == nullptr || part == nullptr || part->dimen != net->dimen)
        return "Network and Partition of equal size needed.";
    return "";
}

// In a two-mode network dimen2 is the size of the first mode and the remaining vertices are the
// columns: dimen 10 with dimen2 4 gives 4 x 6, and dimen2 0 gives 10 x 10.
void VertexMatrixSize(const net1& net, std::int64_t& rows, std::int64_t& columns) {
    rows = net.dimen2 > 0 ? net.dimen2 : net.dimen;
    columns = net.dimen2 > 0 ? net.dimen - net.dimen2 : net.dimen;
}

// One long side is enough for the question, and the limit itself still passes: 1000 x 1000 gives
// an empty text, 1001 x 5 asks.
std::string LargeMatrixQuestion(std::int64_t rows, std::int64_t columns) {
    if (rows <= LargeMatrixSide && columns <= LargeMatrixSide)
        return "";
    const MatrixLayout l = MatrixLayoutFor(rows, columns);
    return "The matrix has " + I(rows) + " rows and " + I(columns) +
           " columns.\nIts picture will be " + I(l.R + 20) + " x " + I(l.T + 50) +
           " points. Export it?";
}

bool CheckMatrixPictureSize(Session& s, std::int64_t rows, std::int64_t columns, std::int64_t marks,
                            const std::string& path) {
    // The largest PostScript integer; the furthest point is the top right
    // corner with the labels beyond it.
    constexpr std::int64_t Largest = std::numeric_limits<std::int32_t>::max();
    // Keeps 1000 units free for what lies beyond the cells, at 30 units a cell. The limit is
    // divided rather than the side multiplied, so the test cannot overflow: (2147483647 - 1000) /
    // 30 allows 71582754 cells a side.
    constexpr std::int64_t Room = 1000;
    if (rows > (Largest - Room) / 30 || columns > (Largest - Room) / 30) {
        ShowWarning(s, "The matrix is too large for a picture: " + I(rows) + " rows and " +
                           I(columns) + " columns.");
        return false;
    }
    // About 40 bytes a mark or grid segment, 60 a label, 8 kB of head.
    const std::int64_t bytes = 40 * marks + 100 * (rows + columns) + 8192;
    // With the error code the query does not throw. If the free space cannot be read, the test is
    // skipped and the export goes on. As an example of the estimate, 500 marks in a 100 x 100
    // matrix need 20000 + 20000 + 8192 = 48192 bytes.
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(FolderOf(path), error);
    if (!error && static_cast<std::uintmax_t>(bytes) > space.available) {
        // The division drops the remainder and the 1 added makes up for it, so 48192 bytes are
        // shown as 1 MB and never as 0.
        ShowWarning(s, "Not enough disk space for the matrix picture: it needs about " +
                           I(bytes / 1000000 + 1) + " MB.");
        return false;
    }
    return true;
}

// False is returned only before BeginCommand. After it each way out ends the frame and returns
// true, a failed write included, so ExportMatrixCommand still writes its log line.
bool ExportMatrixPicture(Session& s, const std::string& fileName, MatrixLabels labels,
                         bool byPermutation, const MatrixPictureOptions& o, bool withPartition,
                         const std::string& inkscape) {
    net1* net = s.CurrentNetwork;
    if (net == nullptr)
        return false;
    const std::string base = MatrixBaseName(fileName);
    const std::string path = PicturePath(base, o.forSvg);
    if (!CheckMemoryFor(s, net->dimen, 2 * static_cast<std::int64_t>(sizeof(vint)),
                        "Not enough memory for the matrix picture."))
        return false;
    VertexMatrix m = MakeVertexMatrix(*net, byPermutation ? s.CurrentPermutation : nullptr, labels);
    if (!CheckMatrixPictureSize(s, m.rows, m.columns, MarkCount(*net), path))
        return false;
    BeginCommand(s, Title(o.forSvg));
    const clu1* perm = s.CurrentPermutation;
    const clu1* part = s.CurrentPartition;
    // Cluster marking is left out without a message when the sizes differ, since each vertex needs
    // a cluster number. The menu command has already refused such a case, but other callers may
    // not have.
    if (byPermutation && withPartition && perm != nullptr && part != nullptr &&
        part->dimen == perm->dimen && part->dimen == net->dimen)
        m.clusters = part;
    TextFileWriter file;
    MatrixLayout layout;
    // Fills layout, which both the body and the label callback below read, so it has to run before
    // them.
    if (!WriteMatrixPicture(s, file, path,
                            HeadFor(s, *net, m.labels, m.rows, m.columns, m.low, m.high), o,
                            layout)) {
        EndCommand(s);
        return true;
    }
    const std::int64_t start = RunClock(s).MonotonicMilliseconds();
    const std::string epsName = FileNameOf(base) + ".eps";
    if (!o.forSvg)
        ReportLine(s, " Creating " + epsName + "...");
    // Close belongs to the test because a write can still fail when the file is closed. In either
    // case the file is abandoned before the warning.
    if (!WriteVertexMatrixBody(s, file, m, layout, o, [&s] { LetMessagesThrough(s); }) ||
        !file.Close()) {
        file.Abandon();
        ShowWriteFailure(s, path);
        EndCommand(s);
        return true;
    }
    if (!o.forSvg)
        ReplaceLastReportLine(s, " Creating " + epsName + "....finished. Time needed: " +
                                     ElapsedTimeText(RunClock(s).MonotonicMilliseconds() - start));
    RestartCommandTimer(s);
    if (o.forSvg) {
        SvgLabelSource labels;
        labels.labels = m.labels;
        labels.rows = m.rows;
        labels.columnStart = m.firstColumn;
        labels.columnEnd = net->dimen;
        // The index is a position in the matrix, and m.at turns it into the vertex standing there,
        // so the labels follow the permutation. Names are cut to the layout's length unless the
        // long labels at the top right are chosen. The callback holds references to locals and
        // must not be kept after this function returns.
        labels.text = [&m, &layout, &o](vint i, bool) {
            std::string text = MatrixVertexName(*m.net, m.at[i]);
            return o.labelsTopRight
                       ? text
                       : std::string(Utf8Left(text, static_cast<std::size_t>(layout.labelCut)));
        };
        // The names are searched for characters outside ASCII only when labels are shown, as the
        // search may walk the whole network.
        EpsToSvgPdf(s, inkscape, base, labels, true, m.labels && AnyNonLatinLabel(*net), false);
    }
    EndCommandWithTime(s);
    return true;
}

// Returns false only before BeginCommand. From there on each return is true with the frame still
// open, and the caller must end it.
bool ExportMatrixPictureByPartition(Session& s, const std::string& fileName, MatrixLabels labels,
                                    vint rowCluster, vint columnCluster, DensityKind density,
                                    const MatrixPictureOptions& options,
                                    const std::string& inkscape) {
    net1* net = s.CurrentNetwork;
    const clu1* part = s.CurrentPartition;
    if (net == nullptr || part == nullptr || part->dimen != net->dimen)
        return false;
    std::int64_t kr = 0, kc = 0;
    // Counts the blocks first, so that the memory test comes before the matrix is built: 200 x 300
    // blocks ask for 60000 doubles.
    CountClusterBlocks(*part, net->dimen, rowCluster, columnCluster, kr, kc);
    if (!CheckMemoryFor(s, kr * kc, sizeof(double), "Not enough memory for the block matrix."))
        return false;
    const std::string base = MatrixBaseName(fileName);
    MatrixPictureOptions o = options;
    // The block picture overrides these three options whatever the user chose. The caller's
    // options stay unchanged, since greyScale is read from them again for the body.
    o.negativeShapes = false;
    o.greyScale = true;
    o.largeShapes = true;
    const std::string path = PicturePath(base, o.forSvg);
    BeginCommand(s, Title(o.forSvg));
    ClusterBlockMatrix m =
        BuildBlockMatrix(*net, *part, rowCluster, columnCluster, labels, o.forSvg);
    ReplaceLastReportLine(s, "");
    ReportLine(s, "Number of lines among clusters and vertices in selected clusters:");
    ReportBlockTable(s, m, 0);
    // Works on the same matrix that the first table was printed from, so the line counts must be
    // reported before this call and the densities after it.
    ComputeBlockDensities(m, density);
    ReportLine(s, std::string("Density (") +
                      (density == DensityKind::Structural ? "structural" : "delta") +
                      ") of lines among clusters and vertices in selected clusters:");
    ReportBlockTable(s, m, 3);
    const std::int64_t rows = m.shownRows;
    const std::int64_t columns = m.ShownColumns();
    // Each cell is counted as a mark, so 20 x 30 blocks are estimated at 24000 + 5000 + 8192 =
    // 37192 bytes. A refusal here still returns true, because both tables are already in the
    // Report.
    if (!CheckMatrixPictureSize(s, rows, columns, rows * columns, path))
        return true;
    TextFileWriter file;
    MatrixLayout layout;
    // The picture's grey scale is fixed; the boundary lines follow the option.
    MatrixPictureOptions body = o;
    // Only the body gets this copy, while the head above it is written from o with the grey scale
    // on.
    body.greyScale = options.greyScale;
    if (!WriteMatrixPicture(s, file, path, HeadFor(s, *net, m.labels, rows, columns, m.low, m.high),
                            o, layout))
        return true;
    if (!WriteBlockMatrixBody(file, m, layout, body) || !file.Close()) {
        file.Abandon();
        ShowWriteFailure(s, path);
        return true;
    }
    if (o.forSvg) {
        SvgLabelSource labels;
        labels.labels = m.labels;
        labels.rows = m.shownRows;
        labels.columnStart = m.firstColumn;
        labels.columnEnd = m.columns.count;
        // The callback is told whether a column is meant and ClusterBlockLabel takes the opposite
        // flag, hence the negation.
        labels.text = [&m](vint i, bool column) {
            return ClusterBlockLabel(m, i, !column, false, 10);
        };
        EpsToSvgPdf(s, inkscape, base, labels, false, m.labels && AnyNonLatinLabel(*net), true);
    }
    return true;
}

bool ExportMatrixCommand(Session& s, const std::string& fileName, MatrixLabels labels,
                         MatrixOrder order, bool svg, const std::string& inkscape) {
    const std::string refusal = MatrixOrderRefusal(s, order);
    if (!refusal.empty()) {
        ShowWarning(s, refusal);
        return false;
    }
    const bool byPermutation = order != MatrixOrder::Original;
    const bool withPartition = order == MatrixOrder::ByPermutationAndPartition;
    if (!ExportMatrixPicture(s, fileName, labels, byPermutation, MatrixOptionsOf(s.Options, svg),
                             withPartition, inkscape))
        return false;
    // The numbers follow the order in which a replayed line is read: permutation, partition,
    // labels, file. An unused object is written as 0, so a picture by permutation 3 alone has "3
    // 0" there. The pointers read were tested by MatrixOrderRefusal.
    const CommandCode code = svg ? MatrixSvgCode : MatrixEpsCode;
    AppendLogLine(s, code.Head(I(s.CurrentNetwork->oznaka_tabele)) +
                         I(byPermutation ? s.CurrentPermutation->oznaka_tabele : 0) + " " +
                         I(withPartition ? s.CurrentPartition->oznaka_tabele : 0) + " " +
                         I(static_cast<int>(labels)) + " \"" + MatrixLogFileName(fileName, svg) +
                         "\"");
    return true;
}

bool ExportMatrixWithClustersCommand(Session& s, const std::string& fileName, MatrixLabels labels,
                                     vint rowCluster, vint columnCluster, DensityKind density,
                                     bool svg, const std::string& inkscape) {
    const std::string refusal = BlockMatrixRefusal(s);
    if (!refusal.empty()) {
        ShowWarning(s, refusal);
        return false;
    }
    // On false no frame was opened, so this return must not end one. On true the log line is
    // written first and the frame is ended after it.
    if (!ExportMatrixPictureByPartition(s, fileName, labels, rowCluster, columnCluster, density,
                                        MatrixOptionsOf(s.Options, svg), inkscape))
        return false;
    const CommandCode code = svg ? MatrixClusterSvgCode : MatrixClusterEpsCode;
    AppendLogLine(
        s, code.Head(I(s.CurrentNetwork->oznaka_tabele)) + I(s.CurrentPartition->oznaka_tabele) +
               " " + I(rowCluster) + " " + I(columnCluster) + " " + I(static_cast<int>(density)) +
               " " + I(static_cast<int>(labels)) + " \"" + MatrixLogFileName(fileName, svg) + "\"");
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
