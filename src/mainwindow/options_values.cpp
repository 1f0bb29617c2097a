/*
 * Keeps the Options window and the session's options in step. Tables pair controls with option
 * members: ShowOptionValues walks them to fill the controls, and BindOptionValues walks them to
 * install click handlers that go the other way. The handlers made here change the options first
 * and then call Shown, which writes the options back into the controls, so a rule that alters a
 * second option is visible at once. The options are the real state and the controls mirror them.
 * OnChange leads to the same showing for changes made outside the window.
 */
#include "mainwindow/options_values.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/options_model.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "mainwindow/options_window.h"
#include "mainwindow/signed_page.h"

#include <cstdint>
#include <string>

namespace vanzo {

namespace {

constexpr const char* CoordinatesWarning =
    "Coordinates cannot be saved if vertices labels are not saved!";

// The check boxes and the option each one shows.
struct BoxOption {
    CheckBox TForm9::*box;
    bool OptionsModel::*option;
};

// Match a box with its option by the row and not by the name: CheckBox2 shows AutoReport, while
// CheckBox1 shows ReadSaveVertexLabels. A row added here is both shown and bound.
constexpr BoxOption BoxOptions[] = {
    {&TForm9::IgnoreMissing, &OptionsModel::IgnoreMissing},
    {&TForm9::ScientificFormat, &OptionsModel::ScientificFormat},
    {&TForm9::SaveUnicode, &OptionsModel::SaveUnicode},
    {&TForm9::withBom, &OptionsModel::withBom},
    {&TForm9::CheckBox2, &OptionsModel::AutoReport},
    {&TForm9::CheckBox1, &OptionsModel::ReadSaveVertexLabels},
    {&TForm9::CheckBox12, &OptionsModel::SaveVertexCoordinates},
    {&TForm9::CheckBox17, &OptionsModel::SaveCompleteVertexDescription},
    {&TForm9::EqualVertexLabelsCheck, &OptionsModel::EqualVertexLabelsCheck},
    {&TForm9::EqualLineLabelsCheck, &OptionsModel::EqualLineLabelsCheck},
    {&TForm9::CheckBox9, &OptionsModel::OreSexRelations},
    {&TForm9::CheckBox19, &OptionsModel::OreGodparent},
    {&TForm9::CheckBox3, &OptionsModel::GedcomPGraph},
    {&TForm9::CheckBox10, &OptionsModel::BipartitePGraph},
    {&TForm9::CheckBox8, &OptionsModel::PGraphLabels},
    {&TForm9::CheckBox5, &OptionsModel::CheckBox5},
    {&TForm9::CheckBox20, &OptionsModel::CheckBox20},
    {&TForm9::CheckBox4, &OptionsModel::CheckBox4},
    {&TForm9::CheckBox6, &OptionsModel::CheckBox6},
    {&TForm9::CheckBox16, &OptionsModel::CheckBox16},
    {&TForm9::CheckBox7, &OptionsModel::CheckBox7},
    {&TForm9::CheckBox11, &OptionsModel::CheckBox11},
    {&TForm9::CheckBox14, &OptionsModel::CheckBox14},
    {&TForm9::CheckBox13, &OptionsModel::CheckBox13},
    {&TForm9::ProdHier, &OptionsModel::ProdHier},
    {&TForm9::CheckBox15, &OptionsModel::CheckBox15},
    {&TForm9::DendroSVGPDF, &OptionsModel::DendroSVGPDF},
    {&TForm9::DifferentShapeforNegativeValues1, &OptionsModel::DifferentShapeforNegativeValues1},
    {&TForm9::DiamondsinGrayScale1, &OptionsModel::DiamondsinGrayScale1},
    {&TForm9::LongLabelsonTopRight1, &OptionsModel::LongLabelsonTopRight1},
    {&TForm9::OnlyBlackBorders1, &OptionsModel::OnlyBlackBorders1},
    {&TForm9::WidthofBoundaryLine1, &OptionsModel::WidthofBoundaryLine1},
    {&TForm9::LargeSquaresDiamonds1, &OptionsModel::LargeSquaresDiamonds1},
    {&TForm9::UsePartitionColorsforVertexLabels1,
     &OptionsModel::UsePartitionColorsforVertexLabels1},
};

struct GroupOption {
    RadioGroup TForm9::*group;
    int OptionsModel::*option;
};

constexpr GroupOption GroupOptions[] = {
    {&TForm9::RadioGroup1, &OptionsModel::ConnectionType},
    {&TForm9::RadioGroup3, &OptionsModel::RadioGroup3},
    {&TForm9::method, &OptionsModel::method},
    {&TForm9::Strategy, &OptionsModel::Strategy},
};

// One row describes a whole dialog. The flag real chooses between a real and a whole-number
// question, and defaultText is what gets stored when the answer is 0.
struct DendrogramEdit {
    std::string_view name;
    Edit TForm9::*edit;
    std::string OptionsModel::*text;
    const char* caption;
    const char* prompt;
    const char* defaultText;
    bool real;
};

// Label length is the row whose default is a number: answering 0 stores "10", so the next click
// proposes 10, where a row with "Default" proposes 0.
constexpr DendrogramEdit DendrogramEdits[] = {
    {"Edit3", &TForm9::Edit3, &OptionsModel::Edit3, "Input step", "Vertical step (0=default)",
     "Default", false},
    {"Edit4", &TForm9::Edit4, &OptionsModel::Edit4, "Input height", "Fontsize (0=default)",
     "Default", false},
    {"Edit6", &TForm9::Edit6, &OptionsModel::Edit6, "Input dendrogram start",
     "Dendrogram start at (0=default)", "Default", false},
    {"Edit7", &TForm9::Edit7, &OptionsModel::Edit7, "Input dendrogram width",
     "Total dendrogram width (0=default)", "Default", false},
    {"Edit8", &TForm9::Edit8, &OptionsModel::Edit8, "Input line width", "Line width (0=default)",
     "Default", false},
    {"Edit15", &TForm9::Edit15, &OptionsModel::Edit15, "Length of label",
     "Input length of label (0=default)", "10", false},
    {"Edit5", &TForm9::Edit5, &OptionsModel::Edit5, "Input minimum distance",
     "Start drawing dendrogram at distance (0=default)", "Default", true},
    {"Edit9", &TForm9::Edit9, &OptionsModel::Edit9, "Input maximum distance",
     "Stop drawing dendrogram at distance (0=default)", "Default", true},
};

// After a change through the window: the window shows the options again.
void Shown(const OptionValues& v) {
    ShowOptionValues(v);
    v.o.Changed();
}

} // namespace

void ShowOptionValues(const OptionValues& v) {
    TForm9& o = v.o;
    const OptionsModel& m = v.s.Options;
    o.MaskEdit2.Text = ThresholdText(m.LineReadingThreshold);
    o.MaskEdit1.Text = LimitText(m.MaxVerticesToDraw);
    o.MaskEdit3.Text = LimitText(m.LargeNetworkLimit);
    o.Edit1.Text = ResultText(m.DivideByZeroResult);
    o.Edit2.Text = ResultText(m.ZeroByZeroResult);
    for (const BoxOption& b : BoxOptions)
        (o.*b.box).Checked = m.*b.option;
    for (const GroupOption& g : GroupOptions)
        (o.*g.group).ItemIndex = m.*g.option;
    for (const DendrogramEdit& d : DendrogramEdits)
        (o.*d.edit).Text = m.*d.text;
    // Visibility is worked out from the options at each showing, so the click handlers need not
    // set it. Hiding a box leaves its option alone: with CheckBox5 on, CheckBox20 disappears but
    // keeps its value and shows it again when CheckBox5 is turned off.
    o.withBom.Visible = m.SaveUnicode;
    o.CheckBox20.Visible = !m.CheckBox5;
    o.CheckBox14.Visible = m.CheckBox11;
    o.ProdHier.Visible = !m.CheckBox13;
    ShowSignedValues(v);
}

// Looks at the options and not at the boxes, so the clicked value must be stored before the call.
// That also lets it run with just a session. The box on the window is cleared by the showing that
// follows.
void CheckBox1Click(Session& s) {
    OptionsModel& m = s.Options;
    if (!m.ReadSaveVertexLabels && m.SaveVertexCoordinates) {
        ShowWarning(s, CoordinatesWarning);
        m.SaveVertexCoordinates = false;
    }
}

// The conflict is the same from both sides: turning labels off while coordinates are on, or
// coordinates on while labels are off, ends with coordinates off.
void CheckBox12Click(Session& s) {
    CheckBox1Click(s);
}

// The dialog works on a copy, so the option keeps its old value when InputReal returns false. The
// other value dialogs follow the same pattern.
void MaskEdit2Click(const OptionValues& v) {
    double x = v.s.Options.LineReadingThreshold;
    if (!InputReal(v.s, "Input new threshold", "New threshold for reading lines", x, 6))
        return;
    v.s.Options.LineReadingThreshold = x;
}

void MaskEdit1Click(const OptionValues& v) {
    vint n = v.s.Options.MaxVerticesToDraw;
    // Zero and negative answers are dropped without a message; 1 is the smallest limit that is
    // stored.
    if (!InputInteger(v.s, "Input new threshold", "Highest number of vertices to draw", n) ||
        n <= 0)
        return;
    v.s.Options.MaxVerticesToDraw = n;
}

void MaskEdit3Click(const OptionValues& v) {
    vint n = v.s.Options.LargeNetworkLimit;
    if (!InputInteger(v.s, "Input number of vertices", "Limit for Large Network", n) || n <= 0)
        return;
    v.s.Options.LargeNetworkLimit = n;
}

// No test of the sign is made here, in contrast to the two limits above, because the result of a
// division may be negative.
void Edit1Click(const OptionValues& v) {
    double x = v.s.Options.DivideByZeroResult;
    if (InputReal(v.s, "Input new result", "x / 0 =", x, 2))
        v.s.Options.DivideByZeroResult = x;
}

void Edit2Click(const OptionValues& v) {
    double x = v.s.Options.ZeroByZeroResult;
    if (InputReal(v.s, "Input new result", "0 / 0 =", x, 2))
        v.s.Options.ZeroByZeroResult = x;
}

// Finds the row by name and asks its question; a name without a row changes nothing. Negative
// answers leave the text as it was.
void DendrogramEditClick(const OptionValues& v, std::string_view edit) {
    for (const DendrogramEdit& d : DendrogramEdits) {
        if (d.name != edit)
            continue;
        // A reference into the options, so the assignments below store the answer directly.
        std::string& text = v.s.Options.*d.text;
        // The whole-number value of the text is proposed ("Default" and
        // "2.50" propose 0).
        const std::int32_t proposed = StringToInt(text);
        if (d.real) {
            double x = proposed;
            if (!InputReal(v.s, d.caption, d.prompt, x, 6) || x < 0)
                return;
            // An answer of 2.5 is stored as "2.50", and 0 brings back the row's default text.
            text = x > 0 ? RealToString(x, 0, 2) : std::string(d.defaultText);
        } else {
            std::int32_t n = proposed;
            if (!InputInteger(v.s, d.caption, d.prompt, n) || n < 0)
                return;
            text = n > 0 ? IntToString(n) : std::string(d.defaultText);
        }
        return;
    }
}

void BindOptionValues(const OptionValues& v) {
    TForm9& o = v.o;
    // The handlers copy v and the table row, so they stay valid after this function returns. The
    // copy of v still holds references, which is why the window and the session must outlive the
    // handlers.
    for (const BoxOption& b : BoxOptions) {
        (o.*b.box).OnClick = [v, b] {
            OptionsModel& m = v.s.Options;
            m.*b.option = (v.o.*b.box).Checked;
            // These rules read the options, so they come after the new value is stored. Checking
            // CheckBox13 turns ProdHier on, and the showing then hides that box; when CheckBox13
            // is unchecked the box comes back checked.
            if (b.option == &OptionsModel::ReadSaveVertexLabels)
                CheckBox1Click(v.s);
            else if (b.option == &OptionsModel::SaveVertexCoordinates)
                CheckBox12Click(v.s);
            else if (b.option == &OptionsModel::CheckBox13 && m.CheckBox13)
                m.ProdHier = true;
            Shown(v);
        };
    }
    for (const GroupOption& g : GroupOptions)
        (o.*g.group).OnClick = [v, g] {
            v.s.Options.*g.option = (v.o.*g.group).ItemIndex;
            Shown(v);
        };
    // Wraps a value dialog as a click handler. The showing also runs when the dialog returned
    // early, and then repeats the unchanged values.
    auto dialog = [v](void (*handler)(const OptionValues&)) {
        return [v, handler] {
            handler(v);
            Shown(v);
        };
    };
    o.MaskEdit2.OnClick = dialog(MaskEdit2Click);
    o.MaskEdit1.OnClick = dialog(MaskEdit1Click);
    o.MaskEdit3.OnClick = dialog(MaskEdit3Click);
    o.Edit1.OnClick = dialog(Edit1Click);
    o.Edit2.OnClick = dialog(Edit2Click);
    for (const DendrogramEdit& d : DendrogramEdits) {
        // The view points at a string literal of the table, which lives as long as the program, so
        // the handler can keep it.
        const std::string_view name = d.name;
        (o.*d.edit).OnClick = [v, name] {
            DendrogramEditClick(v, name);
            Shown(v);
        };
    }
    BindSignedValues(v);
    // There is one OnChange per session's options, so binding a second window would take the place
    // of the first. The window's destructor clears it.
    v.s.Options.OnChange = [v] { Shown(v); };
    ShowOptionValues(v);
}

} // namespace vanzo
