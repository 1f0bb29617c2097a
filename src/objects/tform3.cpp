/*
 * Shows a partition as a listing, or the current partition as an editable grid with one row per
 * vertex. ShowPartitionEditor hides the memo, sizes and fills the grid, and records the network
 * whose labels it shows in Tag. An edited value cell goes directly into the partition and into the
 * log, while an edited label goes to the current network's vertex. When the window is activated,
 * FormActivate checks Tag and the caption against the session and refills a grid that no longer
 * matches.
 */
#include "objects/tform3.h"

#include "core/number_text.h"
#include "core/session.h"
#include "objects/editor_grid.h"
#include "objects/object_file_common.h"
#include "objects/object_value_text.h"
#include "objects/partition_view.h"
#include "platform/clipboard.h"

#include <algorithm>

namespace vanzo {

namespace {
constexpr vint MaxEditedValues = 1000000;

// The decimal digits of the largest value (1 below 10), plus one.
int PartitionValueWidth(const clu1& p) {
    // Starting from 0 keeps negative values from counting. A largest value of 42 gives 2 digits
    // and width 3.
    vint largest = 0;
    for (vint v = 1; v <= p.dimen; ++v)
        largest = std::max(largest, p.p[static_cast<std::size_t>(v)]);
    return static_cast<int>(IntToString(std::max<vint>(largest, 1)).size()) + 1;
}
} // namespace

TForm3::TForm3(Session& s) : ListingWindow(s, "Form3") {
    Caption = "Partition";
    Left = 200;
    Top = 120;
    SetClientWidth(420);
    SetClientHeight(520);
    StringGrid1.Visible = false;
    Edit1.Visible = false;
    CopytoClipboard1.ShortCut = "Ctrl+C";
    CopyPartitionClustersOnlytoClipboard1.ShortCut = "Ctrl+Ins";
    FitControls();

    // The grid, menu items and window events only forward to methods, so those methods can also be
    // called directly.
    StringGrid1.OnGetEditText = [this](int c, int r, std::string& v) {
        StringGrid1GetEditText(c, r, v);
    };
    StringGrid1.OnSetEditText = [this](int c, int r, const std::string& v) {
        StringGrid1SetEditText(c, r, v);
    };
    CopytoClipboard1.OnClick = [this] { CopytoClipboard1Click(); };
    CopyPartitionClustersOnlytoClipboard1.OnClick = [this] {
        CopyPartitionClustersOnlytoClipboard1Click();
    };
    Redisplay1.OnClick = [this] { Redisplay1Click(); };
    OnActivate = [this] { FormActivate(); };
    OnResize = [this] { FitControls(); };
}

void TForm3::FitControls() {
    Memo1.SetBounds(0, 0, ClientWidth(), ClientHeight());
    StringGrid1.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TForm3::HideEditor() {
    Edit1.Visible = false;
    StringGrid1.Visible = false;
}

void TForm3::ViewPartition(const clu1& partition) {
    // Without the namespace the call would resolve to this member, which does not take a session
    // or a window.
    vanzo::ViewPartition(S(), partition, this);
}

void TForm3::ShowPartitionEditor(bool withLabels) {
    Session& s = S();
    const clu1* p = s.CurrentPartition;
    if (p == nullptr)
        return;
    // A partition above the limit gets a message and a closed window before any control is
    // changed.
    if (p->dimen > MaxEditedValues) {
        ShowCentredMessage(s, "Does not work (too slow) for dimensions larger than 1000000.");
        Close();
        return;
    }
    // This stands before Show so that an activation during the fill finds filling_ set and leaves
    // the grid alone.
    FillingWindow filling(filling_);
    valueWidth_ = PartitionValueWidth(*p);
    Caption = "Editing Partition: " + p->vsebina;
    File1.Visible = false;
    Edit1.Visible = true;
    Memo1.Lines.clear();
    Memo1.Visible = false;
    StringGrid1.Visible = true;
    Show();
    // Labels need both the caller's wish and a network that fits the partition; otherwise the grid
    // has no label column and Tag keeps its old number.
    const bool labels = withLabels && HasLabelsFor(s, p->dimen);
    if (labels)
        Tag = s.CurrentNetwork->oznaka_tabele;
    LayoutEditorGrid(s, StringGrid1, p->dimen, valueWidth_ * CharWidth8pt + 15, labels);
    // Cell rows and partition values both count from 1, so no offset is needed.
    for (vint v = 1; v <= p->dimen; ++v)
        StringGrid1.SetCell(1, static_cast<int>(v),
                            IntToStringWidth(p->p[static_cast<std::size_t>(v)], valueWidth_));
    Changed();
}

void TForm3::StringGrid1GetEditText(int col, int, std::string& value) {
    // The cell text is reduced to its leading integer and padded to the width of the last fill, in
    // line with the other cells.
    if (col == 1)
        value = IntToStringWidth(LeadingInteger(TypedText(value)), valueWidth_);
}

void TForm3::StringGrid1SetEditText(int col, int row, const std::string& value) {
    Session& s = S();
    clu1* p = s.CurrentPartition;
    // The current partition is looked up at each edit, so the row is checked against its present
    // size before it is used as an index.
    if (p == nullptr || row < 1 || row > p->dimen)
        return;
    const auto v = static_cast<std::size_t>(row);
    if (col == 1) {
        const vint typed = LeadingInteger(TypedText(value));
        // An unchanged number leaves both the partition and the log as they are.
        if (typed == p->p[v])
            return;
        p->p[v] = typed;
        // In partition 3, giving vertex 5 the value 2 logs "C 3 PUT 5 2".
        s.Hooks.Log("C " + IntToString(p->oznaka_tabele) + " PUT " + IntToString(row) + " " +
                    IntToString(typed));
    } else if (col == 2) {
        SetCurrentVertexLabel(s, row, value);
    }
}

void TForm3::CopyToClipboard(bool valuesOnly) {
    const clu1* p = S().CurrentPartition;
    const std::string title = p != nullptr ? p->vsebina : std::string();
    // Cell text is passed on as it stands, and 1 is the delimiter setting when no callback is set.
    SetClipboardText(GridClipboardText(StringGrid1, title,
                                       DelimiterText(AsciiDelimiter ? AsciiDelimiter() : 1),
                                       valuesOnly, [](const std::string& c) { return c; }));
}

void TForm3::CopytoClipboard1Click() {
    CopyToClipboard(false);
}

void TForm3::CopyPartitionClustersOnlytoClipboard1Click() {
    CopyToClipboard(true);
}

void TForm3::Redisplay1Click() {
    // Labels are requested, but a column for them appears only if the current network fits.
    ShowPartitionEditor(true);
}

void TForm3::FormActivate() {
    TakeMainLook(Memo1, true);
    TakeMainLook(StringGrid1, true);
    if (filling_) {
        Changed();
        return;
    }
    Session& s = S();
    // Labels of a network that is no longer current are dropped by refilling without them.
    if (StringGrid1.Visible && StringGrid1.ColCount() > 2 &&
        (s.CurrentNetwork == nullptr || s.CurrentNetwork->oznaka_tabele != Tag))
        ShowPartitionEditor(false);
    // A title that differs from the caption means another partition is current or this one was
    // renamed; the refill then allows labels again.
    if (StringGrid1.Visible && s.CurrentPartition != nullptr &&
        Caption != "Editing Partition: " + s.CurrentPartition->vsebina)
        ShowPartitionEditor(true);
    Changed();
}

} // namespace vanzo
