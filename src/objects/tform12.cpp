/*
 * Shows a vector as a listing, or the current vector as a grid whose value cells can be edited,
 * copied and redisplayed. ShowVectorEditor derives valueWidth_ from the values, switches the
 * window from memo to grid and fills it; later formatting relies on that width. A changed cell is
 * written straight into the vector and then logged. FormActivate compares the grid with the
 * current network and vector and fills it again when either has changed, using Tag and the caption
 * as its record of what is shown.
 */
#include "objects/tform12.h"

#include "core/format_real.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/strict_numbers.h"
#include "objects/editor_grid.h"
#include "objects/object_file_common.h"
#include "objects/vector_view.h"
#include "platform/clipboard.h"

#include <cmath>

namespace vanzo {

namespace {
constexpr vint MaxEditedValues = 1000000;

// The digits of the integer part of the largest absolute value (1 below 10,
// at most 19), 19 in scientific format; plus ten.
int VectorValueWidth(const Session& s, const vec& v) {
    int digits = 19;
    if (!s.ScientificFormat) {
        double largest = 0;
        for (vint i = 1; i <= v.dimen; ++i)
            largest = std::max(largest, std::fabs(v.p[static_cast<std::size_t>(i)]));
        digits = 1;
        // A largest value of 1234.5 passes the limits 10, 100 and 1000, giving 4 digits and width
        // 14. The bound of 19 also ends the loop for an infinite value.
        for (double limit = 10; digits < 19 && largest >= limit; limit *= 10)
            ++digits;
    }
    return digits + 10;
}

// A NaN never counts as unchanged, so a cell holding one is written and logged again.
bool SameValue(double a, double b) {
    return !std::isnan(a) && !std::isnan(b) && a == b;
}
} // namespace

std::string VectorTitleDescription(const std::string& title) {
    const std::size_t first = title.find(' ');
    const std::size_t paren = title.rfind('(');
    // A "(" at position 0 must be excluded, because paren - 1 below would wrap round and search
    // the whole title.
    if (first == std::string::npos || paren == std::string::npos || paren == 0)
        return {};
    const std::size_t blank = title.rfind(' ', paren - 1);
    // "3. Degree of net (10)" yields "Degree of net"; in "2. (5)" both searches find the same
    // blank, so the description is empty.
    if (blank == std::string::npos || blank <= first)
        return {};
    return title.substr(first + 1, blank - first - 1);
}

TForm12::TForm12(Session& s) : ListingWindow(s, "Form12") {
    Caption = "Vector";
    Left = 240;
    Top = 140;
    SetClientWidth(600);
    SetClientHeight(520);
    // The window starts as a viewer; ShowVectorEditor makes the grid and the Edit menu visible.
    StringGrid1.Visible = false;
    Edit1.Visible = false;
    CopyTabletoClipboardCtrlC1.ShortCut = "Ctrl+C";
    CopyVectorValuestoClipboard1.ShortCut = "Ctrl+Ins";
    FitControls();

    StringGrid1.OnGetEditText = [this](int c, int r, std::string& v) {
        StringGrid1GetEditText(c, r, v);
    };
    StringGrid1.OnSetEditText = [this](int c, int r, const std::string& v) {
        StringGrid1SetEditText(c, r, v);
    };
    CopyTabletoClipboardCtrlC1.OnClick = [this] { CopyTabletoClipboardCtrlC1Click(); };
    CopyVectorValuestoClipboard1.OnClick = [this] { CopyVectorValuestoClipboard1Click(); };
    Redisplay1.OnClick = [this] { Redisplay1Click(); };
    OnActivate = [this] { FormActivate(); };
    OnResize = [this] { FitControls(); };
}

void TForm12::FitControls() {
    Memo1.SetBounds(0, 0, ClientWidth(), ClientHeight());
    StringGrid1.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TForm12::HideEditor() {
    Edit1.Visible = false;
    StringGrid1.Visible = false;
}

std::string TForm12::ValueText(double x) const {
    return FormatReal(S(), x, valueWidth_, 6, 14, 0.000001);
}

void TForm12::ViewVector(const vec& vector) {
    vanzo::ViewVector(S(), vector, this);
}

void TForm12::ShowVectorEditor(bool withLabels) {
    Session& s = S();
    const vec* v = s.CurrentVector;
    if (v == nullptr)
        return;
    if (v->dimen > MaxEditedValues) {
        ShowCentredMessage(s, "Does not work (too slow) for dimensions larger than 1000000.");
        Close();
        return;
    }
    // FormActivate tests filling_, so an activation while the grid is being filled does not start
    // another fill.
    FillingWindow filling(filling_);
    // ValueText and the column width below both use this, so it is set before either.
    valueWidth_ = VectorValueWidth(s, *v);
    Caption = "Editing Vector: " + v->vsebina;
    File1.Visible = false;
    Edit1.Visible = true;
    Memo1.Lines.clear();
    Memo1.Visible = false;
    StringGrid1.Visible = true;
    Show();
    const bool labels = withLabels && HasLabelsFor(s, v->dimen);
    // Tag is set only when labels are shown; FormActivate reads it only when the grid has a label
    // column.
    if (labels)
        Tag = s.CurrentNetwork->oznaka_tabele;
    LayoutEditorGrid(s, StringGrid1, v->dimen, (valueWidth_ - 1) * CharWidth8pt + 10, labels);
    for (vint i = 1; i <= v->dimen; ++i)
        StringGrid1.SetCell(1, static_cast<int>(i), ValueText(v->p[static_cast<std::size_t>(i)]));
    Changed();
}

void TForm12::StringGrid1GetEditText(int col, int, std::string& value) {
    if (col == 1)
        value = ValueText(LeadingReal(TypedText(value)));
}

void TForm12::StringGrid1SetEditText(int col, int row, const std::string& value) {
    Session& s = S();
    vec* v = s.CurrentVector;
    // Row i edits p[i], so a row outside 1..dimen must not get as far as the subscript.
    if (v == nullptr || row < 1 || row > v->dimen)
        return;
    const auto i = static_cast<std::size_t>(row);
    if (col == 1) {
        const double typed = LeadingReal(TypedText(value));
        if (SameValue(typed, v->p[i]))
            return;
        v->p[i] = typed;
        s.Hooks.Log("V " + IntToString(v->oznaka_tabele) + " PUT " + IntToString(row) + " " +
                    ValueText(typed));
        // A scalar's title is rebuilt from its description after the value changes. The callback
        // may be unset, hence the test.
        if (v->dimen == 1 && ChangeVectorLabel)
            ChangeVectorLabel(VectorTitleDescription(v->vsebina));
    } else if (col == 2) {
        SetCurrentVertexLabel(s, row, value);
    }
}

void TForm12::CopyToClipboard(bool valuesOnly) {
    const vec* v = S().CurrentVector;
    const std::string title = v != nullptr ? v->vsebina : std::string();
    // Without a delimiter callback the setting is 1. The cell text is read back as a number, so
    // the copy is formatted by FormatValueCopy and not with the grid's padding.
    SetClipboardText(GridClipboardText(
        StringGrid1, title, DelimiterText(AsciiDelimiter ? AsciiDelimiter() : 1), valuesOnly,
        [](const std::string& c) { return FormatValueCopy(LeadingReal(TypedText(c))); }));
}

void TForm12::CopyTabletoClipboardCtrlC1Click() {
    CopyToClipboard(false);
}

void TForm12::CopyVectorValuestoClipboard1Click() {
    CopyToClipboard(true);
}

void TForm12::Redisplay1Click() {
    ShowVectorEditor(true);
}

void TForm12::FormActivate() {
    TakeMainLook(Memo1, true);
    TakeMainLook(StringGrid1, true);
    // During a fill the grid is incomplete, so the comparisons below are skipped.
    if (filling_) {
        Changed();
        return;
    }
    Session& s = S();
    // More than two columns means that labels are shown. If their network is gone or another is
    // current, the grid is filled again without them.
    if (StringGrid1.Visible && StringGrid1.ColCount() > 2 &&
        (s.CurrentNetwork == nullptr || s.CurrentNetwork->oznaka_tabele != Tag))
        ShowVectorEditor(false);
    // The caption holds the title of the vector last shown, so a difference means another vector
    // or a new title. A refill just above has already updated the caption, so the grid is not
    // filled twice.
    if (StringGrid1.Visible && s.CurrentVector != nullptr &&
        Caption != "Editing Vector: " + s.CurrentVector->vsebina)
        ShowVectorEditor(true);
    Changed();
}

} // namespace vanzo
