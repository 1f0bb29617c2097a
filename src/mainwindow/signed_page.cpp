/*
 * Runs the options page for partitioning signed networks. The options model in the session holds
 * the values: a click, dialog, fill or loaded file changes the model first, and the controls are
 * then shown from it again. The layout pass sizes the prespecification grid from the current
 * partition and stacks the controls for the chosen mode; it runs again when one of the two balance
 * boxes that decide the layout is clicked. Row 0 and column 0 of the grid control are headings, so
 * cells pass between control and model from index 1 on.
 */
#include "mainwindow/signed_page.h"

#include "communities/prespecification_file.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "mainwindow/options_window.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cctype>

namespace vanzo {

namespace {

constexpr int Row = 24;
const char* const SmlFilter = "Signed model (*.sml)|*.sml";

// Ties a check box to its model field by member pointers, so that a single table serves both
// showing the values and binding the clicks.
struct BoxOption {
    CheckBox TForm9::*box;
    bool OptionsModel::*option;
};

constexpr BoxOption SignedBoxes[] = {
    {&TForm9::RelaxedBalance, &OptionsModel::RelaxedBalance},
    {&TForm9::RelPrespec, &OptionsModel::RelPrespec},
    {&TForm9::CheckBox18, &OptionsModel::CheckBox18},
    {&TForm9::Use2ndP, &OptionsModel::Use2ndP},
    {&TForm9::Use3rdP, &OptionsModel::Use3rdP},
    {&TForm9::Use1stV, &OptionsModel::Use1stV},
    {&TForm9::Use2ndV, &OptionsModel::Use2ndV},
};

// This table serves the showing of the texts only. The dialogs are bound one by one in
// BindSignedValues, because their prompts and ranges differ.
struct TextOption {
    Edit TForm9::*edit;
    std::string OptionsModel::*text;
};

constexpr TextOption SignedTexts[] = {
    {&TForm9::Edit10, &OptionsModel::Edit10}, {&TForm9::alpha, &OptionsModel::alpha},
    {&TForm9::Edit11, &OptionsModel::Edit11}, {&TForm9::Edit12, &OptionsModel::Edit12},
    {&TForm9::Edit13, &OptionsModel::Edit13}, {&TForm9::Edit14, &OptionsModel::Edit14},
};

void Shown(const OptionValues& v) {
    ShowOptionValues(v);
    v.o.Changed();
}

// An edit of whole numbers in a range; the text is the number.
void AskWhole(Session& s, std::string& text, const char* caption, const char* prompt,
              std::int64_t low, std::int64_t high) {
    // The present text is brought into the range before it is proposed: with a range from 1 to
    // 10000000, a text of 0 is offered as 1. When the dialog is not confirmed the text stays as it
    // was, even if it lies outside the range.
    std::int64_t x = std::clamp<std::int64_t>(StringToInt(text), low, high);
    if (InputIntegerInRange(s, caption, prompt, x, low, high))
        text = IntToString(x);
}

// A real edit: proposed as its single-precision value, written with the
// given decimals.
void AskReal(Session& s, std::string& text, const char* caption, double low, double high,
             int decimals) {
    // Unlike AskWhole, this proposes the value without bringing it into the range first. The
    // decimals fix the stored form: alpha uses two, so 0.5 is kept as 0.50.
    double x = StringToSingle(text);
    if (InputRealInRange(s, caption, low, high, x))
        text = RealToString(x, 0, decimals);
}

// The grid's cells 1.. from the model into the control, the headings from the layout.
void ShowGrid(TForm9& o, const PrespecificationGrid& g) {
    StringGrid& c = o.StringGrid1;
    // The sizes must agree before the loop, which reads the control's cells by the model's
    // indexes. Headings are not touched here.
    if (c.ColCount() != g.ColCount() || c.RowCount() != g.RowCount())
        c.Resize(g.ColCount(), g.RowCount());
    for (int row = 1; row < g.RowCount(); ++row)
        for (int col = 1; col < g.ColCount(); ++col)
            if (c.Cell(col, row) != g.Cell(col, row))
                c.SetCell(col, row, g.Cell(col, row));
}

// After an edit of the control's cells: each cell cut to its kind, into the model.
void TakeGridEdits(TForm9& o, Session& s) {
    // The loop runs over the control's size and writes to the model at the same indexes, so the
    // two must have been brought to one size by ShowGrid. Text that is cut also goes back into the
    // control: "pos" becomes "P" and "x" becomes empty.
    StringGrid& c = o.StringGrid1;
    PrespecificationGrid& g = s.Options.StringGrid1;
    for (int row = 1; row < c.RowCount(); ++row)
        for (int col = 1; col < c.ColCount(); ++col) {
            const std::string kept = PrespecificationCellText(c.Cell(col, row));
            if (kept != c.Cell(col, row))
                c.SetCell(col, row, kept);
            g.SetCell(col, row, kept);
        }
}

// An empty path means that no file was chosen; the callers test for it before they load or save.
std::string ChosenFile(Session& s, bool save) {
    FileDialogRequest request;
    request.filter = SmlFilter;
    request.initialFolder = s.Net_Dir;
    const auto chosen = save ? DialogsOf(s).SaveFile(request) : DialogsOf(s).OpenFile(request);
    return chosen ? chosen->path : std::string();
}

bool EndsWithSml(const std::string& name) {
    // Shorter names are refused first, because size() - 3 would wrap around and substr would
    // throw. The comparison ignores case, so "a.sml" and "A.SML" both pass.
    if (name.size() < 3)
        return false;
    std::string end = name.substr(name.size() - 3);
    for (char& c : end)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return end == "SML";
}

} // namespace

std::string PrespecificationCellText(const std::string& typed) {
    if (typed.empty())
        return {};
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a byte of a non-ASCII character can have.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
    return c == 'P' || c == 'N' || c == '0' ? std::string(1, c) : std::string();
}

// Only the first character counts, so "no" fills the grid with N. An empty answer and a blank both
// clear the cells, and a refused answer leaves the grid as it was.
bool FillPrespecificationGrid(Session& s, const std::string& answer) {
    PrespecificationGrid& g = s.Options.StringGrid1;
    if (answer.empty()) {
        g.Fill("");
        return true;
    }
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
    if (c != ' ' && c != '0' && c != 'N' && c != 'P') {
        DialogsOf(s).ShowMessage("Cells can be filled only with P, N, 0, or Space.");
        return false;
    }
    g.Fill(c == ' ' ? std::string() : std::string(1, c));
    return true;
}

void SetupSignedPartitionPanel(TForm9& o, Session& s) {
    OptionsModel& m = s.Options;
    const net1* net = s.CurrentNetwork;
    const clu1* p = s.CurrentPartition;
    // Without a network the page is laid out as for a two-mode one.
    const bool twoMode = net == nullptr || net->dimen2 > 0;
    // A tick left in RelPrespec has no effect on the layout while RelaxedBalance is off.
    const bool relaxed = m.RelaxedBalance, prespecified = relaxed && m.RelPrespec;
    o.SignedOptions.SetBounds(8, 8, 400, o.SignedOptions.Height);
    o.RelPrespec.Visible = relaxed;
    o.Label17.Visible = o.Edit12.Visible = twoMode;
    o.Label16.Caption =
        twoMode ? "Min. number of vertices in Row Clusters" : "Min. number of vertices in Clusters";

    int y = 20;
    // Places one label with its edit and moves y down a row. A hidden pair that still goes through
    // here keeps its space, while a skipped call, as for the column clusters of a one-mode
    // network, closes the gap.
    auto row = [&](Label& label, Edit& edit) {
        label.SetBounds(12, y + 3, 260, 17);
        edit.SetBounds(280, y, 90, 21);
        y += Row;
    };
    row(o.Label20, o.Edit10);
    row(o.Label21, o.alpha);
    row(o.Label16, o.Edit11);
    if (twoMode)
        row(o.Label17, o.Edit12);
    o.RelaxedBalance.SetBounds(12, y, 150, 20);
    o.RelPrespec.SetBounds(170, y, 150, 20);
    // Taken before y moves on, as the place for the button when relaxed balance is off. For a
    // one-mode network y is 20 + 3 * 24 = 92 here, so the bottom is 112 and the button lands at
    // 132.
    const int relaxedBottom = y + 20;
    y += Row;
    o.Label19.Visible = o.Edit14.Visible = relaxed;
    row(o.Label19, o.Edit14);
    // The null-blocks row and the constraints group share this top. They never show together,
    // since one needs prespecification off and the other needs it on.
    const int nullRow = y;
    o.Label18.Visible = o.Edit13.Visible = relaxed && !prespecified;
    row(o.Label18, o.Edit13);
    o.RadioGroup2.SetBounds(12, y, 358, 42);
    o.CheckBox18.SetBounds(12, y + 42 + 10, 358, 20);
    o.RadioGroup2.Visible = o.CheckBox18.Visible =
        relaxed && !prespecified && net != nullptr && net->dimen2 == 0;

    // The constraints group starts at the null-blocks row, the grid below it.
    o.GroupBox5.SetBounds(12, nullRow, 358, 20 + 4 * Row);
    int cy = 20;
    // Four boxes of one row each, below 20 pixels for the group's caption, fill its height of 116.
    for (CheckBox* b : {&o.Use2ndP, &o.Use3rdP, &o.Use1stV, &o.Use2ndV}) {
        b->SetBounds(8, cy, 340, 20);
        cy += Row;
    }
    o.GroupBox5.Visible = prespecified;

    int rows = PrespecificationGrid::MaxSize, cols = PrespecificationGrid::MaxSize;
    vint firstCluster = 0;
    // The partition is read only when it has as many vertices as the network; otherwise its
    // clusters could not be matched to the vertices, and the grid keeps its largest size.
    if (net != nullptr && p != nullptr && p->dimen == net->dimen) {
        auto largest = [&](vint from, vint to) {
            vint k = 0;
            for (vint v = from; v <= to; ++v)
                k = std::max(k, p->p[v]);
            return k;
        };
        // One line more than the clusters, for the headings. The lower limit of 2 leaves one cell
        // to fill even with no clusters: 0 gives 2 and 5 gives 6.
        const auto size = [](vint k) {
            return static_cast<int>(std::clamp<vint>(k + 1, 2, PrespecificationGrid::MaxSize));
        };
        if (net->dimen2 == 0) {
            rows = cols = size(largest(1, net->dimen));
        } else {
            // In a two-mode network the first dimen2 vertices are the rows, and the column
            // clusters are numbered on from the row clusters. With row clusters up to 3 and column
            // clusters up to 5 the grid gets 4 rows and 3 columns, headings included.
            firstCluster = largest(1, net->dimen2);
            rows = size(firstCluster);
            cols = size(largest(net->dimen2 + 1, net->dimen) - firstCluster);
        }
    }
    // The model is resized first, because ShowGrid then gives the control the model's size. The
    // headings at the end rely on that size.
    m.StringGrid1.Resize(cols, rows);
    StringGrid& grid = o.StringGrid1;
    ShowGrid(o, m.StringGrid1);
    const int gridTop = o.GroupBox5.Top + o.GroupBox5.Height + 10;
    // A panel width of 400 leaves room for 376, so the grid takes at most 336. The other 40 pixels
    // are held back for the buttons to its right.
    const int room = std::max(60, o.SignedOptions.Width - 12 - 12);
    // A little more than the cells, so that a grid that fits shows no scroll bars.
    grid.SetBounds(12, gridTop, std::min((grid.DefaultColWidth + 1) * cols + 24, room - 40),
                   std::min((grid.DefaultRowHeight + 1) * rows + 24, 400));
    int by = gridTop;
    for (Button* b : {&o.SpeedButton1, &o.SpeedButton2, &o.SpeedButton3}) {
        b->SetBounds(grid.Left + grid.Width + 6, by, 40, 25);
        by += 25 + 2;
    }
    grid.Visible = prespecified;
    for (Button* b : {&o.SpeedButton1, &o.SpeedButton2, &o.SpeedButton3})
        b->Visible = prespecified;

    // The button goes below the lowest control that is visible in the current mode. With
    // prespecification that is the grid or the column of three buttons, whichever reaches further
    // down; by - 2 takes off the gap added after the last button.
    int buttonTop = relaxedBottom + 20;
    if (prespecified)
        buttonTop = std::max(grid.Top + grid.Height, by - 2) + 10;
    else if (relaxed && twoMode)
        buttonTop = o.Edit13.Top + o.Edit13.Height + 10;
    else if (relaxed)
        buttonTop = o.CheckBox18.Top + o.CheckBox18.Height + 10;
    o.Button6.SetBounds(12, buttonTop, 90, 25);
    o.SignedOptions.Height = o.Button6.Top + o.Button6.Height + 5;
    // The window is fitted to this page only while the page is showing, so a layout pass in the
    // background does not resize the window under another page.
    if (o.SignedOptions.Visible) {
        o.SetClientHeight(o.SignedOptions.Top + o.SignedOptions.Height + 5);
        o.SetClientWidth(o.SignedOptions.Left + o.SignedOptions.Width + 5);
    }

    // Column headings go on from the last row cluster: with 3 row clusters the columns start at 4.
    // In a one-mode network firstCluster is 0 and both headings start at 1.
    if (prespecified) {
        for (int r = 1; r < rows; ++r)
            grid.SetCell(0, r, rows > 10 ? IntToStringWidth(r, 2) : IntToString(r));
        for (int c = 1; c < cols; ++c)
            grid.SetCell(c, 0, IntToString(firstCluster + c));
    }
    o.Changed();
}

// Values only: positions and visibility are left to SetupSignedPartitionPanel, which has to run
// when a mode or the network changes.
void ShowSignedValues(const OptionValues& v) {
    TForm9& o = v.o;
    const OptionsModel& m = v.s.Options;
    for (const BoxOption& b : SignedBoxes)
        (o.*b.box).Checked = m.*b.option;
    for (const TextOption& t : SignedTexts)
        (o.*t.edit).Text = m.*t.text;
    o.RadioGroup2.ItemIndex = m.RadioGroup2;
    ShowGrid(o, m.StringGrid1);
}

void DropSignedModels(TForm9& o, Session& s, const std::vector<std::string>& files) {
    // The grid is visible only in the prespecified layout, so this test covers the page and its
    // mode together.
    if (!o.SignedOptions.Visible || !o.StringGrid1.Visible) {
        ShowWarning(s, "Files can be dropped to this window only when partitioning signed "
                       "networks using prespecifications is active.");
        return;
    }
    // Files are taken in the order given, and one with another ending brings a warning without
    // stopping the rest. The controls are refreshed once, after the last file.
    for (const std::string& name : files) {
        if (EndsWithSml(name))
            LoadSignedModel(s, s.Options.StringGrid1, name);
        else
            ShowWarning(s, "Only SML files can be dropped to this window.");
    }
    ShowSignedValues({o, s});
    o.Changed();
}

// Each handler keeps its own copy of v, which refers to the form and the session, so both must
// live as long as the handlers can be called.
void BindSignedValues(const OptionValues& v) {
    TForm9& o = v.o;
    for (const BoxOption& b : SignedBoxes)
        (o.*b.box).OnClick = [v, b] {
            // The model must be set before the layout pass, which reads it. The two boxes that
            // decide what is visible are told apart by their member pointers.
            v.s.Options.*b.option = (v.o.*b.box).Checked;
            if (b.option == &OptionsModel::RelaxedBalance || b.option == &OptionsModel::RelPrespec)
                SetupSignedPartitionPanel(v.o, v.s);
            Shown(v);
        };
    o.RadioGroup2.OnClick = [v] {
        v.s.Options.RadioGroup2 = v.o.RadioGroup2.ItemIndex;
        Shown(v);
    };
    // Clicking an edit opens its dialog. The answer goes into the model, and the control is shown
    // from there, also after a dialog that changed nothing.
    auto edit = [v](Edit& e, auto ask) {
        e.OnClick = [v, ask] {
            ask(v.s, v.s.Options);
            Shown(v);
        };
    };
    edit(o.Edit10, [](Session& s, OptionsModel& m) {
        AskWhole(s, m.Edit10, "Number of repetitions", "Input number of repetitions", 1, 10000000);
    });
    edit(o.alpha, [](Session& s, OptionsModel& m) { AskReal(s, m.alpha, "Input alpha", 0, 1, 2); });
    edit(o.Edit11, [](Session& s, OptionsModel& m) {
        AskWhole(s, m.Edit11, "Min size of (Row) Clusters", "for 1-mode and 2-mode networks", 0,
                 100000);
    });
    edit(o.Edit12, [](Session& s, OptionsModel& m) {
        AskWhole(s, m.Edit12, "Min size of Col Clusters", "for 2-mode networks only", 0, 100000);
    });
    edit(o.Edit13, [](Session& s, OptionsModel& m) {
        AskWhole(s, m.Edit13, "Input number of Null blocks", "", 0, 100000);
    });
    edit(o.Edit14, [](Session& s, OptionsModel& m) {
        AskReal(s, m.Edit14, "Penalty for small Null blocks", 0, 1000000, 6);
    });
    // Typing puts the cut text into the model at once, while the control's own text is cut by the
    // OnChange handler below.
    o.StringGrid1.OnSetEditText = [v](int col, int row, const std::string& text) {
        v.s.Options.StringGrid1.SetCell(col, row, PrespecificationCellText(text));
    };
    o.StringGrid1.OnChange = [v] {
        TakeGridEdits(v.o, v.s);
        v.o.Changed();
    };
    o.SpeedButton1.OnClick = [v] {
        std::string answer;
        // The dialog's result has to be tested first: a cancelled dialog would otherwise pass on
        // an empty answer, which clears the whole grid.
        if (InputQueryValue(v.s, "Fill with", "Input P, N, 0, or Space", answer) &&
            FillPrespecificationGrid(v.s, answer))
            Shown(v);
    };
    o.SpeedButton2.OnClick = [v] {
        const std::string name = ChosenFile(v.s, false);
        // The controls are refreshed only after a load that succeeded.
        if (!name.empty() && LoadSignedModel(v.s, v.s.Options.StringGrid1, name))
            Shown(v);
    };
    o.SpeedButton3.OnClick = [v] {
        const std::string name = ChosenFile(v.s, true);
        if (!name.empty())
            SaveSignedModel(v.s, v.s.Options.StringGrid1, name);
    };
    o.AcceptsDrops = true;
    o.OnDropFiles = [v](const std::vector<std::string>& files) {
        DropSignedModels(v.o, v.s, files);
    };
}

} // namespace vanzo
