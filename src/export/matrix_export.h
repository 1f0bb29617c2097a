// File > Network > Export as Matrix to: the vertex matrix of the current
// network (in its own order, by the current permutation, or with the
// clusters of the current partition marked) and the cluster block matrix,
// each as an EPS picture or, through Inkscape, as SVG and PDF. The menu and
// the replayed E lines call the two commands below, which also write the
// log lines.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"
#include "export/cluster_blocks.h"
#include "export/matrix_picture.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;
struct OptionsModel;
struct net1;

inline constexpr CommandCode MatrixEpsCode{'E', "MATRIXEPS"};
inline constexpr CommandCode MatrixSvgCode{'E', "MATRIXSVG"};
inline constexpr CommandCode MatrixClusterEpsCode{'E', "MATRIXCLUEPS"};
inline constexpr CommandCode MatrixClusterSvgCode{'E', "MATRIXCLUSVG"};

// The order of the vertex matrix.
enum class MatrixOrder { Original = 1, ByPermutation = 2, ByPermutationAndPartition = 3 };

// The name without an extension of three letters ("m.svg" gives "m").
std::string MatrixBaseName(const std::string& fileName);
// The name as the log line writes it: ".eps" or ".svg" appended when it has
// no extension of three letters.
std::string MatrixLogFileName(const std::string& fileName, bool svg);

// The Options window's matrix page as a picture uses it.
MatrixPictureOptions MatrixOptionsOf(const OptionsModel& options, bool svg);

// The objects an order needs, against the current network: empty when they
// are there, else the message that refuses the command.
std::string MatrixOrderRefusal(const Session& s, MatrixOrder order);
std::string BlockMatrixRefusal(const Session& s);

// The rows and columns of the vertex matrix: the first mode against the
// second in a two-mode network, else all vertices against all.
void VertexMatrixSize(const net1& net, std::int64_t& rows, std::int64_t& columns);

// Pictures with a side above this many cells are asked about first.
inline constexpr std::int64_t LargeMatrixSide = 1000;
// The question before a large picture; empty when the matrix is not large.
std::string LargeMatrixQuestion(std::int64_t rows, std::int64_t columns);
// Refuses, with a message, a picture whose coordinates leave PostScript's
// integers or whose file would not fit the free space of its folder.
bool CheckMatrixPictureSize(Session& s, std::int64_t rows, std::int64_t columns, std::int64_t marks,
                            const std::string& path);

// The vertex matrix; false when nothing was tried (no network, or refused
// by the size check).
bool ExportMatrixPicture(Session& s, const std::string& fileName, MatrixLabels labels,
                         bool byPermutation, const MatrixPictureOptions& o, bool withPartition,
                         const std::string& inkscape);
// The cluster block matrix with its two Report tables; leaves the command
// frame open. False when nothing was tried.
bool ExportMatrixPictureByPartition(Session& s, const std::string& fileName, MatrixLabels labels,
                                    vint rowCluster, vint columnCluster, DensityKind density,
                                    const MatrixPictureOptions& o, const std::string& inkscape);

// The two commands of the menu and the E lines: the export with the
// Options window's matrix options, then the log line. False when the
// objects do not fit (the message is shown) or nothing was tried.
bool ExportMatrixCommand(Session& s, const std::string& fileName, MatrixLabels labels,
                         MatrixOrder order, bool svg, const std::string& inkscape);
bool ExportMatrixWithClustersCommand(Session& s, const std::string& fileName, MatrixLabels labels,
                                     vint rowCluster, vint columnCluster, DensityKind density,
                                     bool svg, const std::string& inkscape);

} // namespace vanzo
