// The export options window "EPS, SVG, X3D, and VRML Defaults": shows the
// export defaults (ExportDefaults) the picture and scene exports apply, and
// changes them when the user does. The values live in the record, never in
// the controls: a click writes the record, a change of the record from
// outside (a settings file) shows at once. Edit fields are read-only: a
// click opens the colour list (TForm13) or the number dialog.
#pragma once

#include "export/export_defaults.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

struct Session;
class TForm13;

class TForm10 : public Form {
public:
    // The window shows values, which outlives it.
    TForm10(Session& s, ExportDefaults& values);
    ~TForm10() override;
    TForm10(const TForm10&) = delete;
    TForm10& operator=(const TForm10&) = delete;

    ExportDefaults& Values() { return values_; }
    const ExportDefaults& Values() const { return values_; }
    // The controls show the record: texts, colours, checks, radio buttons,
    // the Bezier fields hidden while "Straight Lines" is checked.
    void ShowValues();

    // ---- Group "EPS/SVG Vertex Default"
    GroupBox GroupBox1{*this, "GroupBox1"};
    Edit ic{*this, "ic", &GroupBox1};
    Edit bc{*this, "bc", &GroupBox1};
    Edit lc{*this, "lc", &GroupBox1};
    Edit xy{*this, "xy", &GroupBox1};
    Edit bw{*this, "bw", &GroupBox1};
    Edit fos{*this, "fos", &GroupBox1};
    Edit la{*this, "la", &GroupBox1};
    Edit lr{*this, "lr", &GroupBox1};
    Edit lphi{*this, "lphi", &GroupBox1};
    Edit SymbolSize{*this, "SymbolSize", &GroupBox1};
    Edit ShapeAngle{*this, "ShapeAngle", &GroupBox1};
    RadioGroup Shape{*this, "Shape", &GroupBox1};
    Edit Edit1{*this, "Edit1", &GroupBox1};
    CheckBox OverwriteShapes{*this, "OverwriteShapes", &GroupBox1};

    // ---- Group "EPS/SVG Line Default" with its "Bezier Curves"
    GroupBox GroupBox3{*this, "GroupBox3"};
    Edit linc{*this, "linc", &GroupBox3};
    Edit arcc{*this, "arcc", &GroupBox3};
    Edit linw{*this, "linw", &GroupBox3};
    Edit arcw{*this, "arcw", &GroupBox3};
    Edit ars{*this, "ars", &GroupBox3};
    Edit ap{*this, "ap", &GroupBox3};
    RadioGroup Pattern{*this, "Pattern", &GroupBox3};
    Edit llc{*this, "llc", &GroupBox3};
    Edit lla{*this, "lla", &GroupBox3};
    Edit lp{*this, "lp", &GroupBox3};
    Edit lfos{*this, "lfos", &GroupBox3};
    Edit llr{*this, "llr", &GroupBox3};
    Edit llphi{*this, "llphi", &GroupBox3};
    GroupBox GroupBox6{*this, "GroupBox6", &GroupBox3};
    CheckBox StraightLinesOnly1{*this, "StraightLinesOnly1", &GroupBox6};
    Label Label_a1{*this, "Label_a1", &GroupBox6};
    Edit a1{*this, "a1", &GroupBox6};
    Label Label_k1{*this, "Label_k1", &GroupBox6};
    Edit k1{*this, "k1", &GroupBox6};
    Label Label_a2{*this, "Label_a2", &GroupBox6};
    Edit a2{*this, "a2", &GroupBox6};
    Label Label_k2{*this, "Label_k2", &GroupBox6};
    Edit k2{*this, "k2", &GroupBox6};

    // ---- The right-hand group: sizes and SVG options
    GroupBox GroupBox2{*this, "GroupBox2"};
    Edit Edit11{*this, "Edit11", &GroupBox2};
    Edit Edit12{*this, "Edit12", &GroupBox2};
    Edit Edit13{*this, "Edit13", &GroupBox2};
    Edit Edit10{*this, "Edit10", &GroupBox2};
    CheckBox effect3d{*this, "effect3d", &GroupBox2};
    CheckBox effect3dlin{*this, "effect3dlin", &GroupBox2};
    CheckBox ColorGradientLines{*this, "ColorGradientLines", &GroupBox2};
    Label LabelTooltips{*this, "LabelTooltips", &GroupBox2};
    CheckBox SVGTitlesVertices{*this, "SVGTitlesVertices", &GroupBox2};
    CheckBox SVGTitlesLines{*this, "SVGTitlesLines", &GroupBox2};
    CheckBox SVGTitlesClusters{*this, "SVGTitlesClusters", &GroupBox2};
    CheckBox LinesFinishedatBorder{*this, "LinesFinishedatBorder", &GroupBox2};
    CheckBox RGBColors{*this, "RGBColors", &GroupBox2};

    // ---- Group "Background Colors"
    GroupBox GroupBox4{*this, "GroupBox4"};
    Edit Edit6{*this, "Edit6", &GroupBox4};
    Edit bck_col1{*this, "bck_col1", &GroupBox4};
    Edit bck_col2{*this, "bck_col2", &GroupBox4};
    RadioGroup Gradients{*this, "Gradients", &GroupBox4};
    Edit Edit14{*this, "Edit14", &GroupBox4};

    // ---- Group "Border"
    GroupBox GroupBox5{*this, "GroupBox5"};
    Edit Edit4{*this, "Edit4", &GroupBox5};
    Edit Edit3{*this, "Edit3", &GroupBox5};
    Edit Edit2{*this, "Edit2", &GroupBox5};
    Edit Edit5{*this, "Edit5", &GroupBox5};
    Edit Edit7{*this, "Edit7", &GroupBox5};
    Edit Edit8{*this, "Edit8", &GroupBox5};
    Edit Edit9{*this, "Edit9", &GroupBox5};

    // The colour list window the colour fields open (set by the program).
    TForm13* ColorList = nullptr;
    // The main window's object panel and object box colours (FormActivate).
    std::function<vanzo::Color()> PanelColor;
    std::function<vanzo::Color()> BoxColor;
    // The main window's "Use Old Style Dialogs".
    std::function<bool()> OldStyleDialogs;

    // ---- Settings: the window's own geometry keys (Form10.Left, ...,
    // Form10.ClientWidth); the values' keys are the record's.
    // One line of the settings file; false when the key is none of them.
    // The value is the rest of the line after the key's separator.
    bool ReadGeometryKey(const std::string& key, const std::string& value);
    bool GeometryKeyLines(const std::string& key, std::vector<std::string>& lines) const;

    // ---- Handlers
    void ColorFieldClick(Edit& field, int tag);
    // The number dialog on a field (caption "Input"), proposing its value.
    void AskOptionNumber(Edit& field, const std::string& prompt);
    void Edit1Click();
    // A click on "Straight Lines": the flag takes the box's mark, and the
    // Bezier fields are hidden while it is on.
    void StraightLinesOnly1Click();
    void FormActivate();
    // The colour chosen in the list for the field of the tag.
    void ApplyListColor(int tag, std::string_view name);
    // Sizes the client area to the groups (Export > Options) and shows it.
    void ShowSized();

    // The field of a colour-list tag, or nullptr.
    Edit* FieldOfTag(int tag);

private:
    // The record's text an edit field shows.
    std::string& ValueOf(const Edit& field);
    void PaintColors();
    Session& s_;
    ExportDefaults& values_;
    std::vector<std::unique_ptr<Label>> labels_; // the fields' captions
};

// A number as the number dialog stores it: without decimals when within
// 1e-5 of a whole number, else with 2 decimals.
std::string OptionNumberText(double x);

} // namespace vanzo
