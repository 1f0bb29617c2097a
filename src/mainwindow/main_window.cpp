/*
 * Builds the main window in code: the constructors declare the menus, place the user program
 * slots, lay out the controls and then bind their events to methods of the form. Both take these
 * steps in the same order and differ in who owns the session and dialogs. The Read and Save
 * buttons look up their command in Commands at the click, so other code can fill the slots after
 * construction. UpdateCommandItems then brings the menus in line with the commands, and
 * ApplyEditionSwitches adapts captions, hints and drawing controls to the large editions.
 */
#include "mainwindow/main_window.h"

#include "core/base/edition.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/user_programs.h"

#include <algorithm>
#include <stdexcept>

namespace vanzo {

namespace {

constexpr Color Maroon = RgbColor(128, 0, 0);
constexpr Color Teal = RgbColor(0, 128, 128);

// The designer geometry of a panel's top row and selectors.
constexpr int ButtonTop = 4;
constexpr int ButtonHeight = 22;
constexpr int ShowHideWidth = 96;
constexpr int SpeedLeft = 108;
constexpr int SpeedStep = 26;
constexpr int SelectorLeft = 6;
constexpr int SelectorTop = 30;
constexpr int SelectorHeight = 24;
// With a selector height of 24 this leaves 4 pixels between rows: the tops are 30, 58 and 86.
constexpr int SelectorStep = 28;
constexpr int CheckWidth = 17;
constexpr int DrawButtonWidth = 26;

// Buttons and roles are matched by position, so both arrays must keep the same order. The left
// edges come out as 108, 134, 160 and 186, and each role ends in a blank because the kind is
// appended: "Read " and "Network" give "Read Network".
void PlaceSpeedButtons(Image& read, Image& save, Image& edit, Image& info,
                       const std::string& kind) {
    Image* buttons[] = {&read, &save, &edit, &info};
    const char* roles[] = {"Read ", "Save ", "View/Edit ", "Info "};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->SetBounds(SpeedLeft + i * SpeedStep, ButtonTop, PictureSide, PictureSide);
        buttons[i]->Hint = roles[i] + kind;
        buttons[i]->ShowHint = true;
    }
}

// Row 0 is the first object of the kind, and rows 1 and 2 the second and third. The box ends at
// 306, which keeps it clear of the check column at 330.
void PlaceSelector(ComboBox& c, int row, const std::string& hint, bool visible) {
    c.SetBounds(SelectorLeft, SelectorTop + row * SelectorStep, 300, SelectorHeight);
    c.Hint = hint;
    c.ShowHint = true;
    c.Visible = visible;
    c.DropDownCount = 16;
}

// Uses the same row formula as PlaceSelector, so a check box stays level with the selector it
// belongs to; change both together.
void PlaceCheck(CheckBox& c, int row, const std::string& hint) {
    c.SetBounds(330, SelectorTop + row * SelectorStep, CheckWidth, SelectorHeight);
    c.Hint = hint;
    c.ShowHint = true;
}

void PlaceShowHide(Button& b, const std::string& caption, const std::string& hint) {
    b.SetBounds(6, ButtonTop, ShowHideWidth, ButtonHeight);
    b.Caption = caption;
    b.Hint = hint;
    b.ShowHint = true;
}

} // namespace

// The session and dialogs are borrowed: the form keeps only their addresses, so both must outlive
// it. A session that already has dialogs keeps them, and its commands may then ask through others
// than the form does.
TForm1::TForm1(Session& s, Dialogs& dialogs) : Form("Form1"), s_(&s), dialogs_(&dialogs) {
    // The commands of the run ask through the same dialogs.
    if (s.dialogs == nullptr)
        s.dialogs = &dialogs;
    DeclareMainMenus(*this);
    PlaceUserProgramSlots(*this);
    BuildControls();
    // Bound after the layout, so the size changes made in BuildControls do not run FormResize.
    BindEvents();
}

// A form that stands on its own, with its own session and scripted dialogs. The plain pointers are
// taken from the owning members, so those must be declared before them in the class: members are
// initialized in declaration order.
TForm1::TForm1()
    : Form("Form1"), ownSession_(std::make_unique<Session>()),
      ownDialogs_(std::make_unique<ScriptedDialogs>()), s_(ownSession_.get()),
      dialogs_(ownDialogs_.get()) {
    s_->dialogs = dialogs_;
    KeepsRunFiles = false;
    DeclareMainMenus(*this);
    PlaceUserProgramSlots(*this);
    BuildControls();
    BindEvents();
}

void TForm1::BuildControls() {
    Caption = "Vanzo";
    Left = 100;
    Top = 60;
    SetClientWidth(470);
    SetClientHeight(420);
    Color = RgbColor(101, 104, 104);
    ImagesMenu.Visible = false;
    HomeFolder = "";

    ListBox1.Visible = false;
    ListBox1.SetBounds(0, 0, 10, 10);
    ListBox1.Font = FontSpec{"Courier New", 12, {true, false, false, false}, Maroon};

    for (Panel* p : Panels()) {
        // The height of 59 has room for the first selector row, which ends at 54. A second row
        // runs from 58 to 82 and needs a taller panel.
        p->SetBounds(6, 4, 428, 59);
    }

    PlaceShowHide(NetButton, "Networks", "Show/Hide Second Network");
    PlaceSpeedButtons(NetRead, NetSave, NetEdit, NetInfo, "Network");
    PlaceSelector(Relations, 0, "Double-click to display First Network", true);
    PlaceSelector(Druginet, 1, "Double-click to display Second Network", true);
    // Stands in the column where the partition and vector panels have their check boxes, beside
    // the first network only.
    NetButton1.SetBounds(330, SelectorTop, DrawButtonWidth, SelectorHeight);
    NetButton1.Hint = "Draw Network";
    NetButton1.ShowHint = true;
    NetButton1.Font.color = Teal;

    PlaceShowHide(PartButton, "Partitions", "Show/Hide Second and Third Partition");
    PlaceSpeedButtons(PartRead, PartSave, PartEdit, PartInfo, "Partition");
    PlaceSelector(Clustering, 0, "Double-click to display First Partition", true);
    PlaceSelector(Drugipart, 1, "Double-click to display Second Partition", true);
    PlaceSelector(TretjiPart, 2, "Double-click to display Third Partition", true);
    PlaceCheck(ParButton1, 0, "Use for Vertex Color in Draw Window");
    PlaceCheck(ParButton2, 1, "Use Second Partition in Draw Window");
    PlaceCheck(ParButton3, 2, "Use Third Partition in Draw Window");

    PlaceShowHide(VecButton, "Vectors", "Show/Hide Second Vector");
    PlaceSpeedButtons(VecRead, VecSave, VecEdit, VecInfo, "Vector");
    PlaceSelector(Vector, 0, "Double-click to display First Vector", true);
    PlaceSelector(Drugivekt, 1, "Double-click to display Second Vector", true);
    PlaceCheck(VectButton1, 0, "Use for Vertex Size in Draw Window");
    PlaceCheck(VectButton2, 1, "Use Second Vector in Draw Window");

    PlaceShowHide(PermButton, "Permutations", "Show/Hide Second Permutation");
    PlaceSpeedButtons(PermRead, PermSave, PermEdit, PermInfo, "Permutation");
    PlaceSelector(Permutation, 0, "Double-click to display First Permutation", true);
    PlaceSelector(Drugiperm, 1, "Double-click to display Second Permutation", true);

    // Cluster and Hierarchy have a single selector and so nothing to show or hide; a label takes
    // the place of the button that the other panels have.
    ClusterLabel.SetBounds(10, ButtonTop + 2, ShowHideWidth - 4, ButtonHeight - 4);
    ClusterLabel.Caption = "Cluster";
    PlaceSpeedButtons(ClsRead, ClsSave, ClsEdit, ClsInfo, "Cluster");
    PlaceSelector(Cluster, 0, "Double-click to display Cluster", true);
    PlaceCheck(ClsButton, 0, "Use Cluster Vertex Labels in Draw Window");

    HierarchyLabel.SetBounds(10, ButtonTop + 2, ShowHideWidth - 4, ButtonHeight - 4);
    HierarchyLabel.Caption = "Hierarchy";
    PlaceSpeedButtons(HieRead, HieSave, HieEdit, HieInfo, "Hierarchy");
    PlaceSelector(Hierarchy, 0, "Double-click to display Hierarchy", true);

    for (Label* l : {&ClusterLabel, &HierarchyLabel}) {
        l->Font = FontSpec{"Arial", 10, {true, false, false, false}, ColorWhite};
    }
}

// The handlers capture this, so the form must stay at one address for as long as its controls can
// raise events.
void TForm1::BindEvents() {
    OnCreate = [this] { initialize(); };
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this] { FormClose(); };
    OnResize = [this] { FormResize(); };

    Relations.OnChange = [this] { RelationsChange(); };
    Clustering.OnChange = [this] { ClusteringChange(); };
    Permutation.OnChange = [this] { PermutationChange(); };
    Cluster.OnChange = [this] { ClusterChange(); };
    Hierarchy.OnChange = [this] { HierarchyChange(); };
    Vector.OnChange = [this] { VectorChange(); };
    Druginet.OnChange = [this] { DruginetChange(); };
    Drugipart.OnChange = [this] { DrugipartChange(); };
    TretjiPart.OnChange = [this] { TretjiPartChange(); };
    Drugiperm.OnChange = [this] { DrugipermChange(); };
    Drugivekt.OnChange = [this] { DrugivektChange(); };
    // Only the second and third selectors get a drop-down handler; the first ones react to change
    // and double-click.
    Druginet.OnDropDown = [this] { DruginetDropDown(); };
    Drugipart.OnDropDown = [this] { DrugipartDropDown(); };
    TretjiPart.OnDropDown = [this] { TretjiPartDropDown(); };
    Drugiperm.OnDropDown = [this] { DrugipermDropDown(); };
    Drugivekt.OnDropDown = [this] { DrugivektDropDown(); };
    Relations.OnDblClick = [this] { RelationsDblClick(); };
    Druginet.OnDblClick = [this] { DruginetDblClick(); };
    Clustering.OnDblClick = [this] { ClusteringDblClick(); };
    Drugipart.OnDblClick = [this] { DrugipartDblClick(); };
    TretjiPart.OnDblClick = [this] { TretjiPartDblClick(); };
    Permutation.OnDblClick = [this] { PermutationDblClick(); };
    Drugiperm.OnDblClick = [this] { DrugipermDblClick(); };
    Cluster.OnDblClick = [this] { ClusterDblClick(); };
    Hierarchy.OnDblClick = [this] { HierarchyDblClick(); };
    Vector.OnDblClick = [this] { VectorDblClick(); };
    Drugivekt.OnDblClick = [this] { DrugivektDblClick(); };
    // The key is passed on by reference, so the handler can alter it for the control.
    Vector.OnKeyPress = [this](char& k) { VectorKeyPress(k); };
    Clustering.OnKeyPress = [this](char& k) { ClusteringKeyPress(k); };
    NetButton.OnClick = [this] { NetButtonClick(); };
    PartButton.OnClick = [this] { PartButtonClick(); };
    PermButton.OnClick = [this] { PermButtonClick(); };
    VecButton.OnClick = [this] { VecButtonClick(); };
    ParButton1.OnClick = [this] { ParButton1Click(); };

    struct Buttons {
        ObjectKind kind;
        Image *read, *save, *edit, *info;
    };
    const Buttons panels[] = {
        {ObjectKind::Network, &NetRead, &NetSave, &NetEdit, &NetInfo},
        {ObjectKind::Partition, &PartRead, &PartSave, &PartEdit, &PartInfo},
        {ObjectKind::Vector, &VecRead, &VecSave, &VecEdit, &VecInfo},
        {ObjectKind::Permutation, &PermRead, &PermSave, &PermEdit, &PermInfo},
        {ObjectKind::Cluster, &ClsRead, &ClsSave, &ClsEdit, &ClsInfo},
        {ObjectKind::Hierarchy, &HieRead, &HieSave, &HieEdit, &HieInfo},
    };
    // The speed buttons of a panel do what the File menu's items of its kind do.
    for (const Buttons& b : panels) {
        // The kind is copied for the handlers to capture by value. The table and b are gone when
        // this function returns, so capturing b by reference would leave the clicks with a
        // dangling reference.
        ObjectKind k = b.kind;
        b.read->OnClick = [this, k] {
            // Tested at each click, so a slot filled later works without binding again, and an
            // empty one makes the click do nothing.
            if (Commands[k].Read)
                Commands[k].Read();
        };
        b.save->OnClick = [this, k] {
            if (Commands[k].Save)
                Commands[k].Save();
        };
        b.edit->OnClick = [this, k] { ViewEditObject(k); };
        b.info->OnClick = [this, k] { InfoObject(k); };
    }
}

// To be called again whenever command slots or the connected windows change, as the macro wiring
// does. The items must be updated first, because the state of each main menu is computed from
// them.
void TForm1::UpdateCommandItems() {
    EnableDeclaredItems(*this);
    // A main menu without commands yet waits for them: it is enabled once
    // one of its items is.
    for (MenuItem* m : MainMenu()) {
        // Looks at direct children only. Separators do not count, so a menu that is empty or holds
        // nothing but separators and disabled items is disabled.
        m->Enabled = std::any_of(m->Children().begin(), m->Children().end(),
                                 [](const MenuItem* c) { return c->Enabled && !c->IsSeparator(); });
    }
    Changed();
}

RecentFileItems TForm1::RecentFiles() const {
    RecentFileItems items{};
    // Slot 0 is the item "Prog1", slot 1 "Prog2" and so on. Each must exist among the declared
    // menu items, since Item throws otherwise; the pointers refer to items of the form's menus.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = &Item("Prog" + std::to_string(i + 1));
    return items;
}

// Never returns an empty result: an unknown name throws, so callers use the item without a check
// and a misspelt name shows up at its first use.
MenuItem& TForm1::Item(const std::string& name) const {
    MenuItem* m = FindMenuItem(name);
    if (m == nullptr)
        throw std::out_of_range("no menu item " + name);
    return *m;
}

Panel& TForm1::PanelColorKeeper() {
    if (Edition == 2)
        return Panel5;
    if (Edition == 3)
        return Panel2;
    return Panel6;
}

// Meant to run once, after BuildControls has set the caption: the suffix is appended, so a second
// call in a large edition would give "Vanzo-Mox-Mox". Smaller editions only lose the VertexID
// menu.
void TForm1::ApplyEditionSwitches() {
    if (!LargeEdition) {
        VertexIDMenu.Visible = false;
        return;
    }
    // Checked to agree with the drawing buttons hidden below, and hidden itself so that the user
    // cannot switch them back on from the menu.
    MenuItem& hideDrawing = Item("HideDrawingButtons1");
    hideDrawing.Checked = true;
    hideDrawing.Visible = false;
    for (Control* c :
         std::initializer_list<Control*>{&NetButton1, &ParButton1, &ParButton2, &ParButton3,
                                         &VectButton1, &VectButton2, &ClsButton}) {
        c->Visible = false;
    }
    // The permutation panel serves the VertexIDs here. Only the visible wording changes; the
    // controls, their handlers and ObjectKind::Permutation stay the same.
    PermButton.Caption = "VertexIDs";
    PermButton.Width = VecButton.Width;
    PermButton.Hint = "Show/Hide Second VertexID";
    PermRead.Hint = "Read VertexID";
    PermSave.Hint = "Save VertexID";
    PermEdit.Hint = "View/Edit VertexID";
    PermInfo.Hint = "Info VertexID";
    Permutation.Hint = "Double-click to display First VertexID";
    Drugiperm.Hint = "Double-click to display Second VertexID";
    // Edition 2 gives "Vanzo-Mox", and any other large edition "Vanzo-Tox".
    Caption += Edition == 2 ? "-Mox" : "-Tox";
    for (MenuItem* m : {&PermutationMenu, &PermutationsMenu, &Draw})
        m->Visible = false;
}

} // namespace vanzo
