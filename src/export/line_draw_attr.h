// The attributes of each line of a 2D picture: the export options start a
// line pass, each line's description and the Draw window's line options
// change them, and the hooks of the end vertices' shapes place the ends.
#pragma once

#include "core/model/network.h"
#include "export/line_draw_state.h"
#include "export/palette.h"
#include "export/vertex_draw_attr.h"

#include <string>
#include <vector>

namespace vanzo {

// The line fields of the export options window, as texts where they are
// colour names and as numbers otherwise.
struct LineStyleOptions {
    std::string linc = "Black", arcc = "Black", llc = "Black";
    double lla = 0, llr = 5, arcw = 1, linw = 1, ars = 1, lfos = 10;
    double ap = 0, lp = 0.5, llphi = 0;
    double a1 = 0, a2 = 0, k1 = 1, k2 = 1;
    int pattern = 0; // 1: dotted lines
    bool rgbColors = false;
};

// What one picture's lines are drawn from.
struct LineAttrContext {
    const net1* net = nullptr;
    const std::vector<TVertexDrawAttr>* vertexAttrs = nullptr; // index = vertex number
    ShapeList* shapes = nullptr;
    LineStyleOptions options;
    bool svg = false;
    double pageHeight = 0;
    int lineLabelMode = 0; // 1 labels from L, 2 line values
    int decimals = 2;      // the Draw window's "Decimal Places"
    // The Draw window's line options.
    bool straightLinesOnly = false;
    bool linesFinishedAtBorder = false;
    bool differentWidths = false;
    bool edgeRelationColors = false;
    bool arcRelationColors = false;
    bool greyScale = false;
    double maxAbsLineValue = 0;
    PaletteOrder relationOrder{};
};

// The fields a line pass starts from.
void SetLineStyleDefaults(const LineAttrContext& c, TLineDrawState& line);
// The per-line defaults: ends at the vertex centres, the bend of loops and
// of parallel lines.
void SetLineGeometryDefaults(const LineAttrContext& c, vint from, vint to, const lines& l,
                             TLineDrawState& line);
// The line's ends in its direction and its attributes from the options and
// its description (the line's label text).
void ParseLineDescription(const LineAttrContext& c, const lines& l, const std::string& description,
                          TLineDrawState& line, vint& from, vint& to, std::string& hook1,
                          std::string& hook2);
// Moves both ends to their hooks and sets the value label.
void SetLineHooks(const LineAttrContext& c, const lines& l, vint from, vint to, std::string hook1,
                  std::string hook2, TLineDrawState& line);
// The point where a line meets vertex v, direction being the line's
// direction at v in radians (y up).
void FindLineHook(const LineAttrContext& c, const std::string& hook, vint v, double& x, double& y,
                  double direction);

} // namespace vanzo
