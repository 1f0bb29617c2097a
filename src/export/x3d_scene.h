// The layout of the current network as an X3D 3.0 scene (".x3d", UTF-8):
// lines as cylinders with cones on arcs, vertices as spheres, boxes,
// cylinders or cones inside anchors, labels as text nodes.
#pragma once

#include "export/vrml_scene.h"

namespace vanzo {

// Writes the scene and appends its log line; false when the file cannot be
// created (the warning was shown) or written.
bool ExportX3d(const DrawingView& w, const SceneExportOptions& options, const SceneArguments& a);

// A text as one string of an X3D string list in an attribute between single
// quotes: in double quotes, with quotes, backslashes and the XML specials
// escaped.
std::string X3dString(std::string_view text);

} // namespace vanzo
