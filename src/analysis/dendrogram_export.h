// The dendrogram picture of a binary hierarchy whose inner nodes carry
// their heights in their names ("... [height]"): an EPS file, or an SVG
// and a PDF copy made from a temporary EPS by Inkscape.
#pragma once

#include "core/base/command_code.h"
#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode DendrogramEpsCode{'H', "HIERDENDROEPS"};
inline constexpr CommandCode DendrogramSvgCode{'H', "HIERDENDROSVG"};

// Inner nodes are renumbered InnerNodeBase + 1, + 2, ... by the export;
// numbers at or below it are vertices.
inline constexpr vint InnerNodeBase = 10000000;

// The height in a node's name: the first token after its first "[" read
// as a single-precision real (0 when there is none or it is no number).
double NodeNameHeight(const std::string& name);

// Writes the dendrogram of the current hierarchy with the leaf labels of
// the current network (labels 1) or vertex numbers (labels 2). With svg the
// picture goes through Inkscape (inkscapePath) into base.svg and base.pdf.
// False when nothing was exported (a hierarchy that is not binary, a file
// that cannot be written).
bool ExportDendrogram(Session& s, const std::string& fileName, int labels, bool svg,
                      const std::string& inkscapePath);

} // namespace vanzo
