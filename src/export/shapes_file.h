// The shapes file ("shapes.cfg"): blocks of SHAPE name, the outline word,
// parameter lines, HOOKS sections (CART, POLAR, CIRC) and ENDSHAPE. The
// export's shape list starts with the default shape and reads a named shape
// from the file the first time a vertex asks for it.
#pragma once

#include "export/vertex_shape.h"

#include <string>

namespace vanzo {

struct TExportState;

// Starts the tight box and the labels' box. A shapes file that is missing or too short to hold a
// shape reads as the default shapes file (builtin_shapes.h); the export
// writes no shapes file.
void EnsureShapesFile(TExportState& e);
// "circdef" of the kind the Shape option selects, put first.
void BuildDefaultShape(ShapeList& list);
// The first shape of the list with that name (its first 30 characters), or
// nullptr.
TShapeDef* FindShapeByName(ShapeList& list, const std::string& name);
// Reads the named block of the shapes file into a new first shape. When the
// file or the block is missing, name becomes the shape made last (a name in
// the list) and nothing is added.
void LoadShapeFromShapesFile(ShapeList& list, std::string& name);

} // namespace vanzo
