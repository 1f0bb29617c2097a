/*
 * Shows a cluster as a text listing or as an editor where a double click adds or deletes a member.
 * Editor line i, counted from 0, stands for member i + 1 of the ring, and one extra line at the
 * end takes new vertices. An edit runs through RunEditFromWindow with its log text, while the
 * window patches the touched lines itself instead of filling the box anew, so box and ring have to
 * change together.
 */
#include "objects/cluster_window.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/cluster_view.h"
#include "objects/editor_grid.h"
#include "objects/entry_line.h"
#include "objects/hierarchy_walk.h"
#include "objects/object_edit_commands.h"
#include "objects/object_file_common.h"
#include "objects/object_listing.h"
#include "objects/object_value_text.h"

#include <algorithm>

namespace vanzo {

namespace {
constexpr vint MaxEditedMembers = 10000;
// Also serves as a mark: DeleteMember knows this line by its text and leaves it unnumbered.
const std::string AddVertexLine = "  Add new vertex";
} // namespace

TForm6::TForm6(Session& s) : ListingWindow(s, "Form6", "Editing Cluster: ") {
    Caption = "Cluster";
    Left = 260;
    Top = 150;
    SetClientWidth(400);
    SetClientHeight(480);
    SetEditor(ListBox1, Redisplay1);

    ListBox1.OnDblClick = [this] { ListBox1DblClick(); };
    Redisplay1.OnClick = [this] { Redisplay1Click(); };
}

// Points into the current cluster, so the result must not be kept beyond that cluster's disposal.
const std::string* TForm6::EditedTitle() const {
    const skupina* c = S().CurrentCluster;
    return c != nullptr ? &c->vsebina : nullptr;
}

void TForm6::ViewCluster(kazstack ring, const std::string& title) {
    // The qualified name is needed because the method hides the free function of the same name.
    vanzo::ViewCluster(S(), ring, title, this);
}

void TForm6::ViewClusterObject(const skupina& cluster) {
    vanzo::ViewClusterObject(S(), cluster, this);
}

std::string TForm6::MemberLine(vint index, vint member) const {
    std::string line = EntryLine(index, member);
    if (const std::string* label = CurrentVertexLabel(S(), member))
        line += " - " + *label;
    return line;
}

void TForm6::ShowClusterEditor() {
    Session& s = S();
    const skupina* c = s.CurrentCluster;
    if (c == nullptr || TooLargeToEdit(c->dimen, MaxEditedMembers))
        return;
    FillingWindow filling(filling_);
    ListBox1.Items.clear();
    ListBox1.ItemIndex = -1;
    BeginEditor(c->vsebina);
    vint i = 0;
    ForEachRingMember(c->k, [&](vint v) { ListBox1.Items.push_back(MemberLine(++i, v)); });
    ListBox1.Items.push_back(AddVertexLine);
    Changed();
}

void TForm6::ListBox1DblClick() {
    skupina* c = S().CurrentCluster;
    const int index = ListBox1.ItemIndex;
    if (c == nullptr || index < 0 || static_cast<std::size_t>(index) >= ListBox1.Items.size())
        return;
    // Copied before the edit, because RenewTitle has to find the selector's item by the old text.
    const std::string title = c->vsebina;
    if (index + 1 > c->dimen)
        AddMember(*c, index);
    else
        DeleteMember(*c, index);
    RenewTitle(*c, title);
    Changed();
}

// Cancel, a number below 1 and a vertex already in the ring all leave without a change.
void TForm6::AddMember(skupina& c, int index) {
    Session& s = S();
    vint v = 0;
    if (!InputInteger(s, "Adding new vertex", "Input vertex number", v) || v <= 0 ||
        RingContains(c.k, v))
        return;
    const double member[] = {static_cast<double>(v)};
    RunEditFromWindow(s, AddClusterMemberCommand,
                      AddClsCode.Head(IntToString(c.oznaka_tabele)) + IntToString(v), member);
    ListBox1.Items[static_cast<std::size_t>(index)] = MemberLine(c.dimen, v);
    ListBox1.Items.push_back(AddVertexLine);
    ListBox1.ItemIndex = index;
}

void TForm6::DeleteMember(skupina& c, int index) {
    Session& s = S();
    const std::string& line = ListBox1.Items[static_cast<std::size_t>(index)];
    // Read before the erase below, which ends the life of the text that line refers to.
    const vint v = EntryValue(line);
    const std::size_t from = static_cast<std::size_t>(ListingWidth) + 1;
    if (!AskYesNo(s, "Delete vertex " + IntToString(v) + "?"))
        return;
    ListBox1.Items.erase(ListBox1.Items.begin() + index);
    for (std::size_t i = static_cast<std::size_t>(index); i < ListBox1.Items.size(); ++i) {
        std::string& later = ListBox1.Items[i];
        if (later == AddVertexLine || later.size() < from)
            continue;
        later = IntToStringWidth(static_cast<vint>(i) + 1, ListingWidth) + "." + later.substr(from);
    }
    // The selection stays at the same place; after the last member is deleted, that is the line
    // for adding.
    ListBox1.ItemIndex = std::min<int>(index, static_cast<int>(ListBox1.Items.size()) - 1);
    const double member[] = {static_cast<double>(v)};
    RunEditFromWindow(s, DeleteClusterMemberCommand,
                      DelClsCode.Head(IntToString(c.oznaka_tabele)) + IntToString(v), member);
}

// The title is made from the one before the edit (the run has given it the
// new size already), so the selector's item is found by its old text.
void TForm6::RenewTitle(skupina& c, const std::string& old) {
    // The last parenthesis is sought, as the title may hold earlier ones. "5. Lake (old) (12)"
    // with 11 members left becomes "5. Lake (old) (11)".
    const std::size_t paren = old.rfind('(');
    c.vsebina = (paren == std::string::npos ? std::string() : old.substr(0, paren + 1)) +
                IntToString(c.dimen) + ")";
    if (ClusterSelector != nullptr) {
        auto it = std::find(ClusterSelector->Items.begin(), ClusterSelector->Items.end(), old);
        if (it != ClusterSelector->Items.end())
            *it = c.vsebina;
        ClusterSelector->Text = c.vsebina;
        ClusterSelector->Owner().Changed();
    }
    Caption = EditorCaption(c.vsebina);
}

void TForm6::Redisplay1Click() {
    ShowClusterEditor();
}

} // namespace vanzo
