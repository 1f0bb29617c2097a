// The nine built-in vertex shapes and the default shapes file.
#pragma once

#include "export/vertex_shape.h"

#include <string>
#include <utility>
#include <vector>

namespace vanzo {

// 0 ellipse, 1 box, 2 diamond, 3 tria, 4 cross, 5 empty, 6 house, 7 man,
// 8 woman.
const char* ShapeKindWord(int kind);
// The kind a shape name of the shapes file selects ("box" 1 ... "woman" 8,
// any other name 0), compared exactly.
int ShapeKindOfName(const std::string& name);

// Fills the shape (named by the list's current shape name) from the export
// options, with the outline hooks of the kind.
void BuildBuiltinShape(const ShapeList& list, TShapeDef& shape, int kind);

// The outline points of the standing figures, right after the top of the
// head, in the order of their blocks in the default shapes file.
const std::vector<std::pair<double, double>>& ManPoints();
const std::vector<std::pair<double, double>>& WomanPoints();

// The default shapes file, line by line.
std::vector<std::string> DefaultShapesFileLines();
// Writes it (ANSI text, CR LF); false when it cannot be written.
bool WriteDefaultShapesFile(const std::string& path);

} // namespace vanzo
