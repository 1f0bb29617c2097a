/*
 * Copies the export defaults into the option sets of the shape, line and GraphML writers. The
 * first two functions build a fresh set and convert number texts with OptionReal, while the
 * GraphML one fills the caller's record and passes most texts on unchanged. Each result is a
 * snapshot: later changes of the defaults need a new call.
 */
#include "export/export_defaults_options.h"

#include "core/text/number_text.h"

namespace vanzo {

ShapeOptions ExportShapeOptions(const ExportDefaults& d) {
    ShapeOptions o;
    o.ic = d.interiorColor;
    o.bc = d.borderColor;
    o.lc = d.labelColor;
    o.xy = OptionReal(d.xyRatio);
    o.bw = OptionReal(d.borderWidth);
    o.fos = OptionReal(d.fontSize);
    o.la = OptionReal(d.labelAngle);
    o.lr = OptionReal(d.labelRadius);
    o.lphi = OptionReal(d.labelPhi);
    o.shapeAngle = OptionReal(d.shapeAngle);
    // The vertex size travels as its own factor here, whereas ExportGraphMLDefaults multiplies it
    // into the x and y factors.
    o.edit11 = OptionReal(d.vertexSize);
    o.shapeItem = d.shape;
    o.overwriteShapes = d.overwriteShapes;
    o.shapesFileName = d.shapesFile;
    return o;
}

LineStyleOptions ExportLineOptions(const ExportDefaults& d) {
    LineStyleOptions o;
    o.linc = d.edgeColor;
    o.arcc = d.arcColor;
    o.llc = d.lineLabelColor;
    o.lla = OptionReal(d.lineLabelAngle);
    o.llr = OptionReal(d.lineLabelRadius);
    o.arcw = OptionReal(d.arcWidth);
    o.linw = OptionReal(d.edgeWidth);
    o.ars = OptionReal(d.arrowSize);
    o.lfos = OptionReal(d.lineFontSize);
    o.ap = OptionReal(d.arrowPosition);
    o.lp = OptionReal(d.lineLabelPosition);
    o.llphi = OptionReal(d.lineLabelPhi);
    o.a1 = OptionReal(d.angle1);
    o.a2 = OptionReal(d.angle2);
    o.k1 = OptionReal(d.velocity1);
    o.k2 = OptionReal(d.velocity2);
    o.pattern = d.pattern;
    o.rgbColors = d.rgbColors;
    return o;
}

void ExportGraphMLDefaults(const ExportDefaults& d, GraphMLKeyDefaults& g) {
    static const char* const Shapes[] = {"ellipse", "box", "diamond", "triangle"};
    const int item = d.shape;
    // Shapes lists only the first four buttons of the window's Shape group. House, man and woman
    // (4 to 6), and any index out of range, become an ellipse.
    g.shape = item >= 1 && item <= 3 ? Shapes[item] : Shapes[0];
    // The ratio stretches x only: xyRatio "1.5" with vertexSize "2" gives an x factor of 3 and a y
    // factor of 2. A text that is no number counts as 0.
    g.xFactor = RealToString(OptionReal(d.xyRatio) * OptionReal(d.vertexSize), 0, 2);
    g.yFactor = RealToString(OptionReal(d.vertexSize), 0, 2);
    g.interiorColor = d.interiorColor;
    g.borderColor = d.borderColor;
    g.borderWidth = d.borderWidth;
    g.labelColor = d.labelColor;
    g.labelAngle = d.labelAngle;
    g.labelRadius = d.labelRadius;
    g.labelPhi = d.labelPhi;
    g.fontSize = d.fontSize;
    g.symbolSize = d.symbolSize;
    g.edgeWidth = d.edgeWidth;
    g.edgeColor = d.edgeColor;
    // Any index other than 0 is written as Dots.
    g.edgePattern = d.pattern == 0 ? "Solid" : "Dots";
    g.arrowSize = d.arrowSize;
    g.angle1 = d.angle1;
    g.velocity1 = d.velocity1;
    g.angle2 = d.angle2;
    g.velocity2 = d.velocity2;
    g.arrowPosition = d.arrowPosition;
    g.edgeLabelPosition = d.lineLabelPosition;
    g.edgeLabelRadius = d.lineLabelRadius;
    g.edgeLabelPhi = d.lineLabelPhi;
    g.edgeLabelColor = d.lineLabelColor;
    g.edgeLabelAngle = d.lineLabelAngle;
    g.edgeFontSize = d.lineFontSize;
}

} // namespace vanzo
