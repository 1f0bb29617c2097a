#include "mainwindow/options_values.h"

#include "core/command_frame.h"
#include "core/input_dialogs.h"
#include "core/number_text.h"
#include "core/session.h"
#include "mainwindow/program_settings.h"
#include "mainwindow/tform9.h"

#include <cstdint>
#include <string>

namespace vanzo {

namespace {

constexpr const char* CoordinatesWarning =
    "Coordinates cannot be saved if vertices labels are not saved!";

std::string ThresholdText(double x) {
    return RealToString(x, 10, 4);
}
std::string LimitText(std::int64_t n) {
    return IntToStringWidth(n, 10);
}
std::string ResultText(double x) {
    return RealToString(x, 18, 2);
}

void SetDivideByZero(const OptionValues& v, double x) {
    v.s.DivideByZeroResult = x;
    v.o.Edit1.Text = ResultText(x);
}

void SetZeroByZero(const OptionValues& v, double x) {
    v.s.ZeroByZeroResult = x;
    v.o.Edit2.Text = ResultText(x);
}

// The genealogy and report boxes that only copy their state.
void CopyMirroredBoxes(const OptionValues& v) {
    v.s.AutoReport = v.o.CheckBox2.Checked;
    v.p.GedcomPGraph = v.o.CheckBox3.Checked;
    v.p.PGraphLabels = v.o.CheckBox8.Checked;
    v.p.OreSexRelations = v.o.CheckBox9.Checked;
    v.p.BipartitePGraph = v.o.CheckBox10.Checked;
    v.p.OreGodparent = v.o.CheckBox19.Checked;
}

struct DendrogramEdit {
    std::string_view name;
    Edit TForm9::*edit;
    const char* caption;
    const char* prompt;
    const char* defaultText;
    bool real;
};

constexpr DendrogramEdit DendrogramEdits[] = {
    {"Edit3", &TForm9::Edit3, "Input step", "Vertical step (0=default)", "Default", false},
    {"Edit4", &TForm9::Edit4, "Input height", "Fontsize (0=default)", "Default", false},
    {"Edit6", &TForm9::Edit6, "Input dendrogram start", "Dendrogram start at (0=default)",
     "Default", false},
    {"Edit7", &TForm9::Edit7, "Input dendrogram width", "Total dendrogram width (0=default)",
     "Default", false},
    {"Edit8", &TForm9::Edit8, "Input line width", "Line width (0=default)", "Default", false},
    {"Edit15", &TForm9::Edit15, "Length of label", "Input length of label (0=default)", "10",
     false},
    {"Edit5", &TForm9::Edit5, "Input minimum distance",
     "Start drawing dendrogram at distance (0=default)", "Default", true},
    {"Edit9", &TForm9::Edit9, "Input maximum distance",
     "Stop drawing dendrogram at distance (0=default)", "Default", true},
};

// The PostScript text writer cuts labels to the length the edit shows.
void MirrorLabelLength(const OptionValues& v) {
    const int n = StringToInt(v.o.Edit15.Text);
    v.s.LabelLength = n > 0 ? n : 10;
}

} // namespace

void ShowOptionValues(const OptionValues& v) {
    TForm9& o = v.o;
    o.MaskEdit2.Text = ThresholdText(v.p.LineReadingThreshold);
    o.MaskEdit1.Text = LimitText(v.p.MaxVerticesToDraw);
    o.MaskEdit3.Text = LimitText(v.s.LargeNetworkLimit);
    o.Edit1.Text = ResultText(v.s.DivideByZeroResult);
    o.Edit2.Text = ResultText(v.s.ZeroByZeroResult);
    o.CheckBox1.Checked = v.p.ReadSaveVertexLabels;
    o.CheckBox2.Checked = v.s.AutoReport;
    o.CheckBox3.Checked = v.p.GedcomPGraph;
    o.CheckBox8.Checked = v.p.PGraphLabels;
    o.CheckBox9.Checked = v.p.OreSexRelations;
    o.CheckBox10.Checked = v.p.BipartitePGraph;
    o.CheckBox19.Checked = v.p.OreGodparent;
}

void ResetMirroredOptions(const OptionValues& v) {
    v.p.ReadSaveVertexLabels = v.o.CheckBox1.Checked;
    CopyMirroredBoxes(v);
}

void OptionKeyRead(const OptionValues& v, std::string_view key) {
    TForm9& o = v.o;
    if (key == "Form9.Maskedit2.Text") {
        v.p.LineReadingThreshold = StringToDouble(o.MaskEdit2.Text);
        o.MaskEdit2.Text = ThresholdText(v.p.LineReadingThreshold);
    } else if (key == "Form9.Maskedit1.Text") {
        v.p.MaxVerticesToDraw = static_cast<vint>(StringToInt64(o.MaskEdit1.Text));
        o.MaskEdit1.Text = LimitText(v.p.MaxVerticesToDraw);
    } else if (key == "Form9.Maskedit3.Text") {
        v.s.LargeNetworkLimit = static_cast<vint>(StringToInt64(o.MaskEdit3.Text));
        o.MaskEdit3.Text = LimitText(v.s.LargeNetworkLimit);
    } else if (key == "Form9.Edit1.Text") {
        SetDivideByZero(v, StringToDouble(o.Edit1.Text));
    } else if (key == "Form9.Edit2.Text") {
        SetZeroByZero(v, StringToDouble(o.Edit2.Text));
    } else if (key == "Form9.Edit15.Text") {
        MirrorLabelLength(v);
    } else if (key == "Form9.CheckBox1.Checked") {
        CheckBox1Click(v);
    } else if (key == "Form9.CheckBox12") {
        CheckBox12Click(v);
    } else if (key == "Form9.CheckBox2" || key == "Form9.CheckBox3" || key == "Form9.CheckBox8" ||
               key == "Form9.CheckBox9" || key == "Form9.CheckBox10" || key == "Form9.CheckBox19") {
        CopyMirroredBoxes(v);
    }
}

void CheckBox1Click(const OptionValues& v) {
    v.p.ReadSaveVertexLabels = v.o.CheckBox1.Checked;
    if (!v.p.ReadSaveVertexLabels && v.o.CheckBox12.Checked) {
        ShowWarning(v.s, CoordinatesWarning);
        v.o.CheckBox12.Checked = false;
    }
}

void CheckBox12Click(const OptionValues& v) {
    if (!v.p.ReadSaveVertexLabels && v.o.CheckBox12.Checked) {
        ShowWarning(v.s, CoordinatesWarning);
        v.o.CheckBox12.Checked = false;
    }
}

void MaskEdit2Click(const OptionValues& v) {
    double x = v.p.LineReadingThreshold;
    if (!InputReal(v.s, "Input new threshold", "New threshold for reading lines", x, 6))
        return;
    v.p.LineReadingThreshold = x;
    v.o.MaskEdit2.Text = ThresholdText(x);
}

void MaskEdit1Click(const OptionValues& v) {
    vint n = v.p.MaxVerticesToDraw;
    if (!InputInteger(v.s, "Input new threshold", "Highest number of vertices to draw", n) ||
        n <= 0)
        return;
    v.p.MaxVerticesToDraw = n;
    v.o.MaskEdit1.Text = LimitText(n);
}

void MaskEdit3Click(const OptionValues& v) {
    vint n = v.s.LargeNetworkLimit;
    if (!InputInteger(v.s, "Input number of vertices", "Limit for Large Network", n) || n <= 0)
        return;
    v.s.LargeNetworkLimit = n;
    v.o.MaskEdit3.Text = LimitText(n);
}

void Edit1Click(const OptionValues& v) {
    double x = v.s.DivideByZeroResult;
    if (InputReal(v.s, "Input new result", "x / 0 =", x, 2))
        SetDivideByZero(v, x);
}

void Edit2Click(const OptionValues& v) {
    double x = v.s.ZeroByZeroResult;
    if (InputReal(v.s, "Input new result", "0 / 0 =", x, 2))
        SetZeroByZero(v, x);
}

void DendrogramEditClick(const OptionValues& v, std::string_view edit) {
    for (const DendrogramEdit& d : DendrogramEdits) {
        if (d.name != edit)
            continue;
        Edit& e = v.o.*d.edit;
        // The whole-number value of the text is proposed ("Default" and
        // "2.50" propose 0).
        const std::int32_t proposed = StringToInt(e.Text);
        if (d.real) {
            double x = proposed;
            if (!InputReal(v.s, d.caption, d.prompt, x, 6) || x < 0)
                return;
            e.Text = x > 0 ? RealToString(x, 0, 2) : std::string(d.defaultText);
        } else {
            std::int32_t n = proposed;
            if (!InputInteger(v.s, d.caption, d.prompt, n) || n < 0)
                return;
            e.Text = n > 0 ? IntToString(n) : std::string(d.defaultText);
        }
        if (&e == &v.o.Edit15)
            MirrorLabelLength(v);
        v.o.Changed();
        return;
    }
}

void BindOptionValues(const OptionValues& v) {
    TForm9& o = v.o;
    for (CheckBox* b :
         {&o.CheckBox2, &o.CheckBox3, &o.CheckBox8, &o.CheckBox9, &o.CheckBox10, &o.CheckBox19})
        b->OnClick = [v] { CopyMirroredBoxes(v); };
    auto changed = [v](void (*handler)(const OptionValues&)) {
        return [v, handler] {
            handler(v);
            v.o.Changed();
        };
    };
    o.CheckBox1.OnClick = changed(CheckBox1Click);
    o.CheckBox12.OnClick = changed(CheckBox12Click);
    o.MaskEdit2.OnClick = changed(MaskEdit2Click);
    o.MaskEdit1.OnClick = changed(MaskEdit1Click);
    o.MaskEdit3.OnClick = changed(MaskEdit3Click);
    o.Edit1.OnClick = changed(Edit1Click);
    o.Edit2.OnClick = changed(Edit2Click);
    for (const DendrogramEdit& d : DendrogramEdits) {
        const std::string_view name = d.name;
        (o.*d.edit).OnClick = [v, name] { DendrogramEditClick(v, name); };
    }
}

} // namespace vanzo
