/*
 * Shows a partition as a listing, or the current partition as a grid whose value column can be
 * edited. ShowPartitionEditor measures the values, keeps the width in valueWidth_ and fills the
 * grid, where row v stands for vertex v. A changed value cell becomes a PUT line that is run as a
 * command, so this code does not write to the partition itself.
 */
#include "objects/partition_window.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/object_edit_commands.h"
#include "objects/object_value_text.h"
#include "objects/partition_view.h"

#include <algorithm>

namespace vanzo {

namespace {
constexpr vint MaxEditedValues = 1000000;

// The decimal digits of the largest value (1 below 10), plus one.
int PartitionValueWidth(const clu1& p) {
    // A largest value of 137 gives 3 digits and width 4; if no value is above 0 the width is 2.
    vint largest = 0;
    for (vint v = 1; v <= p.dimen; ++v)
        largest = std::max(largest, p.p[static_cast<std::size_t>(v)]);
    return static_cast<int>(IntToString(std::max<vint>(largest, 1)).size()) + 1;
}
} // namespace

TForm3::TForm3(Session& s)
    : GridEditorWindow(s, "Form3", "Editing Partition: ",
                       {"CopytoClipboard1", "CopyPartitionClustersOnlytoClipboard1",
                        "Copy Only Partition Clusters to Clipboard"}) {
    Caption = "Partition";
    Left = 200;
    Top = 120;
    SetClientWidth(420);
    SetClientHeight(520);
    FitControls();
}

const std::string* TForm3::EditedTitle() const {
    const clu1* p = S().CurrentPartition;
    return p != nullptr ? &p->vsebina : nullptr;
}

void TForm3::ViewPartition(const clu1& partition) {
    // The qualified name is needed: inside the class the plain name finds this one-argument
    // member.
    vanzo::ViewPartition(S(), partition, this);
}

void TForm3::ShowPartitionEditor(bool withLabels) {
    const clu1* p = S().CurrentPartition;
    if (p == nullptr || TooLargeToEdit(p->dimen, MaxEditedValues))
        return;
    FillingWindow filling(filling_);
    // This must come before the cells are written, and StringGrid1GetEditText pads with the same
    // width later.
    valueWidth_ = PartitionValueWidth(*p);
    BeginGridEditor(p->vsebina, p->dimen, withLabels);
    for (vint v = 1; v <= p->dimen; ++v)
        StringGrid1.SetCell(1, static_cast<int>(v),
                            IntToStringWidth(p->p[static_cast<std::size_t>(v)], valueWidth_));
    EndGridEditor();
    Changed();
}

void TForm3::StringGrid1GetEditText(int col, int, std::string& value) {
    if (col == 1)
        value = IntToStringWidth(LeadingInteger(TypedText(value)), valueWidth_);
}

void TForm3::StringGrid1SetEditText(int col, int row, const std::string& value) {
    Session& s = S();
    clu1* p = s.CurrentPartition;
    // The row serves as an index into p->p, so rows outside 1..dimen are turned away first.
    if (p == nullptr || row < 1 || row > p->dimen)
        return;
    const auto v = static_cast<std::size_t>(row);
    if (col == 1) {
        const vint typed = LeadingInteger(TypedText(value));
        // Leaving a cell with its old number runs no command.
        if (typed == p->p[v])
            return;
        const double put[] = {static_cast<double>(row), static_cast<double>(typed)};
        RunEditFromWindow(s, PutPartitionCommand,
                          PutLine(PutPartitionCode, p->oznaka_tabele, row, IntToString(typed)),
                          put);
    } else if (col == 2) {
        SetCurrentVertexLabel(s, row, value);
    }
}

} // namespace vanzo
