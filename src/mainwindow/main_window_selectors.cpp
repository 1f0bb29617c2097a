// The object selectors of the main window: choosing by title, the further
// selectors and their drop-downs, double clicks, the keys that add objects
// to the current cluster, the show/hide buttons, the speed buttons and the
// File menu's View/Edit, Change Label and Dispose.
#include "core/frame/input_dialogs.h"
#include "core/frame/log_codes.h"
#include "core/model/object_lists.h"
#include "core/model/vertex_lists.h"
#include "core/report/object_combos.h"
#include "core/text/format_real.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/main_window.h"
#include "objects/object_edit_commands.h"
#include "objects/object_name_commands.h"
#include "objects/vector_object.h"
#include "platform/dialogs.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string>

namespace vanzo {

namespace {

constexpr Color Maroon = RgbColor(128, 0, 0);
constexpr Color Teal = RgbColor(0, 128, 128);

std::string Num(std::int64_t n) {
    return std::to_string(n);
}

// The viewers ask first when an object has more than this many elements.
constexpr vint ViewWithoutAsking = 1000;

// Renames the first item equal to the old title; later duplicates keep theirs. The selector's text
// becomes the new title even when no item matched.
void ReplaceFirstItem(ComboBox& selector, const std::string& from, const std::string& to) {
    auto it = std::find(selector.Items.begin(), selector.Items.end(), from);
    if (it != selector.Items.end()) {
        *it = to;
    }
    selector.Text = to;
}

} // namespace

// ---- Choosing in the first selectors

template <class T>
void TForm1::ChooseByTitle(ComboBox& selector, T* head, T*& current, bool allowA) {
    // The current object is remembered because the pointer is moved to the head at once. For an
    // empty list that already gives the right result, null, and only the text is left to clear.
    T* saved = current;
    current = head;
    if (head == nullptr) {
        selector.Text.clear();
        Changed();
        return;
    }
    // The title must match exactly, and among objects with equal titles the first in the list
    // wins. The text already shows the chosen title, so this path needs no redraw.
    for (T* o = head; o != nullptr; o = o->nasl) {
        if (o->vsebina == selector.Text) {
            current = o;
            return;
        }
    }
    // Nothing matched, so the former choice comes back, or the first object if there was none. The
    // pointer cannot be null from here on, as the list is not empty.
    current = saved != nullptr ? saved : head;
    const std::string& t = selector.Text;
    // An empty text or a '*' at either end chooses the first object: with the third object
    // current, typing "*x" goes to the first, while an unknown "x" stays on the third. The test
    // for empty must come first, since front and back need a character.
    if (t.empty() || t.front() == '*' || t.back() == '*' || (allowA && t == "a")) {
        current = head;
    }
    // Writes back the full title of the object in use, so typed text that matched nothing does not
    // stay on show. The reference t names this same text and must not be read as the typed text
    // after this line.
    selector.Text = current->vsebina;
    Changed();
}

void TForm1::RelationsChange() {
    // Only networks accept a lone "a" as a request for the first object; the other kinds treat it
    // as an ordinary title.
    ChooseByTitle(Relations, S().NetworkList, S().CurrentNetwork, true);
}
void TForm1::ClusteringChange() {
    ChooseByTitle(Clustering, S().PartitionList, S().CurrentPartition, false);
}
void TForm1::PermutationChange() {
    ChooseByTitle(Permutation, S().PermutationList, S().CurrentPermutation, false);
}
void TForm1::ClusterChange() {
    ChooseByTitle(Cluster, S().ClusterList, S().CurrentCluster, false);
}
void TForm1::HierarchyChange() {
    ChooseByTitle(Hierarchy, S().HierarchyList, S().CurrentHierarchy, false);
}
void TForm1::VectorChange() {
    ChooseByTitle(Vector, S().VectorList, S().CurrentVector, false);
}

// ---- Further selectors

namespace {

// Copies the picked item into Text, which the lookups of second and third objects work from. With
// an index of -1 or past the end, the text stays as it is.
void TakeChosenItem(ComboBox& c) {
    if (c.ItemIndex >= 0 && c.ItemIndex < static_cast<int>(c.Items.size())) {
        c.Text = c.Items[static_cast<std::size_t>(c.ItemIndex)];
    }
}

} // namespace

void TForm1::DruginetChange() {
    TakeChosenItem(Druginet);
}
void TForm1::DrugipartChange() {
    TakeChosenItem(Drugipart);
    // The lookup goes by the selector's text, so the chosen item must have been taken into it
    // first.
    S().SecondPartition = FindSecondPartition(S(), Drugipart.Visible, Drugipart.Text);
}
void TForm1::TretjiPartChange() {
    TakeChosenItem(TretjiPart);
    S().ThirdPartition = FindThirdPartition(S(), TretjiPart.Visible, TretjiPart.Text);
}
void TForm1::DrugipermChange() {
    TakeChosenItem(Drugiperm);
}
void TForm1::DrugivektChange() {
    TakeChosenItem(Drugivekt);
}

// Rebuilds the items from the list as it is now and keeps the choice by position, not by title.
// Three objects give four items with the blank one: a kept index of 3 stays on the blank, and 4
// becomes -1. Text is not changed.
template <class T> void TForm1::DropDownRefill(ComboBox& selector, T* head) {
    int kept = selector.ItemIndex;
    selector.Items.clear();
    for (T* o = head; o != nullptr; o = o->nasl) {
        selector.Items.push_back(o->vsebina);
    }
    selector.Items.emplace_back(); // names no object
    selector.ItemIndex = kept < static_cast<int>(selector.Items.size()) ? kept : -1;
    Changed();
}

void TForm1::DruginetDropDown() {
    DropDownRefill(Druginet, S().NetworkList);
}
void TForm1::DrugipartDropDown() {
    DropDownRefill(Drugipart, S().PartitionList);
}
void TForm1::TretjiPartDropDown() {
    DropDownRefill(TretjiPart, S().PartitionList);
}
void TForm1::DrugipermDropDown() {
    DropDownRefill(Drugiperm, S().PermutationList);
}
void TForm1::DrugivektDropDown() {
    DropDownRefill(Drugivekt, S().VectorList);
    // The refill leaves the second vector on the last one.
    S().SecondVector = nullptr;
    // Walks to the end of the list, so the last vector is the one left; an empty list leaves null.
    for (vec* v = S().VectorList; v != nullptr; v = v->nasl) {
        S().SecondVector = v;
    }
}

// ---- Double clicks and viewers

void TForm1::ShowPartitionViewer(clu1* p) {
    if (p == nullptr || !Commands.ViewPartition)
        return;
    // Exactly 1000 elements are shown at once; from 1001 on the user is asked, and No leaves
    // without calling the viewer.
    if (p->dimen > ViewWithoutAsking &&
        !Dlg().AskYesNo("Partition has " + Num(p->dimen) +
                        " vertices. It will take some time to show it on the screen. Do you "
                        "really want to see it? "))
        return;
    Commands.ViewPartition(*p);
}

void TForm1::ShowPermutationViewer(clu1* p) {
    // The null test comes first because dimen is read next. A missing viewer also ends here, so
    // the user is not asked about something that cannot be shown.
    if (p == nullptr || !Commands.ViewPermutation)
        return;
    if (p->dimen > ViewWithoutAsking &&
        !Dlg().AskYesNo("There are " + Num(p->dimen) +
                        " numbers to display. It will take some time to show it on the screen. "
                        "Do you really want to see it? "))
        return;
    Commands.ViewPermutation(*p);
}

void TForm1::ShowVectorViewer(vec* v) {
    if (v == nullptr || !Commands.ViewVector)
        return;
    if (v->dimen > ViewWithoutAsking &&
        !Dlg().AskYesNo("Vector has " + Num(v->dimen) +
                        " vertices. It will take some time to show it on the screen. Do you "
                        "really want to see it? "))
        return;
    Commands.ViewVector(*v);
}

void TForm1::RelationsDblClick() {
    net1* n = S().CurrentNetwork;
    if (n != nullptr && n->l != nullptr && Commands.ViewNetwork)
        Commands.ViewNetwork(*n);
}
void TForm1::DruginetDblClick() {
    // The second network is looked up afresh from the selector's state at each double click, so no
    // stored pointer has to be kept up to date for it.
    net1* n = FindSecondNetwork(S(), Druginet.Visible, Druginet.Text);
    if (n != nullptr && Commands.ViewNetwork)
        Commands.ViewNetwork(*n);
}
void TForm1::ClusteringDblClick() {
    ShowPartitionViewer(S().CurrentPartition);
}
void TForm1::DrugipartDblClick() {
    ShowPartitionViewer(FindSecondPartition(S(), Drugipart.Visible, Drugipart.Text));
}
void TForm1::TretjiPartDblClick() {
    // Uses the selector's present text and visibility, not the session's ThirdPartition, which
    // TretjiPartChange sets.
    ShowPartitionViewer(FindThirdPartition(S(), TretjiPart.Visible, TretjiPart.Text));
}
void TForm1::PermutationDblClick() {
    ShowPermutationViewer(S().CurrentPermutation);
}
void TForm1::DrugipermDblClick() {
    ShowPermutationViewer(FindSecondPermutation(S(), Drugiperm.Visible, Drugiperm.Text));
}
void TForm1::ClusterDblClick() {
    skupina* c = S().CurrentCluster;
    if (c == nullptr || !Commands.ViewCluster)
        return;
    // Same limit as in the partition, permutation and vector viewers, checked here because
    // clusters have a type of their own.
    if (c->dimen > ViewWithoutAsking &&
        !Dlg().AskYesNo("Cluster has " + Num(c->dimen) +
                        " vertices. It will take some time to show it on the screen. Do you "
                        "really want to see it? "))
        return;
    Commands.ViewCluster(*c);
}
void TForm1::HierarchyDblClick() {
    if (S().CurrentHierarchy != nullptr && Commands.EditHierarchy)
        Commands.EditHierarchy(*S().CurrentHierarchy);
}
void TForm1::VectorDblClick() {
    ShowVectorViewer(S().CurrentVector);
}
void TForm1::DrugivektDblClick() {
    ShowVectorViewer(FindSecondVector(S(), Drugivekt.Visible, Drugivekt.Text));
}

// ---- Keys that add the current vector or partition to the current cluster

namespace {

// Adds number to the cluster once, by the definition its ADDCLS line runs:
// the member, the cluster's new title and the line (ADDCLSP for a
// partition's number, which a replay reads as ADDCLS); the selector's item
// follows the title. A number the cluster holds changes nothing and logs
// nothing.
void AddToCluster(Session& s, ComboBox& selector, skupina& cluster, std::int32_t number,
                  const CommandCode& code) {
    // This test keeps a second press of the key from adding the same number again.
    if (RingContains(cluster.k, number))
        return;
    // The old title is copied before the edit, because the edit gives the cluster a new one and
    // the selector's item can be found only by the old.
    const std::string old = cluster.vsebina;
    const double member[] = {static_cast<double>(number)};
    // The number travels twice: as text in the log line and as a double for the edit itself. For
    // cluster 2 and number 7 the line is the code's head for "2" followed by "7", and the member
    // is 7.0; both must name the same number.
    RunEditFromWindow(s, AddClusterMemberCommand,
                      code.Head(Num(cluster.oznaka_tabele)) + Num(number), member);
    ReplaceFirstItem(selector, old, cluster.vsebina);
    selector.Owner().Changed();
}

} // namespace

void TForm1::VectorKeyPress(char& key) {
    if (key != 'v' && key != 'V')
        return;
    if (S().CurrentCluster == nullptr || S().CurrentVector == nullptr)
        return;
    // What joins the cluster is the vector's own number, not its values. Both objects were checked
    // above because they are dereferenced here.
    AddToCluster(S(), Cluster, *S().CurrentCluster, S().CurrentVector->oznaka_tabele, AddClsCode);
}

void TForm1::ClusteringKeyPress(char& key) {
    if (key != 'p' && key != 'P')
        return;
    if (S().CurrentCluster == nullptr || S().CurrentPartition == nullptr)
        return;
    // Works as VectorKeyPress does, but with the partition's number and with its own code, so the
    // log line tells the two apart.
    AddToCluster(S(), Cluster, *S().CurrentCluster, S().CurrentPartition->oznaka_tabele,
                 AddClsPartitionCode);
}

// ---- Show/hide buttons

void TForm1::ToggleSecondSelector(Panel& panel, ComboBox& selector) {
    // Visibility is flipped before anything else because the height change depends on the new
    // state and ArrangeSelectorPanels reads it for the Draw check boxes. With a row step of 25, a
    // panel of 55 grows to 80 and the next click brings it back to 55.
    selector.Visible = !selector.Visible;
    if (selector.Visible) {
        panel.Height += RowStep();
    } else {
        panel.Height -= RowStep();
        // A hidden selector is left with no choice, so it comes back empty when it is shown again.
        selector.ItemIndex = -1;
        selector.Text.clear();
    }
    ArrangeSelectorPanels();
}

void TForm1::NetButtonClick() {
    ToggleSecondSelector(Panel6, Druginet);
}
void TForm1::PermButtonClick() {
    ToggleSecondSelector(Panel7, Drugiperm);
}
void TForm1::VecButtonClick() {
    ToggleSecondSelector(Panel3, Drugivekt);
}

void TForm1::PartButtonClick() {
    // Successive clicks go round three states: both further selectors hidden, both shown, only the
    // second shown, then both hidden again. The height changes by +2, -1 and -1 row steps, which
    // add up to zero, so a full round restores the panel. Changing one step means changing the
    // others.
    if (!Drugipart.Visible && !TretjiPart.Visible) {
        Drugipart.Visible = true;
        TretjiPart.Visible = true;
        Panel5.Height += 2 * RowStep();
    } else if (Drugipart.Visible && TretjiPart.Visible) {
        TretjiPart.Visible = false;
        TretjiPart.ItemIndex = -1;
        TretjiPart.Text.clear();
        Panel5.Height -= RowStep();
    } else if (Drugipart.Visible) {
        Drugipart.Visible = false;
        Drugipart.ItemIndex = -1;
        Drugipart.Text.clear();
        Panel5.Height -= RowStep();
    } else {
        // Only the third selector is shown, a state these clicks do not produce themselves; it is
        // left unchanged, with no new layout.
        return;
    }
    ArrangeSelectorPanels();
}

void TForm1::ParButton1Click() {
    // The colour is kept in the button's font as well as painted, because ApplyButtonPictures
    // later repaints from the font.
    NetButton1.Font.color = ParButton1.Checked ? Maroon : Teal;
    PaintButtonPicture(NetButton1, PictureRole::Draw, NetButton1.Font.color);
    Changed();
}

// ---- Speed buttons and File menu items

void TForm1::ViewEditObject(ObjectKind kind) {
    Session& s = S();
    // Stays false unless the current object of the kind exists, which is what the Edit command is
    // promised. An empty command slot makes the call do nothing.
    bool exists = false;
    switch (kind) {
    case ObjectKind::Network:
        exists = s.CurrentNetwork != nullptr;
        break;
    case ObjectKind::Partition:
        exists = s.CurrentPartition != nullptr;
        break;
    case ObjectKind::Vector:
        exists = s.CurrentVector != nullptr;
        break;
    case ObjectKind::Permutation:
        exists = s.CurrentPermutation != nullptr;
        break;
    case ObjectKind::Cluster:
        exists = s.CurrentCluster != nullptr;
        break;
    case ObjectKind::Hierarchy:
        exists = s.CurrentHierarchy != nullptr;
        break;
    }
    if (exists && Commands[kind].Edit)
        Commands[kind].Edit();
}

// A network is reported on whenever it exists; the other kinds must also have at least one
// element. A partition with dimen 0 therefore gives no report, though ViewEditObject would still
// pass it on.
void TForm1::InfoObject(ObjectKind kind) {
    Session& s = S();
    bool report = false;
    switch (kind) {
    case ObjectKind::Network:
        report = s.CurrentNetwork != nullptr;
        break;
    case ObjectKind::Partition:
        report = s.CurrentPartition != nullptr && s.CurrentPartition->dimen > 0;
        break;
    case ObjectKind::Vector:
        // The session's line buffer is emptied for vectors before the check, so this happens even
        // when no report follows.
        s.LineBuffer.clear();
        report = s.CurrentVector != nullptr && s.CurrentVector->dimen > 0;
        break;
    case ObjectKind::Permutation:
        report = s.CurrentPermutation != nullptr && s.CurrentPermutation->dimen > 0;
        break;
    case ObjectKind::Cluster:
        report = s.CurrentCluster != nullptr && s.CurrentCluster->dimen >= 1;
        break;
    case ObjectKind::Hierarchy:
        report = s.CurrentHierarchy != nullptr && s.CurrentHierarchy->dimen > 0;
        break;
    }
    if (report && Commands[kind].Info)
        Commands[kind].Info();
}

namespace {

// The head is taken by reference so that it shows the list as it is after the disposal. The
// current pointer is a copy and may name a disposed object once askDispose has returned true, so
// it must not be used after that.
template <class T>
void DisposeFromSelector(T* current, T*& head, ComboBox& selector,
                         const std::function<bool()>& askDispose) {
    if (current == nullptr || !askDispose)
        return;
    // The title must be copied now: it is needed to find the item after the object is gone.
    std::string title = current->vsebina;
    if (!askDispose())
        return;
    // Removes a single item, the first with that title, so another object with an equal title
    // keeps an entry in the selector.
    auto it = std::find(selector.Items.begin(), selector.Items.end(), title);
    if (it != selector.Items.end()) {
        selector.Items.erase(it);
    }
    // The first object becomes current after a disposal, so the selector goes to index 0 and shows
    // its title. When the last object went, the head is null and the selector ends at -1 with an
    // empty text.
    selector.ItemIndex = head != nullptr ? 0 : -1;
    selector.Text = head != nullptr ? head->vsebina : std::string();
    selector.Owner().Changed();
}

} // namespace

void TForm1::DisposeObject(ObjectKind kind) {
    Session& s = S();
    // A reference is enough, as the slot belongs to Commands; an empty one is caught in
    // DisposeFromSelector before anything is touched.
    const std::function<bool()>& ask = Commands[kind].AskDispose;
    switch (kind) {
    case ObjectKind::Network:
        DisposeFromSelector(s.CurrentNetwork, s.NetworkList, Relations, ask);
        break;
    case ObjectKind::Partition:
        DisposeFromSelector(s.CurrentPartition, s.PartitionList, Clustering, ask);
        break;
    case ObjectKind::Vector:
        DisposeFromSelector(s.CurrentVector, s.VectorList, Vector, ask);
        break;
    case ObjectKind::Permutation:
        DisposeFromSelector(s.CurrentPermutation, s.PermutationList, Permutation, ask);
        break;
    case ObjectKind::Cluster:
        DisposeFromSelector(s.CurrentCluster, s.ClusterList, Cluster, ask);
        break;
    case ObjectKind::Hierarchy:
        DisposeFromSelector(s.CurrentHierarchy, s.HierarchyList, Hierarchy, ask);
        break;
    }
}

// ---- Change Label

// The vector editor's relabelling of a scalar whose value changed: the
// rename of Change Label with the description it keeps.
void TForm1::ChangeVectorLabel(const std::string& description) {
    Session& s = S();
    if (s.CurrentVector == nullptr)
        return;
    RenameVector(s, description, false);
    // The index and the vector are saved across the refill and put back after it, so the choice
    // does not depend on what the refill selects. The vector is saved after the rename, and the
    // text is then taken from it to show the new title.
    const int kept = Vector.ItemIndex;
    vec* keptVector = s.CurrentVector;
    FillVectorCombo(s, s.CurrentVector, Vector);
    Vector.ItemIndex = kept;
    s.CurrentVector = keptVector;
    Vector.Text = keptVector->vsebina;
    Vector.Owner().Changed();
}

// ---- Refilling all selectors

namespace {

// Runs a refill that may move the current pointer, then puts the former object back. The refill
// must leave that object in place, since the pointer is reused as it is. If nothing was current,
// whatever the refill chose stands.
template <class T, class Fill> void RefillKeeping(T*& current, Fill fill) {
    T* kept = current;
    fill();
    if (kept != nullptr) {
        current = kept;
    }
}

template <class T> void ShowCurrent(ComboBox& c, T* current) {
    c.Text = current != nullptr ? current->vsebina : std::string();
    // The index is the distance to the first item with the title. When none matches, the search
    // ends past the last item, so three items give 3, which the next test turns into -1.
    c.ItemIndex =
        static_cast<int>(std::find(c.Items.begin(), c.Items.end(), c.Text) - c.Items.begin());
    if (c.ItemIndex >= static_cast<int>(c.Items.size()))
        c.ItemIndex = -1;
}

} // namespace

void TForm1::RefreshSelectors() {
    // A plugged-in refresh replaces the whole of the work below; the two are not combined.
    if (Commands.RefreshObjectLists) {
        Commands.RefreshObjectLists();
        return;
    }
    Session& s = S();
    RefillKeeping(s.CurrentNetwork, [&] { FillNetworkCombo(s, s.CurrentNetwork, Relations); });
    // Partitions and permutations are both clu1 objects and share one fill function; the last
    // argument is true for partitions and false for permutations.
    RefillKeeping(s.CurrentPartition,
                  [&] { FillPartitionCombo(s, s.CurrentPartition, Clustering, true); });
    RefillKeeping(s.CurrentPermutation,
                  [&] { FillPartitionCombo(s, s.CurrentPermutation, Permutation, false); });
    RefillKeeping(s.CurrentCluster, [&] { FillClusterCombo(s, s.CurrentCluster, Cluster); });
    RefillKeeping(s.CurrentHierarchy,
                  [&] { FillHierarchyCombo(s, s.CurrentHierarchy, Hierarchy); });
    RefillKeeping(s.CurrentVector, [&] { FillVectorCombo(s, s.CurrentVector, Vector); });
    // Texts and indexes are set only after the refills, because ShowCurrent searches the new items
    // for the title of the object that was kept.
    ShowCurrent(Relations, s.CurrentNetwork);
    ShowCurrent(Clustering, s.CurrentPartition);
    ShowCurrent(Permutation, s.CurrentPermutation);
    ShowCurrent(Cluster, s.CurrentCluster);
    ShowCurrent(Hierarchy, s.CurrentHierarchy);
    ShowCurrent(Vector, s.CurrentVector);
    Changed();
}

void TForm1::OpenRecentFile(const MenuItem& item) {
    // From the third character on, "&" removed, at most 300 characters.
    std::string name(Utf8Left(RecentFileName(item), 300));
    // An item without a file name does nothing, and so does an empty command slot. The command's
    // result is not used here.
    if (!name.empty() && Commands.OpenFileByExtension)
        Commands.OpenFileByExtension(name);
}

void TForm1::RefreshObjects1Click() {
    RefreshSelectors();
}

} // namespace vanzo
