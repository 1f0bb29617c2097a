/*
 * Shows the export defaults in a window and changes them on clicks. Tables tie each edit field,
 * check box and radio group to a member of ExportDefaults; the constructor lays the controls out
 * and attaches their handlers from these tables. Every handler follows one path: it changes
 * values_ and then calls ShowValues, which refreshes all the controls from the record. The record
 * is thus the only place where a value lives, and a settings file read elsewhere reaches the
 * window through its OnChange. Colours are picked in the separate ColorList window, which is told
 * by a tag which field asked.
 */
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

// One edit field of the window: the value it shows, its label and what a
// click on it asks (a colour-list tag, or a number prompt).
struct FieldRow {
    Edit TForm10::*field;
    std::string ExportDefaults::*value;
    const char* label;
    // A nonzero tag needs its case in FieldOfTag, or the picked colour is dropped. The tag also
    // decides whether "No" is accepted: 8 to 11 may be switched off, the others may not.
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

// The order of the rows is the order from top to bottom within each group, as the constructor
// places them one after another. ValueOf and ShowValues search the same table, so a field without
// a row would neither show its value nor find its own member.
const FieldRow Fields[] = {
    {&TForm10::ic, &ExportDefaults::interiorColor, "Interior Color", 1, ""},
    {&TForm10::bc, &ExportDefaults::borderColor, "Border Color", 2, ""},
    {&TForm10::lc, &ExportDefaults::labelColor, "Label Color", 3, ""},
    {&TForm10::xy, &ExportDefaults::xyRatio, "x/y Ratio", 0, "x/y Ratio"},
    {&TForm10::bw, &ExportDefaults::borderWidth, "Bor.Width", 0, "Border Width"},
    {&TForm10::fos, &ExportDefaults::fontSize, "FontSize", 0, "Font Size"},
    {&TForm10::la, &ExportDefaults::labelAngle, "Label Angle", 0, "Label Angle"},
    {&TForm10::lr, &ExportDefaults::labelRadius, "Label Position:           Polar Radius", 0,
     "Label Position (polar): Radius"},
    {&TForm10::lphi, &ExportDefaults::labelPhi, "Polar Angle", 0, "Label Position (polar): Angle"},
    {&TForm10::SymbolSize, &ExportDefaults::symbolSize, "Symbol Size", 0, SymbolPrompt},
    {&TForm10::ShapeAngle, &ExportDefaults::shapeAngle, "Shape Angle", 0, "Rotation of Shape"},
    {&TForm10::Edit1, &ExportDefaults::shapesFile, "Shapes file", 0, ""},
    {&TForm10::linc, &ExportDefaults::edgeColor, "Edge Color", 4, ""},
    {&TForm10::arcc, &ExportDefaults::arcColor, "Arc Color", 5, ""},
    {&TForm10::linw, &ExportDefaults::edgeWidth, "Edge Width", 0, "Edge Width"},
    {&TForm10::arcw, &ExportDefaults::arcWidth, "Arc Width", 0, "Arc Width"},
    {&TForm10::ars, &ExportDefaults::arrowSize, "Arrow Size", 0, "Arrow Size"},
    {&TForm10::ap, &ExportDefaults::arrowPosition, "Arrow Position", 0, "Arrow Position"},
    {&TForm10::llc, &ExportDefaults::lineLabelColor, "Label Color", 6, ""},
    {&TForm10::lla, &ExportDefaults::lineLabelAngle, "Label Angle", 0, "Label Angle"},
    {&TForm10::lp, &ExportDefaults::lineLabelPosition, "Label Position (on line)", 0,
     "Label Position (on line)"},
    {&TForm10::lfos, &ExportDefaults::lineFontSize, "Font Size", 0, "Font Size"},
    {&TForm10::llr, &ExportDefaults::lineLabelRadius, "Label Position (polar):   Radius", 0,
     "Label Position (polar): Radius"},
    {&TForm10::llphi, &ExportDefaults::lineLabelPhi, "Angle", 0, "Label Position (polar): Angle"},
    {&TForm10::a1, &ExportDefaults::angle1, "Angle 1", 0, "Angle (in degrees) at Initial Vertex"},
    {&TForm10::k1, &ExportDefaults::velocity1, "Velocity 1", 0,
     "Velocity (in degrees) at Initial Vertex"},
    {&TForm10::a2, &ExportDefaults::angle2, "Angle 2", 0, "Angle (in degrees) at Terminal Vertex"},
    {&TForm10::k2, &ExportDefaults::velocity2, "Velocity 2", 0,
     "Velocity (in degrees) at Terminal Vertex"},
    {&TForm10::Edit11, &ExportDefaults::vertexSize, "EPS, SVG, X3D, VRML Size of Vertices", 0,
     "Size of Vertices"},
    {&TForm10::Edit12, &ExportDefaults::sceneLineWidth, "X3D, VRML Width of Lines", 0,
     "X3D, VRML Size of Lines"},
    {&TForm10::Edit13, &ExportDefaults::vertexOpacity, "SVG: Opacity of Vertices", 0,
     VerticesPrompt},
    {&TForm10::Edit10, &ExportDefaults::lineOpacity, "Lines", 0, LinesPrompt},
    {&TForm10::Edit6, &ExportDefaults::backColor1, "Bckg. Color 1", 8, ""},
    {&TForm10::bck_col1, &ExportDefaults::backColor2, "Bckg. Color 2", 10, ""},
    {&TForm10::bck_col2, &ExportDefaults::backColor3, "Bckg. Color 3", 11, ""},
    {&TForm10::Edit14, &ExportDefaults::backOpacity, "Opacity", 0, BackgroundPrompt},
    {&TForm10::Edit4, &ExportDefaults::borderTop, "EPS Top", 0, "EPS Border (Top)"},
    {&TForm10::Edit3, &ExportDefaults::borderLeft, "EPS Left", 0, "EPS Border (Left)"},
    {&TForm10::Edit2, &ExportDefaults::borderRight, "Right", 0, "EPS Border (Right)"},
    {&TForm10::Edit5, &ExportDefaults::borderBottom, "EPS Bottom", 0, "EPS Border (Bottom)"},
    {&TForm10::Edit7, &ExportDefaults::frameColor, "Color", 9, ""},
    {&TForm10::Edit8, &ExportDefaults::frameRadius, "Radius", 0, "Border Radius"},
    {&TForm10::Edit9, &ExportDefaults::frameWidth, "Width", 0, "Border Width"},
};

// The check boxes and the flags they show.
struct BoxRow {
    CheckBox TForm10::*box;
    bool ExportDefaults::*flag;
};
const BoxRow Boxes[] = {
    {&TForm10::OverwriteShapes, &ExportDefaults::overwriteShapes},
    {&TForm10::StraightLinesOnly1, &ExportDefaults::straightLinesOnly},
    {&TForm10::effect3d, &ExportDefaults::effect3dLinear},
    {&TForm10::effect3dlin, &ExportDefaults::effect3dRadial},
    {&TForm10::ColorGradientLines, &ExportDefaults::colorGradientLines},
    {&TForm10::SVGTitlesVertices, &ExportDefaults::svgTitlesVertices},
    {&TForm10::SVGTitlesLines, &ExportDefaults::svgTitlesLines},
    {&TForm10::SVGTitlesClusters, &ExportDefaults::svgTitlesClusters},
    {&TForm10::LinesFinishedatBorder, &ExportDefaults::linesFinishedAtBorder},
    {&TForm10::RGBColors, &ExportDefaults::rgbColors},
};

// The radio groups and the choices they show.
struct GroupRow {
    RadioGroup TForm10::*group;
    int ExportDefaults::*choice;
};
// The index of a button is the value stored, so the Items lists in the constructor have to keep
// the order the exports expect.
const GroupRow Groups[] = {
    {&TForm10::Shape, &ExportDefaults::shape},
    {&TForm10::Pattern, &ExportDefaults::pattern},
    {&TForm10::Gradients, &ExportDefaults::gradients},
};

// Black text on a colour, white on black.
Color TextOn(Color c) {
    return c == Black ? White : Black;
}

} // namespace

// Builds the window in an order that matters: field rows first, then the other controls below
// them, then the group boxes, whose heights come from the space used so far. The record is kept by
// reference and has to outlive the window, since the destructor still writes to it.
TForm10::TForm10(Session& s, ExportDefaults& values) : Form("Form10"), s_(s), values_(values) {
    Caption = "EPS, SVG, X3D, and VRML Defaults";
    GroupBox1.Caption = "EPS/SVG Vertex Default";
    GroupBox3.Caption = "EPS/SVG Line Default";
    GroupBox6.Caption = "Bezier Curves";
    GroupBox4.Caption = "Background Colors";
    GroupBox5.Caption = "Border";
    Shape.Caption = "Shape";
    Shape.Items = {"ellipse", "box", "diamond", "triangle", "house", "man", "woman"};
    Pattern.Caption = "Pattern";
    Pattern.Items = {"Solid", "Dots"};
    Gradients.Caption = "SVG Gradient";
    Gradients.Items = {"None", "Linear", "Radial"};
    OverwriteShapes.Caption = "Export options overwrite Shapes file";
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
        // The y position of the next free row inside the group; it grows as controls are placed.
        int top;
    };
    // The Bezier group starts at 40 rather than 20 to leave room for its check box, which covers
    // 18 to 38. A control whose parent is none of these groups makes next.at throw.
    std::map<const Control*, Place> next{
        {&GroupBox1, {&GroupBox1, 20}}, {&GroupBox3, {&GroupBox3, 20}},
        {&GroupBox6, {&GroupBox6, 40}}, {&GroupBox2, {&GroupBox2, 20}},
        {&GroupBox4, {&GroupBox4, 20}}, {&GroupBox5, {&GroupBox5, 20}}};
    for (const FieldRow& r : Fields) {
        Edit& e = this->*r.field;
        // Nothing is typed into the fields: a click opens a colour list, a number prompt or a file
        // dialog, so the texts change only through the record.
        e.ReadOnly = true;
        const std::string name = e.Name();
        // The four Bezier labels are members because ShowValues hides them together with their
        // fields. The others are needed only for display and are created here, owned by labels_.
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
        // A reference into the map, so that the increase below moves the next row of the same
        // group down.
        int& top = next.at(e.Parent()).top;
        const int wide = name == "Edit1" ? 150 : 90;
        // The right-hand groups have the longer labels.
        const bool right =
            e.Parent() == &GroupBox2 || e.Parent() == &GroupBox4 || e.Parent() == &GroupBox5;
        const int at = right ? 250 : 220;
        label->SetBounds(8, top + 3, at - 10, 18);
        e.SetBounds(at, top, wide, 22);
        top += 24;
        // Fields and window live equally long, so capturing the field by reference holds. The tag
        // and the prompt are copied because the row variable is gone when a click arrives.
        if (r.colorTag != 0)
            e.OnClick = [this, &e, tag = r.colorTag] { ColorFieldClick(e, tag); };
        else if (name == "Edit1")
            e.OnClick = [this] { Edit1Click(); };
        else
            e.OnClick = [this, &e, prompt = std::string(r.prompt)] { AskOptionNumber(e, prompt); };
    }
    // The remaining controls under their groups' fields.
    auto row = [&next](Control& c, int height, int width = 300) {
        // Each control takes its height plus a gap of 4: Shape, 110 high, moves the next row down
        // by 114.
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
        // The Bezier group stands inside the line group, so it goes in after Pattern and before
        // the height of GroupBox3 is taken. Its four rows of 24 bring top from 40 to 136, which
        // gives a height of 142 and moves the line group's next row down by 146.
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
    // GroupBox3 starts where GroupBox1 ends, so GroupBox1 needs its bounds first; the right column
    // is chained the same way.
    GroupBox3.SetBounds(8, GroupBox1.Top + GroupBox1.Height + 8, 390, next.at(&GroupBox3).top + 6);
    GroupBox2.SetBounds(406, 8, 360, next.at(&GroupBox2).top + 6);
    GroupBox4.SetBounds(406, GroupBox2.Top + GroupBox2.Height + 8, 360,
                        next.at(&GroupBox4).top + 6);
    GroupBox5.SetBounds(406, GroupBox4.Top + GroupBox4.Height + 8, 360,
                        next.at(&GroupBox5).top + 6);
    for (const BoxRow& b : Boxes) {
        CheckBox& box = this->*b.box;
        box.OnClick = [this, &box, flag = b.flag] {
            // The exclusion below works on the record only. The check mark of the other effect
            // disappears when ShowValues copies the flags back to the boxes.
            values_.*flag = box.Checked;
            // The two 3D effects exclude each other.
            if (flag == &ExportDefaults::effect3dLinear && values_.effect3dLinear)
                values_.effect3dRadial = false;
            else if (flag == &ExportDefaults::effect3dRadial && values_.effect3dRadial)
                values_.effect3dLinear = false;
            ShowValues();
        };
    }
    for (const GroupRow& g : Groups) {
        RadioGroup& group = this->*g.group;
        group.OnClick = [this, &group, choice = g.choice] {
            values_.*choice = group.ItemIndex;
            ShowValues();
        };
    }
    OnActivate = [this] { FormActivate(); };
    // The colour list works for a field of this window, so it closes along with it.
    OnClose = [this] {
        if (ColorList != nullptr)
            ColorList->Close();
    };
    // OnChange holds one function, so this replaces any earlier listener of the record.
    values_.OnChange = [this] { ShowValues(); };
    ShowValues();
    ShowSized();
    Visible = false;
}

TForm10::~TForm10() {
    // The function stored in the record holds a pointer to this window; left in place, the next
    // Changed would call into a destroyed object.
    values_.OnChange = nullptr;
}

// Finds the row by the address of the field and returns a reference into the record, so that
// assigning to the result changes the export default itself.
std::string& TForm10::ValueOf(const Edit& field) {
    for (const FieldRow& r : Fields)
        if (&(this->*r.field) == &field)
            return values_.*r.value;
    // Every edit field of the window has its row.
    return values_.shapesFile;
}

// Copies the whole record into the controls and never the other way, so it can be called after any
// change, whatever caused it.
void TForm10::ShowValues() {
    for (const FieldRow& r : Fields)
        (this->*r.field).Text = values_.*r.value;
    for (const BoxRow& b : Boxes)
        (this->*b.box).Checked = values_.*b.flag;
    for (const GroupRow& g : Groups)
        (this->*g.group).ItemIndex = values_.*g.choice;
    // The Bezier fields go with curved lines.
    const bool curved = !values_.straightLinesOnly;
    for (Control* c : std::initializer_list<Control*>{&Label_a1, &a1, &Label_k1, &k1, &Label_a2,
                                                      &a2, &Label_k2, &k2})
        c->Visible = curved;
    // Has to follow the texts, because the colours are looked up from what the fields now show.
    PaintColors();
    // This is the window's own Changed. Calling values_.Changed() here would run OnChange, which
    // calls ShowValues again, without end.
    Changed();
}

// The colour fields are filled with their colours (black text on a colour,
// white on black; the border colour's text white but on white). lc and llc
// show their colour as the text colour, as does ic: llc on the background
// colour, lc on it when the label stands outside the vertex, else on ic.
void TForm10::PaintColors() {
    // The type is written vanzo::Color because inside the form plain Color means the window's own
    // colour. The fallback is passed along for a text that gives no colour.
    auto fill = [](Edit& e, vanzo::Color fallback) {
        e.Color = ColorNameToColor(e.Text, fallback);
        e.Font.color = TextOn(e.Color);
    };
    fill(ic, White);
    fill(linc, Blue);
    fill(arcc, Black);
    // Edit6 has to be filled before the last lines of this method, which take its colour as the
    // background of the label colour fields.
    for (Edit* e : {&Edit6, &Edit7, &bck_col1, &bck_col2})
        fill(*e, White);
    bc.Color = ColorNameToColor(bc.Text, Black);
    bc.Font.color = bc.Color == White ? Black : White;
    lc.Font.color = ColorNameToColor(lc.Text, Black);
    // Replaces the black or white that fill chose for ic, so the interior field previews the label
    // colour on the vertex colour.
    ic.Font.color = lc.Font.color;
    llc.Font.color = ColorNameToColor(llc.Text, Black);
    llc.Color = Edit6.Color;
    // With the default radius of 20 the label counts as outside the vertex and lc gets the
    // background colour; with 0 it lies on the vertex and lc gets the interior colour.
    lc.Color = OptionWhole(values_.labelRadius) != 0 ? Edit6.Color : ic.Color;
}

// Takes the window's position and size from a settings line. False means the key is not one of
// these six, and nothing has changed then.
bool TForm10::ReadGeometryKey(const std::string& key, const std::string& value) {
    const std::map<std::string, int*> geometry{{"Form10.Left", &Left},
                                               {"Form10.Top", &Top},
                                               {"Form10.Height", &Height},
                                               {"Form10.Width", &Width}};
    if (auto g = geometry.find(key); g != geometry.end()) {
        *g->second = StringToInt(value);
        return true;
    }
    // The client sizes are not plain members like the four above, so they go through their
    // setters.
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

// Writes the same six keys that ReadGeometryKey accepts, with the current numbers. A key added to
// one of the two has to be added to the other.
bool TForm10::GeometryKeyLines(const std::string& key, std::vector<std::string>& lines) const {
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

// The reverse of colorTag in Fields, and the two have to agree. No field has tag 7, so it gives
// nullptr like any unknown number.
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

// All colour fields share one list window, so the tag is set anew on each click to say which field
// the next pick is for. Without a list window the click does nothing. The field's present colour
// is selected last, once the list is showing.
void TForm10::ColorFieldClick(Edit& field, int tag) {
    if (ColorList == nullptr)
        return;
    ColorList->ListaBarv.Tag = tag;
    ColorList->OnPick = [this](int t, const std::string& name) { ApplyListColor(t, name); };
    ColorList->Show();
    ColorList->SelectColorInList(ValueOf(field));
}

// Stores a picked colour in the field that the tag stands for; an unknown tag changes nothing.
// "No" picked for the label colour (tag 3) is stored as "White", while for the frame colour (tag
// 9) it stays "No".
void TForm10::ApplyListColor(int tag, std::string_view name) {
    Edit* e = FieldOfTag(tag);
    if (e == nullptr)
        return;
    // Only the background and frame colours may be switched off.
    ValueOf(*e) = name == "No" && (tag < 8 || tag > 11) ? "White" : std::string(name);
    ShowValues();
}

// Whole numbers lose their decimals, others keep two: 15 gives "15" and 0.756 gives "0.76". The
// tolerance of 1e-5 lets a value such as 14.999999, left by inexact arithmetic, count as 15.
std::string OptionNumberText(double x) {
    if (std::fabs(x - std::nearbyint(x)) < 1e-5)
        return RealToString(x, 0, 0);
    return RealToString(x, 0, 2);
}

// Asks for a new number, starting from the current one, and marks the field in bold maroon while
// the question is open. If the input is cancelled the old text stays exactly as it was, so "1.00"
// does not turn into "1".
void TForm10::AskOptionNumber(Edit& field, const std::string& prompt) {
    field.Font.color = Maroon;
    field.Font.style.bold = true;
    // Announces the new font before the prompt opens, since ShowValues runs only after it has been
    // answered.
    Changed();
    std::string& value = ValueOf(field);
    double x = StringToDouble(value);
    if (InputReal(s_, "Input", prompt, x, 6))
        value = OptionNumberText(x);
    // The font has to be reset by hand, because PaintColors sets the fonts of colour fields only.
    field.Font.color = Black;
    field.Font.style.bold = false;
    ShowValues();
}

void TForm10::Edit1Click() {
    FileDialogRequest request;
    // The OldStyleDialogs function decides if one is set; otherwise the session's setting does.
    request.oldStyle = OldStyleDialogs ? OldStyleDialogs() : s_.OldStyleDialogs;
    request.defaultExtension = "cfg";
    request.filter = "EPS Configuration file (*.cfg)|*.cfg";
    const std::string& current = values_.shapesFile;
    const std::string folder = FolderOf(current);
    // A shapes file named without a folder is looked for in the working folder, else the dialog
    // starts where the current file lies.
    request.initialFolder = folder.empty() || folder == "." ? s_.WorkingFolder : folder;
    request.fileName = FileNameOf(current);
    const auto chosen = DialogsOf(s_).OpenFile(request);
    // Cancelling keeps the present shapes file.
    if (!chosen || chosen->path.empty())
        return;
    const std::string& name = chosen->path;
    const std::size_t n = name.size();
    bool extension = false;
    // Looks for a dot among the second to fourth characters from the end, which means an extension
    // of one to three letters: "my.cfg" stays and "shapes" becomes "shapes.cfg". The bound k <= n
    // keeps n - k from wrapping around on short names.
    for (std::size_t k = 2; k <= 4 && k <= n; ++k)
        extension = extension || name[n - k] == '.';
    values_.shapesFile = extension ? name : name + ".cfg";
    ShowValues();
}

void TForm10::StraightLinesOnly1Click() {
    // Runs the handler the constructor attached. It stores Checked as it stands and does not
    // toggle the box, so a caller has to set the box first.
    StraightLinesOnly1.OnClick();
}

// PanelColor and BoxColor are optional; where one is not set, the colours stay as they are. They
// are asked on every activation, so a changed colour scheme appears when the window is next
// activated.
void TForm10::FormActivate() {
    if (PanelColor)
        Color = PanelColor();
    if (BoxColor)
        for (GroupBox* g : {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4, &GroupBox5})
            g->Color = BoxColor();
    ShowValues();
}

// Fits the window to its groups with a margin of 10, so it has to run after they have their
// bounds. The height follows the left column and the width the right one: 406 + 360 + 10 = 776.
void TForm10::ShowSized() {
    SetClientHeight(GroupBox3.Top + GroupBox3.Height + 10);
    SetClientWidth(GroupBox2.Left + GroupBox2.Width + 10);
}

} // namespace vanzo
