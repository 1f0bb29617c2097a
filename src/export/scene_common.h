// What the scene exports (VRML, X3D, MDL MOL, Kinemage) share: the export
// options they read, file naming and creation, the scene coordinates of a
// vertex and the placement of a line between two vertices, the number forms,
// the description keys and the parts of a vertex label.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "platform/textfile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

struct ExportDefaults;
struct DrawingView;
struct Session;

// The export defaults the scene exports read.
struct SceneExportOptions {
    std::string background = "No"; // Edit6
    double vertexSize = 1;         // Edit11
    double lineWidth = 1;          // Edit12
    int shape = 0;                 // Shape: 0 ellipse, 1 box, 2 diamond, ...
    std::string arrowSize = "1";   // ars
    int gradients = 0;             // Gradients: 0 None, 1 Linear, 2 Radial
    std::string backColor2 = "No"; // bck_col1
    std::string backColor3 = "No"; // bck_col2
};
SceneExportOptions SceneOptionsOf(const ExportDefaults& d);

// The program's web address in scene heads and default anchors.
std::string_view SceneWebAddress();

// ".mol" and ".kin" files: the extension is appended when the last four
// characters of the name hold no ".".
std::string WithExtensionUnlessDotInLastFour(const std::string& name, std::string_view extension);

// Opens the file for writing, trying up to 1000 times; when every try fails,
// "It is not possible to write to file " and the name, and false.
bool OpenSceneFile(Session& s, TextFileWriter& file, const std::string& path,
                   TextEncoding encoding);

struct ScenePoint {
    double x = 0, y = 0, z = 0;
};
// The layout square maps onto [-3, 3] around the origin, y upwards.
ScenePoint SceneCoordinates(const datav& d);

// A line between the scene points of its ends: head P (where its direction
// points), tail Q, length, midpoint and the rotation that turns the Y axis
// onto Q -> P.
struct LinePlacement {
    ScenePoint head, tail, mid;
    double length = 0;
    std::array<double, 4> rotation{};
    vint headVertex = 0, tailVertex = 0;
};
// False for a line whose ends lie at one place (a loop too).
bool PlaceLine(const net1& net, const lines& l, LinePlacement& out);

// Number forms: F5 and F4 (no leading blanks), F7.4 (right-aligned in 7).
std::string F5(double x);
std::string F4(double x);
std::string F74(double x);
std::string PointF5(const ScenePoint& p);

// The description of a vertex and the label text of a line ("" when none).
std::string VertexDescription(const datav& d);
std::string LineDescription(const lines& l);
bool IsEmptyVertex(const datav& d);

// The number in the word after the word at which the key begins: "size 3"
// for the key "size", " w 2" for the key " w ". Nothing when the key does
// not occur; 0 when the word is no number.
std::optional<double> NumberAfterKey(std::string_view text, std::string_view key);
// The word after the word at which the key begins ("" when none).
std::optional<std::string> WordAfterKey(std::string_view text, std::string_view key);

// True when the Draw window draws lines of the relation.
bool RelationDrawn(const DrawingView& w, std::int32_t relation);

// The vector and second-partition parts of a vertex label, as the Draw
// window's marking options ask for them: "[" values "]" + vectorClose, with
// the cluster (or its symbol) as open + cluster + close put in front.
struct LabelPrefixStyle {
    std::string_view vectorClose;
    std::string_view open;
    std::string_view close;
};
std::string VertexLabelPrefix(const DrawingView& w, const net1& net, vint v,
                              const LabelPrefixStyle& style);
// The characters of the label in the Draw window's sublabel interval.
std::string SubLabel(const DrawingView& w, const std::string& label);
// The second vector when it has one value per vertex, else nullptr.
const vec* SceneSecondVector(const DrawingView& w, const net1& net);
// The first partition when it has one value per vertex, else nullptr.
const clu1* SceneFirstPartition(const Session& s, const net1& net);
const vec* SceneFirstVector(const Session& s, const net1& net);

// "0" or the object number.
std::string ObjectNumberText(const clu1* p);
std::string ObjectNumberText(const vec* v);

// A text in a VRML string between double quotes ("\"" and "\\" escaped).
std::string VrmlQuoted(std::string_view text);

} // namespace vanzo
