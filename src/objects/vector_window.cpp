/*
 * Shows the current vector in an editable grid, with values in column 1 and labels in column 2.
 * ShowVectorEditor fills the cells, and the grid's edit events bring typed text back. A changed
 * value is put into the vector by running an edit command with its own log line, while a label
 * goes to SetCurrentVertexLabel.
 */
#include "objects/vector_window.h"

#include "core/frame/session.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "objects/object_edit_commands.h"
#include "objects/vector_view.h"

#include <cmath>

namespace vanzo {

namespace {
// ShowVectorEditor passes this limit to TooLargeToEdit and opens no grid for a vector that is
// refused.
constexpr vint MaxEditedValues = 1000000;

// The digits of the integer part of the largest absolute value (1 below 10,
// at most 19), 19 in scientific format; plus ten.
int VectorValueWidth(const Session& s, const vec& v) {
    int digits = 19;
    if (!s.Options.ScientificFormat) {
        double largest = 0;
        for (vint i = 1; i <= v.dimen; ++i)
            largest = std::max(largest, std::fabs(v.p[static_cast<std::size_t>(i)]));
        digits = 1;
        // Adds a digit for each power of ten reached: 12345.6 reaches 10, 100, 1000 and 10000, so
        // digits is 5 and the width 15.
        for (double limit = 10; digits < 19 && largest >= limit; limit *= 10)
            ++digits;
    }
    return digits + 10;
}

// A NaN never counts as the same, so typing one is treated as a change.
bool SameValue(double a, double b) {
    return !std::isnan(a) && !std::isnan(b) && a == b;
}
} // namespace

// Cuts the words between the first blank and the blank before the last parenthesis: "3. Sum of V1
// (5)" gives "Sum of V1". Empty when nothing lies between, as in "3. (5)".
std::string VectorTitleDescription(const std::string& title) {
    const std::size_t first = title.find(' ');
    const std::size_t paren = title.rfind('(');
    // A parenthesis at position 0 is refused here because paren - 1 below would wrap around.
    if (first == std::string::npos || paren == std::string::npos || paren == 0)
        return {};
    const std::size_t blank = title.rfind(' ', paren - 1);
    if (blank == std::string::npos || blank <= first)
        return {};
    return title.substr(first + 1, blank - first - 1);
}

TForm12::TForm12(Session& s)
    : GridEditorWindow(s, "Form12", "Editing Vector: ",
                       {"CopyTabletoClipboardCtrlC1", "CopyVectorValuestoClipboard1",
                        "Copy Only Vector Values to Clipboard"}) {
    Caption = "Vector";
    Left = 240;
    Top = 140;
    SetClientWidth(600);
    SetClientHeight(520);
    FitControls();
}

const std::string* TForm12::EditedTitle() const {
    const vec* v = S().CurrentVector;
    return v != nullptr ? &v->vsebina : nullptr;
}

std::string TForm12::CopiedValue(const std::string& cell) const {
    return FormatValueCopy(LeadingReal(TypedText(cell)));
}

std::string TForm12::ValueText(double x) const {
    return FormatReal(S(), x, valueWidth_, 6, 14, 0.000001);
}

void TForm12::ViewVector(const vec& vector) {
    // The qualifier is needed: inside the class, the plain name finds this member and not the free
    // function.
    vanzo::ViewVector(S(), vector, this);
}

void TForm12::ShowVectorEditor(bool withLabels) {
    Session& s = S();
    const vec* v = s.CurrentVector;
    if (v == nullptr || TooLargeToEdit(v->dimen, MaxEditedValues))
        return;
    FillingWindow filling(filling_);
    // Must precede the cell loop, since ValueText formats with valueWidth_.
    valueWidth_ = VectorValueWidth(s, *v);
    BeginGridEditor(v->vsebina, v->dimen, withLabels);
    for (vint i = 1; i <= v->dimen; ++i)
        StringGrid1.SetCell(1, static_cast<int>(i), ValueText(v->p[static_cast<std::size_t>(i)]));
    EndGridEditor();
    Changed();
}

void TForm12::StringGrid1GetEditText(int col, int, std::string& value) {
    if (col == 1)
        value = ValueText(LeadingReal(TypedText(value)));
}

void TForm12::StringGrid1SetEditText(int col, int row, const std::string& value) {
    Session& s = S();
    vec* v = s.CurrentVector;
    // Grid rows match vector positions, so row 0 and rows past the dimension are ignored.
    if (v == nullptr || row < 1 || row > v->dimen)
        return;
    const auto i = static_cast<std::size_t>(row);
    if (col == 1) {
        const double typed = LeadingReal(TypedText(value));
        // An unchanged value ends here, so merely leaving a cell runs no command and logs nothing.
        if (SameValue(typed, v->p[i]))
            return;
        const double put[] = {static_cast<double>(row), typed};
        RunEditFromWindow(s, PutVectorCommand,
                          PutLine(PutVectorCode, v->oznaka_tabele, row, ValueText(typed)), put);
        // A vector of one value reports its description through ChangeVectorLabel after the edit,
        // if that callback is set.
        if (v->dimen == 1 && ChangeVectorLabel)
            ChangeVectorLabel(VectorTitleDescription(v->vsebina));
    } else if (col == 2) {
        SetCurrentVertexLabel(s, row, value);
    }
}

} // namespace vanzo
