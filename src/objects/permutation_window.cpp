/*
 * Shows a permutation as a listing, or the current one as a list with one item per position. A
 * double click on an item either swaps its value with that of another position or, when
 * LargeEdition is set, replaces it with a new ID. Both paths change the object through Put, which
 * runs a PUT line, and then rewrite just the items concerned instead of filling the list again.
 * Items count from 0 and positions from 1, so position = index + 1.
 */
#include "objects/permutation_window.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/editor_grid.h"
#include "objects/entry_line.h"
#include "objects/object_edit_commands.h"
#include "objects/object_file_common.h"
#include "objects/object_listing.h"
#include "objects/object_value_text.h"
#include "objects/partition_view.h"

namespace vanzo {

namespace {
constexpr vint MaxEditedValues = 25000;
} // namespace

TForm5::TForm5(Session& s) : ListingWindow(s, "Form5", "Editing Permutation: ") {
    Caption = "Permutation";
    Left = 220;
    Top = 130;
    SetClientWidth(400);
    SetClientHeight(520);
    SetEditor(ListBox1, Redisplay1);

    ListBox1.OnDblClick = [this] { ListBox1DblClick(); };
    Redisplay1.OnClick = [this] { Redisplay1Click(); };
}

const std::string* TForm5::EditedTitle() const {
    const clu1* p = S().CurrentPermutation;
    return p != nullptr ? &p->vsebina : nullptr;
}

void TForm5::ViewPermutation(const clu1& permutation) {
    vanzo::ViewPermutation(S(), permutation, this);
}

std::string TForm5::LabelledEntryLine(vint position, vint value) const {
    const Session& s = S();
    std::string line = EntryLine(position, value);
    const clu1* p = s.CurrentPermutation;
    // The label is looked up by value, not by position, so a value outside 1..dimen gets a line
    // without one.
    if (p != nullptr && HasLabelsFor(s, p->dimen) && value >= 1 && value <= p->dimen)
        if (const std::string* label = CurrentVertexLabel(s, value))
            line += " - " + *label;
    return line;
}

void TForm5::ShowPermutationEditor() {
    Session& s = S();
    const clu1* p = s.CurrentPermutation;
    if (p == nullptr || TooLargeToEdit(p->dimen, MaxEditedValues))
        return;
    FillingWindow filling(filling_);
    ListBox1.Items.clear();
    // With no item selected, ListBox1DblClick does nothing until the user picks one.
    ListBox1.ItemIndex = -1;
    BeginEditor(p->vsebina);
    ListBox1.Items.reserve(static_cast<std::size_t>(p->dimen));
    for (vint i = 1; i <= p->dimen; ++i)
        ListBox1.Items.push_back(LabelledEntryLine(i, p->p[static_cast<std::size_t>(i)]));
    Changed();
}

void TForm5::ListBox1DblClick() {
    clu1* p = S().CurrentPermutation;
    const int index = ListBox1.ItemIndex;
    // The index is checked against the items and against dimen, because the current permutation
    // can differ in size from the one the list was filled with.
    if (p == nullptr || index < 0 || static_cast<std::size_t>(index) >= ListBox1.Items.size() ||
        index >= p->dimen)
        return;
    if (LargeEdition)
        EditVertexId(*p, index);
    else
        InterchangeEntries(*p, index);
    Changed();
}

// Finds the position that holds the vertex asked for and exchanges it with the clicked one. For
// values 3 1 2, clicking position 1 gives x = 3; the answer 2 is found at j = 3, so position 3
// gets 3, position 1 gets 2 and the result is 2 1 3.
void TForm5::InterchangeEntries(clu1& p, int index) {
    Session& s = S();
    const vint n = p.dimen;
    const vint x = EntryValue(ListBox1.Items[static_cast<std::size_t>(index)]);
    const vint k = index + 1;
    const std::string caption = "Interchanging two vertices in permutation ";
    // The clicked value is the proposed answer; accepting it unchanged ends at the y == x test
    // below.
    vint y = x;
    if (s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == n) {
        if (!InputVertexNumber(s, y, caption))
            return;
    } else if (!InputInteger(s, caption, "Interchange vertices " + IntToString(x) + " and ", y)) {
        return;
    }
    if (y < 1 || y > n || y == x)
        return;
    vint j = n + 1;
    for (vint i = 1; i <= n; ++i)
        if (p.p[static_cast<std::size_t>(i)] == y) {
            j = i;
            break;
        }
    // Two PUT lines: position j (n + 1 when y does not occur, which changes
    // nothing) gets x, the clicked position gets y.
    Put(p, j, x);
    Put(p, k, y);
    // The list has no item for n + 1, so only a position that was found is rewritten.
    if (j <= n)
        ListBox1.Items[static_cast<std::size_t>(j - 1)] = LabelledEntryLine(j, x);
    ListBox1.Items[static_cast<std::size_t>(index)] = LabelledEntryLine(k, y);
    ListBox1.ItemIndex = index;
}

// Gives the clicked position a new ID and leaves the other positions alone. Cancel, zero or a
// negative number changes nothing.
void TForm5::EditVertexId(clu1& p, int index) {
    Session& s = S();
    vint id = EntryValue(ListBox1.Items[static_cast<std::size_t>(index)]);
    if (!InputInteger(s, "New Vertex ID ", "Enter a Positive Number for new VertexID", id) ||
        id <= 0)
        return;
    const vint position = index + 1;
    Put(p, position, id);
    ListBox1.Items[static_cast<std::size_t>(index)] = EntryLine(position, id);
}

// The value goes in through the PUT line's run, which logs the line.
void TForm5::Put(const clu1& p, vint position, vint value) {
    // The command takes the position and value as numbers, while the PUT line carries the same
    // pair as text.
    const double put[] = {static_cast<double>(position), static_cast<double>(value)};
    RunEditFromWindow(S(), PutPermutationCommand,
                      PutLine(PutPermutationCode, p.oznaka_tabele, position, IntToString(value)),
                      put);
}

void TForm5::Redisplay1Click() {
    ShowPermutationEditor();
}

} // namespace vanzo
