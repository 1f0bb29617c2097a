// The defaults the picture and scene exports apply where a vertex or line
// description says nothing: the values the export options window ("EPS, SVG,
// X3D, and VRML Defaults") shows and changes, kept in "vanzo.ini" under the
// window's keys.
//
// Colours are colour names, as the colour list gives them. Numbers are kept
// as the text the settings file or the number dialog gave ("1.00", "15"),
// so that a file is written back as it was read; OptionReal and OptionWhole
// give their values (0 for a text that is no number).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct ExportDefaults {
    // ---- "EPS/SVG Vertex Default"
    std::string interiorColor = "LightOrange"; // "Interior Color", Form10.ic
    std::string borderColor = "Brown";         // "Border Color", Form10.bc
    std::string labelColor = "Maroon";         // "Label Color", Form10.lc
    std::string xyRatio = "1";                 // "x/y Ratio", Form10.xy
    std::string borderWidth = "1";             // "Bor.Width", Form10.bw
    std::string fontSize = "15";               // "FontSize", Form10.fos
    std::string labelAngle = "0";              // "Label Angle", Form10.la
    std::string labelRadius = "20";            // "Label Position: Polar Radius", Form10.lr
    std::string labelPhi = "285";              // "Polar Angle", Form10.lphi
    std::string symbolSize = "1";              // "Symbol Size", Form10.SymbolSize
    std::string shapeAngle = "0";              // "Shape Angle", Form10.ShapeAngle
    int shape = 0;                         // "Shape" (0 ellipse .. 6 woman), Form10.shape.ItemIndex
    std::string shapesFile = "shapes.cfg"; // "Shapes file", Form10.Edit1
    bool overwriteShapes =
        true; // "Export options overwrite Shapes file", Form10.OverwriteShapes (off)

    // ---- "EPS/SVG Line Default" and its "Bezier Curves"
    std::string edgeColor = "MidnightBlue"; // "Edge Color", Form10.linc
    std::string arcColor = "Gray40";        // "Arc Color", Form10.arcc
    std::string edgeWidth = "2";            // "Edge Width", Form10.linw
    std::string arcWidth = "1";             // "Arc Width", Form10.arcw
    std::string arrowSize = "1";            // "Arrow Size", Form10.ars
    std::string arrowPosition = "0";        // "Arrow Position", Form10.ap
    int pattern = 0;                        // "Pattern" (0 Solid, 1 Dots), Form10.Pattern.ItemIndex
    std::string lineLabelColor = "Black";   // "Label Color", Form10.llc
    std::string lineLabelAngle = "0";       // "Label Angle", Form10.lla
    std::string lineLabelPosition = "0.5";  // "Label Position (on line)", Form10.lp
    std::string lineFontSize = "15";        // "Font Size", Form10.lfos
    std::string lineLabelRadius = "10";     // "Label Position (polar): Radius", Form10.llr
    std::string lineLabelPhi = "90";        // "Angle", Form10.llphi
    bool straightLinesOnly = false;         // "Straight Lines", Form10.StraightLinesOnly1
    std::string angle1 = "0";               // "Angle 1", Form10.a1
    std::string velocity1 = "1";            // "Velocity 1", Form10.k1
    std::string angle2 = "0";               // "Angle 2", Form10.a2
    std::string velocity2 = "1";            // "Velocity 2", Form10.k2

    // ---- Sizes and SVG options
    // "EPS, SVG, X3D, VRML Size of Vertices", SizeofVertices
    std::string vertexSize = "1";
    // "X3D, VRML Width of Lines", SizeofLines
    std::string sceneLineWidth = "1";
    std::string vertexOpacity = "1.00"; // "SVG: Opacity of Vertices", TransparencyofVertices
    std::string lineOpacity = "1.00";   // "Lines", TransparencyofLines
    bool effect3dLinear = false;        // "SVG: Vertices 3D Effect:  Linear", Form10.effect3d
    bool effect3dRadial = false;        // "Radial", Form10.effect3dlin
    bool colorGradientLines = false;    // "SVG: Lines Color as Gradient of EndVertices",
                                        // Form10.ColorGradientLines
    bool svgTitlesVertices = false;     // "SVG Tooltips:" "Vertices", Form10.SVGTitlesVertices
    bool svgTitlesLines = false;        // "Lines", Form10.SVGTitlesLines
    bool svgTitlesClusters = false;     // "Clusters", Form10.SVGTitlesClusters
    bool linesFinishedAtBorder = false; // "EPS, SVG: Lines finished at Vertex Border",
                                        // Form10.LinesFinishedatBorder
    bool rgbColors = false;             // "EPS: Use RGB colors instead of CMYK", Form10.RGBColors

    // ---- "Background Colors"
    std::string backColor1 = "No"; // "Bckg. Color 1", Form10.Edit6 (read also: VRMLBackGroundColor)
    std::string backColor2 = "No"; // "Bckg. Color 2", Form10.bck_col1
    std::string backColor3 = "No"; // "Bckg. Color 3", Form10.bck_col2
    int gradients = 0;             // "SVG Gradient" (0 None, 1 Linear, 2 Radial),
                                   // Form10.Gradients.ItemIndex
    std::string backOpacity = "1.00"; // "Opacity", TransparencyofBackGround

    // ---- "Border"
    std::string borderTop = "15";    // "EPS Top" (not in the settings file)
    std::string borderLeft = "15";   // "EPS Left" (not in the settings file)
    std::string borderRight = "15";  // "Right" (not in the settings file)
    std::string borderBottom = "15"; // "EPS Bottom" (not in the settings file)
    std::string frameColor = "No";   // "Color", Form10.Edit7
    std::string frameRadius = "0";   // "Radius", Form10.BorderRadius
    std::string frameWidth = "1";    // "Width", Form10.BorderWidth

    // Runs after the values changed from outside the window (a settings
    // file read), so the window shows them at once.
    std::function<void()> OnChange;
    void Changed() const {
        if (OnChange)
            OnChange();
    }
};

// A number field's value as a real and as a whole number (0 when the text
// is none).
double OptionReal(const std::string& text);
int OptionWhole(const std::string& text);

// ---- Settings keys
// The flags back to their defaults before a file is read (texts and choices
// keep their values).
void ResetExportFlags(ExportDefaults& d);
// One line of the settings file: the value is the rest of the line after
// the key's separator. False when the key is none of the record's.
bool ReadExportDefaultsKey(ExportDefaults& d, const std::string& key, const std::string& value);
// The line written for a key (nothing for a flag in its default state, nor
// for VRMLBackGroundColor, which is read only). False when the key is none
// of the record's.
bool ExportDefaultsKeyLines(const ExportDefaults& d, const std::string& key,
                            std::vector<std::string>& lines);

} // namespace vanzo
