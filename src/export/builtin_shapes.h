// The nine built-in vertex shapes and the default shapes file.
#pragma once

#include "export/vertex_shape.h"

#include <string>
#include <utility>
#include <vector>

namespace vanzo {

// The outlines of the built-in shapes.
enum class BuiltinShape {
    Ellipse = 0,
    Box = 1,
    Diamond = 2,
    Triangle = 3,
    Cross = 4,
    Empty = 5,
    House = 6,
    Man = 7,
    Woman = 8,
};

// The shape's kind word: "ellipse", "box", "diamond", "tria", "cross",
// "empty", "house", "man", "woman".
const char* ShapeKindWord(BuiltinShape kind);
// The kind a shape name of the shapes file selects ("box", "diamond",
// "triangle", ... "woman"; any other name the ellipse), compared exactly.
BuiltinShape ShapeKindOfName(const std::string& name);

// Fills the shape (named by the list's current shape name) from the export
// options, with the outline hooks of the kind.
void BuildBuiltinShape(const ShapeList& list, TShapeDef& shape, BuiltinShape kind);

// The outline points of the standing figures, right after the top of the
// head, in the order of their blocks in the default shapes file.
const std::vector<std::pair<double, double>>& ManPoints();
const std::vector<std::pair<double, double>>& WomanPoints();

// The default shapes file, line by line.
std::vector<std::string> DefaultShapesFileLines();
// Writes it (ANSI text, CR LF); false when it cannot be written.
bool WriteDefaultShapesFile(const std::string& path);

} // namespace vanzo
