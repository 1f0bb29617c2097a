#include "export/export_options_window.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "export/colour_list_window.h"
#include "export/palette.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <cmath>
#include <map>
#include <memory>

namespace vanzo {

namespace {

constexpr Color White = RgbColor(255, 255, 255);
constexpr Color Black = RgbColor(0, 0, 0);
constexpr Color Blue = RgbColor(0, 0, 255);
constexpr Color Maroon = RgbColor(128, 0, 0);

// One edit field of the window: its label, design text and what a click on
// it asks (a colour-list tag, or a number prompt).
struct FieldRow {
    Edit TForm10::*field;
    const char* label;
    const char* text;
    int colorTag; // 0: a number field (or the shapes file)
    const char* prompt;
};

constexpr const char* SymbolPrompt =
    "Input positive or negative value for Symbol Size:\npositive value -> relative size of symbol "
    "according to vertex size (e.g. 0.75)\nnegative value -> absolute size of symbol (e.g. -20)";
constexpr const char* LinesPrompt =
    "Transparency (opacity) of lines [0..1]:\n0.00 -> lines drawn fully transparent\n1.00 -> "
    "lines drawn fully opaque";
constexpr const char* VerticesPrompt =
    "Transparency (opacity) of vertices [0..1]:\n0.00 -> vertices drawn fully transparent\n1.00 "
    "-> vertices drawn fully opaque";
constexpr const char* BackgroundPrompt =
    "Transparency (opacity) of background [0..1]:\n0.00 -> background fully transparent\n1.00 "
    "-> background fully opaque";

const FieldRow Fields[] = {
    {&TForm10::ic, "Interior Color", "LightOrange", 1, ""},
    {&TForm10::bc, "Border Color", "Brown", 2, ""},
    {&TForm10::lc, "Label Color", "Maroon", 3, ""},
    {&TForm10::xy, "x/y Ratio", "1", 0, "x/y Ratio"},
    {&TForm10::bw, "Bor.Width", "1", 0, "Border Width"},
    {&TForm10::fos, "FontSize", "15", 0, "Font Size"},
    {&TForm10::la, "Label Angle", "0", 0, "Label Angle"},
    {&TForm10::lr, "Label Position:           Polar Radius", "20", 0,
     "Label Position (polar): Radius"},
    {&TForm10::lphi, "Polar Angle", "285", 0, "Label Position (polar): Angle"},
    {&TForm10::SymbolSize, "Symbol Size", "1", 0, SymbolPrompt},
    {&TForm10::ShapeAngle, "Shape Angle", "0", 0, "Rotation of Shape"},
    {&TForm10::Edit1, "Shapes file", "shapes.cfg", 0, ""},
    {&TForm10::linc, "Edge Color", "MidnightBlue", 4, ""},
    {&TForm10::arcc, "Arc Color", "Gray40", 5, ""},
    {&TForm10::linw, "Edge Width", "2", 0, "Edge Width"},
    {&TForm10::arcw, "Arc Width", "1", 0, "Arc Width"},
    {&TForm10::ars, "Arrow Size", "1", 0, "Arrow Size"},
    {&TForm10::ap, "Arrow Position", "0", 0, "Arrow Position"},
    {&TForm10::llc, "Label Color", "Black", 6, ""},
    {&TForm10::lla, "Label Angle", "0", 0, "Label Angle"},
    {&TForm10::lp, "Label Position (on line)", "0.5", 0, "Label Position (on line)"},
    {&TForm10::lfos, "Font Size", "15", 0, "Font Size"},
    {&TForm10::llr, "Label Position (polar):   Radius", "10", 0, "Label Position (polar): Radius"},
    {&TForm10::llphi, "Angle", "90", 0, "Label Position (polar): Angle"},
    {&TForm10::a1, "Angle 1", "0", 0, "Angle (in degrees) at Initial Vertex"},
    {&TForm10::k1, "Velocity 1", "1", 0, "Velocity (in degrees) at Initial Vertex"},
    {&TForm10::a2, "Angle 2", "0", 0, "Angle (in degrees) at Terminal Vertex"},
    {&TForm10::k2, "Velocity 2", "1", 0, "Velocity (in degrees) at Terminal Vertex"},
    {&TForm10::Edit11, "EPS, SVG, X3D, VRML Size of Vertices", "1", 0, "Size of Vertices"},
    {&TForm10::Edit12, "X3D, VRML Width of Lines", "1", 0, "X3D, VRML Size of Lines"},
    {&TForm10::Edit13, "SVG: Opacity of Vertices", "1.00", 0, VerticesPrompt},
    {&TForm10::Edit10, "Lines", "1.00", 0, LinesPrompt},
    {&TForm10::Edit6, "Bckg. Color 1", "No", 8, ""},
    {&TForm10::bck_col1, "Bckg. Color 2", "No", 10, ""},
    {&TForm10::bck_col2, "Bckg. Color 3", "No", 11, ""},
    {&TForm10::Edit14, "Opacity", "1.00", 0, BackgroundPrompt},
    {&TForm10::Edit4, "EPS Top", "15", 0, "EPS Border (Top)"},
    {&TForm10::Edit3, "EPS Left", "15", 0, "EPS Border (Left)"},
    {&TForm10::Edit2, "Right", "15", 0, "EPS Border (Right)"},
    {&TForm10::Edit5, "EPS Bottom", "15", 0, "EPS Border (Bottom)"},
    {&TForm10::Edit7, "Color", "No", 9, ""},
    {&TForm10::Edit8, "Radius", "0", 0, "Border Radius"},
    {&TForm10::Edit9, "Width", "1", 0, "Border Width"},
};

// The settings keys of the text fields, in the order the file holds them.
struct KeyRow {
    const char* key;
    Edit TForm10::*field;
};
const KeyRow TextKeys[] = {
    {"SizeofVertices", &TForm10::Edit11},
    {"TransparencyofLines", &TForm10::Edit10},
    {"TransparencyofVertices", &TForm10::Edit13},
    {"TransparencyofBackGround", &TForm10::Edit14},
    {"Form10.BorderRadius", &TForm10::Edit8},
    {"Form10.BorderWidth", &TForm10::Edit9},
    {"SizeofLines", &TForm10::Edit12},
    {"Form10.Edit6", &TForm10::Edit6},
    {"VRMLBackGroundColor", &TForm10::Edit6},
    {"Form10.ic", &TForm10::ic},
    {"Form10.bc", &TForm10::bc},
    {"Form10.la", &TForm10::la},
    {"Form10.ShapeAngle", &TForm10::ShapeAngle},
    {"Form10.lr", &TForm10::lr},
    {"Form10.lphi", &TForm10::lphi},
    {"Form10.lc", &TForm10::lc},
    {"Form10.fos", &TForm10::fos},
    {"Form10.bw", &TForm10::bw},
    {"Form10.SymbolSize", &TForm10::SymbolSize},
    {"Form10.linc", &TForm10::linc},
    {"Form10.arcc", &TForm10::arcc},
    {"Form10.linw", &TForm10::linw},
    {"Form10.arcw", &TForm10::arcw},
    {"Form10.ars", &TForm10::ars},
    {"Form10.ap", &TForm10::ap},
    {"Form10.a1", &TForm10::a1},
    {"Form10.k1", &TForm10::k1},
    {"Form10.a2", &TForm10::a2},
    {"Form10.k2", &TForm10::k2},
    {"Form10.lp", &TForm10::lp},
    {"Form10.xy", &TForm10::xy},
    {"Form10.llc", &TForm10::llc},
    {"Form10.llr", &TForm10::llr},
    {"Form10.llphi", &TForm10::llphi},
    {"Form10.lla", &TForm10::lla},
    {"Form10.lfos", &TForm10::lfos},
    {"Form10.Edit7", &TForm10::Edit7},
    {"Form10.bck_col1", &TForm10::bck_col1},
    {"Form10.bck_col2", &TForm10::bck_col2},
    {"Form10.Edit1", &TForm10::Edit1},
};

// Flags written as the key alone when checked.
struct FlagRow {
    const char* key;
    CheckBox TForm10::*box;
};
const FlagRow Flags[] = {
    {"Form10.effect3d", &TForm10::effect3d},
    {"Form10.ColorGradientLines", &TForm10::ColorGradientLines},
    {"Form10.effect3dlin", &TForm10::effect3dlin},
    {"Form10.SVGTitlesVertices", &TForm10::SVGTitlesVertices},
    {"Form10.SVGTitlesLines", &TForm10::SVGTitlesLines},
    {"Form10.SVGTitlesClusters", &TForm10::SVGTitlesClusters},
    {"Form10.LinesFinishedatBorder", &TForm10::LinesFinishedatBorder},
    {"Form10.RGBColors", &TForm10::RGBColors},
    {"Form10.StraightLinesOnly1", &TForm10::StraightLinesOnly1},
};

// Black text on a colour, white on black.
Color TextOn(Color c) {
    return c == Black ? White : Black;
}

} // namespace

TForm10::TForm10(Session& s) : Form("Form10"), s_(s) {
    Caption = "EPS, SVG, X3D, and VRML Defaults";
    GroupBox1.Caption = "EPS/SVG Vertex Default";
    GroupBox3.Caption = "EPS/SVG Line Default";
    GroupBox6.Caption = "Bezier Curves";
    GroupBox4.Caption = "Background Colors";
    GroupBox5.Caption = "Border";
    Shape.Caption = "Shape";
    Shape.Items = {"ellipse", "box", "diamond", "triangle", "house", "man", "woman"};
    Shape.ItemIndex = 0;
    Pattern.Caption = "Pattern";
    Pattern.Items = {"Solid", "Dots"};
    Pattern.ItemIndex = 0;
    Gradients.Caption = "SVG Gradient";
    Gradients.Items = {"None", "Linear", "Radial"};
    Gradients.ItemIndex = 0;
    OverwriteShapes.Caption = "Export options overwrite Shapes file";
    OverwriteShapes.Checked = true;
    StraightLinesOnly1.Caption = "Straight Lines";
    effect3d.Caption = "SVG: Vertices 3D Effect:  Linear";
    effect3dlin.Caption = "Radial";
    ColorGradientLines.Caption = "SVG: Lines Color as Gradient of EndVertices";
    LabelTooltips.Caption = "SVG Tooltips:";
    SVGTitlesVertices.Caption = "Vertices";
    SVGTitlesLines.Caption = "Lines";
    SVGTitlesClusters.Caption = "Clusters";
    LinesFinishedatBorder.Caption = "EPS, SVG: Lines finished at Vertex Border";
    RGBColors.Caption = "EPS: Use RGB colors instead of CMYK";

    // Each group is a column of label and field rows.
    struct Place {
        GroupBox* group;
        int top;
    };
    std::map<const Control*, Place> next{
        {&GroupBox1, {&GroupBox1, 20}}, {&GroupBox3, {&GroupBox3, 20}},
        {&GroupBox6, {&GroupBox6, 40}}, {&GroupBox2, {&GroupBox2, 20}},
        {&GroupBox4, {&GroupBox4, 20}}, {&GroupBox5, {&GroupBox5, 20}}};
    for (const FieldRow& r : Fields) {
        Edit& e = this->*r.field;
        e.Text = r.text;
        e.ReadOnly = true;
        const std::string name = e.Name();
        Label* label = nullptr;
        if (name == "a1")
            label = &Label_a1;
        else if (name == "k1")
            label = &Label_k1;
        else if (name == "a2")
            label = &Label_a2;
        else if (name == "k2")
            label = &Label_k2;
        else {
            labels_.push_back(std::make_unique<Label>(*this, "Label_" + name, e.Parent()));
            label = labels_.back().get();
        }
        label->Caption = r.label;
        int& top = next.at(e.Parent()).top;
        const int wide = name == "Edit1" ? 150 : 90;
        // The right-hand groups have the longer labels.
        const bool right =
            e.Parent() == &GroupBox2 || e.Parent() == &GroupBox4 || e.Parent() == &GroupBox5;
        const int at = right ? 250 : 220;
        label->SetBounds(8, top + 3, at - 10, 18);
        e.SetBounds(at, top, wide, 22);
        top += 24;
        if (r.colorTag != 0)
            e.OnClick = [this, &e, tag = r.colorTag] { ColorFieldClick(e, tag); };
        else if (name == "Edit1")
            e.OnClick = [this] { Edit1Click(); };
        else
            e.OnClick = [this, &e, prompt = std::string(r.prompt)] { AskOptionNumber(e, prompt); };
    }
    lr.OnChange = [this] { lrChange(); };
    // The remaining controls under their groups' fields.
    auto row = [&next](Control& c, int height, int width = 300) {
        int& top = next.at(c.Parent()).top;
        c.SetBounds(8, top, width, height);
        top += height + 4;
    };
    row(Shape, 110);
    Shape.Columns = 2;
    row(OverwriteShapes, 22);
    row(Pattern, 44);
    Pattern.Columns = 2;
    // The Bezier group: its check box above its four fields.
    StraightLinesOnly1.SetBounds(8, 18, 200, 20);
    {
        int& top = next.at(&GroupBox6).top;
        GroupBox6.SetBounds(8, next.at(&GroupBox3).top, 320, top + 6);
        next.at(&GroupBox3).top += top + 10;
    }
    for (CheckBox* c : {&effect3d, &effect3dlin, &ColorGradientLines})
        row(*c, 22);
    row(LabelTooltips, 18);
    for (CheckBox* c : {&SVGTitlesVertices, &SVGTitlesLines, &SVGTitlesClusters,
                        &LinesFinishedatBorder, &RGBColors})
        row(*c, 22);
    row(Gradients, 44);
    Gradients.Columns = 3;
    // Two columns: vertex and line groups on the left, the others on the right.
    GroupBox1.SetBounds(8, 8, 390, next.at(&GroupBox1).top + 6);
    GroupBox3.SetBounds(8, GroupBox1.Top + GroupBox1.Height + 8, 390, next.at(&GroupBox3).top + 6);
    GroupBox2.SetBounds(406, 8, 360, next.at(&GroupBox2).top + 6);
    GroupBox4.SetBounds(406, GroupBox2.Top + GroupBox2.Height + 8, 360,
                        next.at(&GroupBox4).top + 6);
    GroupBox5.SetBounds(406, GroupBox4.Top + GroupBox4.Height + 8, 360,
                        next.at(&GroupBox5).top + 6);
    effect3d.OnClick = [this] {
        if (effect3d.Checked)
            effect3dlin.Checked = false;
        Changed();
    };
    effect3dlin.OnClick = [this] {
        if (effect3dlin.Checked)
            effect3d.Checked = false;
        Changed();
    };
    StraightLinesOnly1.OnClick = [this] { StraightLinesOnly1Click(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] {
        if (ColorList != nullptr)
            ColorList->Close();
    };
    PaintFilled(ic, ic.Text, White);
    PaintBorderColor();
    for (Edit* e : {&linc, &arcc, &Edit6, &Edit7, &bck_col1, &bck_col2})
        PaintFilled(*e, e->Text, e == &linc ? Blue : White);
    PaintLabelColors();
    FinishLoading();
    ShowSized();
    Visible = false;
}

void TForm10::PaintFilled(Edit& e, const std::string& text, vanzo::Color fallback) {
    e.Color = ColorNameToColor(text, fallback);
    e.Font.color = TextOn(e.Color);
}

void TForm10::PaintBorderColor() {
    bc.Color = ColorNameToColor(bc.Text, Black);
    bc.Font.color = bc.Color == White ? Black : White;
}

// lc and llc show their colour as the text colour: llc on the background
// colour, lc on it when the label stands outside the vertex, else on ic.
void TForm10::PaintLabelColors() {
    lc.Font.color = ColorNameToColor(lc.Text, Black);
    llc.Font.color = ColorNameToColor(llc.Text, Black);
    llc.Color = Edit6.Color;
    lrChange();
}

void TForm10::lrChange() {
    lc.Color = FieldWhole(lr) != 0 ? Edit6.Color : ic.Color;
    Changed();
}

void TForm10::FinishLoading() {
    ic.Font.color = lc.Font.color;
    Changed();
}

void TForm10::ResetExportFlags() {
    for (const FlagRow& f : Flags)
        (this->*f.box).Checked = false;
    OverwriteShapes.Checked = true;
    StraightLinesOnly1Click();
}

bool TForm10::ReadExportKey(const std::string& key, const std::string& line, std::size_t p) {
    // The value: the rest of the line after the one separator that ended
    // the key (p is the separator's position, counted from 1).
    const std::string value = p <= line.size() ? line.substr(p) : std::string();
    for (const KeyRow& k : TextKeys) {
        if (key != k.key)
            continue;
        Edit& e = this->*k.field;
        e.Text = value;
        if (&e == &ic || &e == &Edit6 || &e == &Edit7 || &e == &bck_col1 || &e == &bck_col2 ||
            &e == &linc || &e == &arcc)
            PaintFilled(e, value, &e == &linc ? Blue : &e == &arcc ? Black : White);
        else if (&e == &bc)
            PaintBorderColor();
        if (&e == &lc || &e == &llc || &e == &ic || &e == &Edit6 || &e == &lr)
            PaintLabelColors();
        return true;
    }
    for (const FlagRow& f : Flags)
        if (key == f.key) {
            (this->*f.box).Checked = true;
            if (f.box == &TForm10::StraightLinesOnly1)
                StraightLinesOnly1Click();
            return true;
        }
    if (key == "Form10.OverwriteShapes") {
        OverwriteShapes.Checked = false;
        return true;
    }
    const std::map<std::string, RadioGroup*> groups{{"Form10.Pattern.ItemIndex", &Pattern},
                                                    {"Form10.shape.ItemIndex", &Shape},
                                                    {"Form10.Gradients.ItemIndex", &Gradients}};
    if (auto g = groups.find(key); g != groups.end()) {
        g->second->ItemIndex = StringToInt(value);
        return true;
    }
    const std::map<std::string, int*> geometry{{"Form10.Left", &Left},
                                               {"Form10.Top", &Top},
                                               {"Form10.Height", &Height},
                                               {"Form10.Width", &Width}};
    if (auto g = geometry.find(key); g != geometry.end()) {
        *g->second = StringToInt(value);
        return true;
    }
    if (key == "Form10.ClientHeight") {
        SetClientHeight(StringToInt(value));
        return true;
    }
    if (key == "Form10.ClientWidth") {
        SetClientWidth(StringToInt(value));
        return true;
    }
    return false;
}

bool TForm10::ExportKeyLines(const std::string& key, std::vector<std::string>& lines) const {
    for (const KeyRow& k : TextKeys)
        if (key == k.key) {
            // Read but never written.
            if (key != "VRMLBackGroundColor")
                lines.push_back(key + " " + (this->*k.field).Text);
            return true;
        }
    for (const FlagRow& f : Flags)
        if (key == f.key) {
            if ((this->*f.box).Checked)
                lines.push_back(key);
            return true;
        }
    if (key == "Form10.OverwriteShapes") {
        if (!OverwriteShapes.Checked)
            lines.push_back(key);
        return true;
    }
    const std::map<std::string, const RadioGroup*> groups{
        {"Form10.Pattern.ItemIndex", &Pattern},
        {"Form10.shape.ItemIndex", &Shape},
        {"Form10.Gradients.ItemIndex", &Gradients}};
    if (auto g = groups.find(key); g != groups.end()) {
        lines.push_back(key + " " + IntToString(g->second->ItemIndex));
        return true;
    }
    const std::map<std::string, int> geometry{{"Form10.Left", Left},
                                              {"Form10.Top", Top},
                                              {"Form10.Height", Height},
                                              {"Form10.Width", Width},
                                              {"Form10.ClientHeight", ClientHeight()},
                                              {"Form10.ClientWidth", ClientWidth()}};
    if (auto g = geometry.find(key); g != geometry.end()) {
        lines.push_back(key + " " + IntToString(g->second));
        return true;
    }
    return false;
}

Edit* TForm10::FieldOfTag(int tag) {
    switch (tag) {
    case 1:
        return &ic;
    case 2:
        return &bc;
    case 3:
        return &lc;
    case 4:
        return &linc;
    case 5:
        return &arcc;
    case 6:
        return &llc;
    case 8:
        return &Edit6;
    case 9:
        return &Edit7;
    case 10:
        return &bck_col1;
    case 11:
        return &bck_col2;
    default:
        return nullptr;
    }
}

void TForm10::ColorFieldClick(Edit& field, int tag) {
    if (ColorList == nullptr)
        return;
    ColorList->ListaBarv.Tag = tag;
    ColorList->OnPick = [this](int t, const std::string& name) { ApplyListColor(t, name); };
    ColorList->Show();
    ColorList->SelectColorInList(field.Text);
}

void TForm10::ApplyListColor(int tag, std::string_view name) {
    Edit* e = FieldOfTag(tag);
    if (e == nullptr)
        return;
    // Only the background and frame colours may be switched off.
    const std::string c = name == "No" && (tag < 8 || tag > 11) ? "White" : std::string(name);
    const vanzo::Color colour = ColorNameToColor(c, White);
    e->Text = c;
    switch (tag) {
    case 1:
        ic.Color = colour;
        ic.Font.color = lc.Font.color;
        lrChange();
        break;
    case 2:
        PaintBorderColor();
        break;
    case 3:
        lc.Font.color = colour;
        ic.Font.color = colour;
        break;
    case 6:
        llc.Font.color = colour;
        break;
    case 8:
        e->Color = colour;
        e->Font.color = TextOn(colour);
        lrChange();
        llc.Color = colour;
        break;
    default:
        e->Color = colour;
        e->Font.color = TextOn(colour);
        break;
    }
    Changed();
}

std::string OptionNumberText(double x) {
    if (std::fabs(x - std::nearbyint(x)) < 1e-5)
        return RealToString(x, 0, 0);
    return RealToString(x, 0, 2);
}

void TForm10::AskOptionNumber(Edit& field, const std::string& prompt) {
    field.Font.color = Maroon;
    field.Font.style.bold = true;
    Changed();
    double x = StringToDouble(field.Text);
    if (InputReal(s_, "Input", prompt, x, 6))
        field.Text = OptionNumberText(x);
    field.Font.color = Black;
    field.Font.style.bold = false;
    if (&field == &lr)
        lrChange();
    Changed();
}

void TForm10::Edit1Click() {
    FileDialogRequest request;
    request.oldStyle = OldStyleDialogs ? OldStyleDialogs() : s_.OldStyleDialogs;
    request.defaultExtension = "cfg";
    request.filter = "EPS Configuration file (*.cfg)|*.cfg";
    const std::string folder = FolderOf(Edit1.Text);
    request.initialFolder = folder.empty() || folder == "." ? s_.WorkingFolder : folder;
    request.fileName = FileNameOf(Edit1.Text);
    const auto chosen = DialogsOf(s_).OpenFile(request);
    if (!chosen || chosen->path.empty())
        return;
    const std::string& name = chosen->path;
    const std::size_t n = name.size();
    bool extension = false;
    for (std::size_t k = 2; k <= 4 && k <= n; ++k)
        extension = extension || name[n - k] == '.';
    Edit1.Text = extension ? name : name + ".cfg";
    Changed();
}

void TForm10::StraightLinesOnly1Click() {
    const bool shown = !StraightLinesOnly1.Checked;
    for (Control* c : std::initializer_list<Control*>{&Label_a1, &a1, &Label_k1, &k1, &Label_a2,
                                                      &a2, &Label_k2, &k2})
        c->Visible = shown;
    Changed();
}

void TForm10::FormActivate() {
    if (PanelColor)
        Color = PanelColor();
    if (BoxColor)
        for (GroupBox* g : {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4, &GroupBox5})
            g->Color = BoxColor();
    Changed();
}

void TForm10::ShowSized() {
    SetClientHeight(GroupBox3.Top + GroupBox3.Height + 10);
    SetClientWidth(GroupBox2.Left + GroupBox2.Width + 10);
}

double FieldReal(const Edit& e) {
    return StringToSingle(e.Text);
}

int FieldWhole(const Edit& e) {
    return StringToInt(e.Text);
}

ShapeOptions ExportShapeOptions(const TForm10& f) {
    ShapeOptions o;
    o.ic = f.ic.Text;
    o.bc = f.bc.Text;
    o.lc = f.lc.Text;
    o.xy = FieldReal(f.xy);
    o.bw = FieldReal(f.bw);
    o.fos = FieldReal(f.fos);
    o.la = FieldReal(f.la);
    o.lr = FieldReal(f.lr);
    o.lphi = FieldReal(f.lphi);
    o.shapeAngle = FieldReal(f.ShapeAngle);
    o.edit11 = FieldReal(f.Edit11);
    o.shapeItem = f.Shape.ItemIndex;
    o.overwriteShapes = f.OverwriteShapes.Checked;
    o.shapesFileName = f.Edit1.Text;
    return o;
}

LineStyleOptions ExportLineOptions(const TForm10& f) {
    LineStyleOptions o;
    o.linc = f.linc.Text;
    o.arcc = f.arcc.Text;
    o.llc = f.llc.Text;
    o.lla = FieldReal(f.lla);
    o.llr = FieldReal(f.llr);
    o.arcw = FieldReal(f.arcw);
    o.linw = FieldReal(f.linw);
    o.ars = FieldReal(f.ars);
    o.lfos = FieldReal(f.lfos);
    o.ap = FieldReal(f.ap);
    o.lp = FieldReal(f.lp);
    o.llphi = FieldReal(f.llphi);
    o.a1 = FieldReal(f.a1);
    o.a2 = FieldReal(f.a2);
    o.k1 = FieldReal(f.k1);
    o.k2 = FieldReal(f.k2);
    o.pattern = f.Pattern.ItemIndex;
    o.rgbColors = f.RGBColors.Checked;
    return o;
}

void ExportGraphMLDefaults(const TForm10& f, GraphMLKeyDefaults& d) {
    static const char* const Shapes[] = {"ellipse", "box", "diamond", "triangle"};
    const int item = f.Shape.ItemIndex;
    d.shape = item >= 1 && item <= 3 ? Shapes[item] : Shapes[0];
    d.xFactor = RealToString(FieldReal(f.xy) * FieldReal(f.Edit11), 0, 2);
    d.yFactor = RealToString(FieldReal(f.Edit11), 0, 2);
    d.interiorColor = f.ic.Text;
    d.borderColor = f.bc.Text;
    d.borderWidth = f.bw.Text;
    d.labelColor = f.lc.Text;
    d.labelAngle = f.la.Text;
    d.labelRadius = f.lr.Text;
    d.labelPhi = f.lphi.Text;
    d.fontSize = f.fos.Text;
    d.symbolSize = f.SymbolSize.Text;
    d.edgeWidth = f.linw.Text;
    d.edgeColor = f.linc.Text;
    d.edgePattern = f.Pattern.ItemIndex == 0 ? "Solid" : "Dots";
    d.arrowSize = f.ars.Text;
    d.angle1 = f.a1.Text;
    d.velocity1 = f.k1.Text;
    d.angle2 = f.a2.Text;
    d.velocity2 = f.k2.Text;
    d.arrowPosition = f.ap.Text;
    d.edgeLabelPosition = f.lp.Text;
    d.edgeLabelRadius = f.llr.Text;
    d.edgeLabelPhi = f.llphi.Text;
    d.edgeLabelColor = f.llc.Text;
    d.edgeLabelAngle = f.lla.Text;
    d.edgeFontSize = f.lfos.Text;
}

} // namespace vanzo
