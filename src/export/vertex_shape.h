// The vertex shapes of the 2D pictures: a named outline with its size,
// proportions, rotation, colours, label placement, font and hooks (points
// around the vertex where line ends attach). One export keeps its shapes in
// a list; the first is the default shape "circdef", the others come from the
// shapes file.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

struct TShapeHook {
    double radius = 0; // from the centre, before x_fact and y_fact
    double angle = 0;  // radians, counter-clockwise, y up
};

struct TShapeDef {
    double s_size = 0;
    double x_fact = 1;
    double y_fact = 1;
    double phi = 0; // radians
    double r = 0;   // corner radius of box and diamond
    double q = 0.5; // diamond's flat top as a fraction of its half width
    double bw = 1;
    std::string name; // at most 30 characters, compared exactly
    std::string ic, bc, lc;
    std::string kindWord; // ellipse box diamond tria cross empty house man woman
    std::string font;
    double la = 0, lr = 0, lphi = 0, fos = 15;
    // Hook 0 at the centre, then the outline's hooks.
    std::vector<TShapeHook> hooks;
};

// The export options the shapes are built from (the export options window's
// fields, read as numbers where they are numbers).
struct ShapeOptions {
    std::string ic = "LightOrange", bc = "Brown", lc = "Maroon";
    double xy = 1, bw = 1, fos = 15, la = 0, lr = 20, lphi = 285, shapeAngle = 0;
    double edit11 = 1; // "Size of Vertices"
    int shapeItem = 0; // 0 ellipse 1 box 2 diamond 3 triangle 4 house 5 man 6 woman
    bool overwriteShapes = true;
    std::string shapesFileName = "shapes.cfg";
};

// The shapes of one export.
struct ShapeList {
    ShapeOptions options;
    double sizeFactor = 1;
    bool svg = false;
    std::string svgFont = "Arial"; // the program's font name, for SVG pictures
    std::string currentShapeName;
    std::vector<TShapeDef> shapes; // the first is the newest
};

// Cuts a text to its first 30 characters (not bytes).
std::string Cut30(const std::string& text);

} // namespace vanzo
