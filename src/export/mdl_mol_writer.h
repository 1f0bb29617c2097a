// The layout of the current network as an MDL MOL molecule file (".mol"):
// vertices as atoms (their element by the cluster of the current partition),
// drawn lines as bonds.
#pragma once

#include <string>

namespace vanzo {

struct DrawingView;

// The largest count and the coordinate range that the fixed columns of the
// format hold.
inline constexpr long long MolMaxCount = 999;
inline constexpr double MolMaxCoordinate = 99999.9999;
inline constexpr double MolMinCoordinate = -9999.9999;

// Writes the file and appends its log line. A network beyond the format's
// limits is refused with a message and nothing is written; false then, and
// when the file cannot be created or written.
bool ExportMdlMolfile(const DrawingView& w, const std::string& fileName, bool usePartition,
                      float resizeFactor, bool drawArcs, bool drawEdges);

} // namespace vanzo
