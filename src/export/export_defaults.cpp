/*
 * Turns the export defaults into settings lines and back. Three tables pair each settings key with
 * a member of ExportDefaults through a pointer to member, and reading and writing walk these same
 * tables, so a row added to one works in both directions at once. A lookup goes through the texts,
 * then the flags, then the choices, and stops at the first key that matches exactly. A flag
 * missing from a file carries meaning too, so ResetExportFlags has to run before the lines of a
 * file are read.
 */
#include "export/export_defaults.h"

#include "core/text/number_text.h"

namespace vanzo {

namespace {

using Text = std::string ExportDefaults::*;
using Flag = bool ExportDefaults::*;
using Choice = int ExportDefaults::*;

// The text keys, in the order the file holds them. VRMLBackGroundColor is an
// older name of Form10.Edit6: read, never written.
struct TextKey {
    const char* key;
    Text field;
};
// Form10.Edit6 and VRMLBackGroundColor both lead to backColor1, so when a file holds both, the
// line read later wins. A text member without a row here, such as borderTop, is neither read nor
// written.
constexpr TextKey TextKeys[] = {
    {"SizeofVertices", &ExportDefaults::vertexSize},
    {"TransparencyofLines", &ExportDefaults::lineOpacity},
    {"TransparencyofVertices", &ExportDefaults::vertexOpacity},
    {"TransparencyofBackGround", &ExportDefaults::backOpacity},
    {"Form10.BorderRadius", &ExportDefaults::frameRadius},
    {"Form10.BorderWidth", &ExportDefaults::frameWidth},
    {"SizeofLines", &ExportDefaults::sceneLineWidth},
    {"Form10.Edit6", &ExportDefaults::backColor1},
    {"VRMLBackGroundColor", &ExportDefaults::backColor1},
    {"Form10.ic", &ExportDefaults::interiorColor},
    {"Form10.bc", &ExportDefaults::borderColor},
    {"Form10.la", &ExportDefaults::labelAngle},
    {"Form10.ShapeAngle", &ExportDefaults::shapeAngle},
    {"Form10.lr", &ExportDefaults::labelRadius},
    {"Form10.lphi", &ExportDefaults::labelPhi},
    {"Form10.lc", &ExportDefaults::labelColor},
    {"Form10.fos", &ExportDefaults::fontSize},
    {"Form10.bw", &ExportDefaults::borderWidth},
    {"Form10.SymbolSize", &ExportDefaults::symbolSize},
    {"Form10.linc", &ExportDefaults::edgeColor},
    {"Form10.arcc", &ExportDefaults::arcColor},
    {"Form10.linw", &ExportDefaults::edgeWidth},
    {"Form10.arcw", &ExportDefaults::arcWidth},
    {"Form10.ars", &ExportDefaults::arrowSize},
    {"Form10.ap", &ExportDefaults::arrowPosition},
    {"Form10.a1", &ExportDefaults::angle1},
    {"Form10.k1", &ExportDefaults::velocity1},
    {"Form10.a2", &ExportDefaults::angle2},
    {"Form10.k2", &ExportDefaults::velocity2},
    {"Form10.lp", &ExportDefaults::lineLabelPosition},
    {"Form10.xy", &ExportDefaults::xyRatio},
    {"Form10.llc", &ExportDefaults::lineLabelColor},
    {"Form10.llr", &ExportDefaults::lineLabelRadius},
    {"Form10.llphi", &ExportDefaults::lineLabelPhi},
    {"Form10.lla", &ExportDefaults::lineLabelAngle},
    {"Form10.lfos", &ExportDefaults::lineFontSize},
    {"Form10.Edit7", &ExportDefaults::frameColor},
    {"Form10.bck_col1", &ExportDefaults::backColor2},
    {"Form10.bck_col2", &ExportDefaults::backColor3},
    {"Form10.Edit1", &ExportDefaults::shapesFile},
};

// The flags: the key alone is written while the flag differs from its
// default (on, but for OverwriteShapes, written when off), and reading the
// key sets it so.
struct FlagKey {
    const char* key;
    Flag field;
    bool byDefault;
};
// byDefault has to agree with the member's initializer in ExportDefaults; if they differed, a
// fresh record would write a key that nobody had changed. The key effect3d belongs to the linear
// effect and effect3dlin to the radial one.
constexpr FlagKey FlagKeys[] = {
    {"Form10.effect3d", &ExportDefaults::effect3dLinear, false},
    {"Form10.ColorGradientLines", &ExportDefaults::colorGradientLines, false},
    {"Form10.effect3dlin", &ExportDefaults::effect3dRadial, false},
    {"Form10.SVGTitlesVertices", &ExportDefaults::svgTitlesVertices, false},
    {"Form10.SVGTitlesLines", &ExportDefaults::svgTitlesLines, false},
    {"Form10.SVGTitlesClusters", &ExportDefaults::svgTitlesClusters, false},
    {"Form10.OverwriteShapes", &ExportDefaults::overwriteShapes, true},
    {"Form10.LinesFinishedatBorder", &ExportDefaults::linesFinishedAtBorder, false},
    {"Form10.RGBColors", &ExportDefaults::rgbColors, false},
    {"Form10.StraightLinesOnly1", &ExportDefaults::straightLinesOnly, false},
};

// The radio groups' chosen buttons.
struct ChoiceKey {
    const char* key;
    Choice field;
};
// The stored number is the index of the button, so reordering a group's items changes what
// existing files mean.
constexpr ChoiceKey ChoiceKeys[] = {
    {"Form10.Pattern.ItemIndex", &ExportDefaults::pattern},
    {"Form10.shape.ItemIndex", &ExportDefaults::shape},
    {"Form10.Gradients.ItemIndex", &ExportDefaults::gradients},
};

} // namespace

double OptionReal(const std::string& text) {
    return StringToSingle(text);
}

int OptionWhole(const std::string& text) {
    return StringToInt(text);
}

// A file says that a flag is at its default only by leaving its key out. Without this reset, a
// flag set earlier would survive the reading of a file that lacks the key.
void ResetExportFlags(ExportDefaults& d) {
    for (const FlagKey& f : FlagKeys)
        d.*f.field = f.byDefault;
}

bool ReadExportDefaultsKey(ExportDefaults& d, const std::string& key, const std::string& value) {
    for (const TextKey& k : TextKeys)
        if (key == k.key) {
            d.*k.field = value;
            return true;
        }
    for (const FlagKey& f : FlagKeys)
        if (key == f.key) {
            // The value is ignored. OverwriteShapes, on by default, becomes false and RGBColors
            // becomes true; since the default is negated and not the current state, a repeated key
            // changes nothing.
            d.*f.field = !f.byDefault;
            return true;
        }
    for (const ChoiceKey& c : ChoiceKeys)
        if (key == c.key) {
            // No range is checked here, so code that indexes with a choice has to check it, as
            // ExportGraphMLDefaults does.
            d.*c.field = StringToInt(value);
            return true;
        }
    return false;
}

// Appends at most one line and keeps what lines already holds. True means the key is known even if
// nothing was appended, so a flag at its default can be told from a foreign key.
bool ExportDefaultsKeyLines(const ExportDefaults& d, const std::string& key,
                            std::vector<std::string>& lines) {
    for (const TextKey& k : TextKeys)
        if (key == k.key) {
            if (key != "VRMLBackGroundColor")
                lines.push_back(key + " " + d.*k.field);
            return true;
        }
    for (const FlagKey& f : FlagKeys)
        if (key == f.key) {
            if (d.*f.field != f.byDefault)
                lines.push_back(key);
            return true;
        }
    for (const ChoiceKey& c : ChoiceKeys)
        if (key == c.key) {
            lines.push_back(key + " " + IntToString(d.*c.field));
            return true;
        }
    return false;
}

} // namespace vanzo
