/*
 * Builds the main window and connects it to the program's commands. Each object kind has a panel
 * with picture buttons and one or more drop-down lists, and the menus offer the same actions. Both
 * constructors build the controls, bind the events and declare the menus in the same order; they
 * differ in who owns the session and the dialogs. Read, save and similar clicks go through the
 * slots in Commands, which are looked up at the click and may therefore be filled later, and
 * UpdateCommandItems then brings the menu items into line with them. The edition switches rename
 * and hide parts of a window already built.
 */
#include "mainwindow/tform1.h"

#include "core/frame/edition.h"
#include "mainwindow/button_pictures.h"
#include "mainwindow/menus/main_menus.h"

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
// The Show/Hide button runs from 6 to 102, so the picture buttons start six pixels after it.
constexpr int SpeedLeft = 108;
constexpr int SpeedStep = 26;
constexpr int SelectorLeft = 6;
constexpr int SelectorTop = 30;
constexpr int SelectorHeight = 24;
// The selector's height of 24 and a gap of 4.
constexpr int SelectorStep = 28;
constexpr int CheckWidth = 17;
constexpr int DrawButtonWidth = 26;

// The two arrays go together by index, so the pictures must be passed in the order read, save,
// edit, info. Their left edges become 108, 134, 160 and 186, and the kind completes the hint, as
// in "View/Edit Network".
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

// Rows count from 0, which puts the selectors at 30, 58 and 86. PlaceCheck uses the same formula,
// so a check box stands level with the selector of its row.
void PlaceSelector(ComboBox& c, int row, const std::string& hint, bool visible) {
    c.SetBounds(SelectorLeft, SelectorTop + row * SelectorStep, 300, SelectorHeight);
    c.Hint = hint;
    c.ShowHint = true;
    c.Visible = visible;
    c.DropDownCount = 16;
}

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

// The caller keeps ownership of the session and the dialogs. The window holds plain pointers to
// them, so both must outlive it.
TForm1::TForm1(Session& s, Dialogs& dialogs) : Form("Form1"), s_(&s), dialogs_(&dialogs) {
    // The commands of the run ask through the same dialogs.
    if (s.dialogs == nullptr)
        s.dialogs = &dialogs;
    BuildControls();
    BindEvents();
    DeclareMainMenus(*this);
    BuildMacroMenu();
}

// A window that needs nothing from outside: it owns a fresh session and scripted dialogs. The
// plain pointers are taken from the owning members, which therefore must be declared before s_ and
// dialogs_, since members are initialized in the order of their declaration.
TForm1::TForm1()
    : Form("Form1"), ownSession_(std::make_unique<Session>()),
      ownDialogs_(std::make_unique<ScriptedDialogs>()), s_(ownSession_.get()),
      dialogs_(ownDialogs_.get()) {
    s_->dialogs = dialogs_;
    KeepsRunFiles = false;
    BuildControls();
    BindEvents();
    DeclareMainMenus(*this);
    BuildMacroMenu();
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

    // All panels start with the same bounds, one over another, so their arrangement is not settled
    // here. The height of 59 has room for the buttons and the first selector, which ends at 30 +
    // 24 = 54; the second reaches down to 82 and needs a taller panel.
    for (Panel* p : Panels()) {
        p->SetBounds(6, 4, 428, 59);
    }

    PlaceShowHide(NetButton, "Networks", "Show/Hide Second Network");
    PlaceSpeedButtons(NetRead, NetSave, NetEdit, NetInfo, "Network");
    PlaceSelector(Relations, 0, "Double-click to display First Network", true);
    PlaceSelector(Druginet, 1, "Double-click to display Second Network", true);
    // The draw button stands where the other panels have their check boxes, at 330 beside the
    // first selector.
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

    // Cluster and hierarchy have a single list each and so nothing to unfold. A label takes the
    // place of the Show/Hide button and ends at the same right edge, 10 + 92 = 102.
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

    Memory1.ShortCut = "F11";
    Windows71.Checked = false;
    // ApplyEditionSwitches ticks this item for the large edition, so it has to run after the
    // controls are built or its setting would be lost here.
    HideDrawingButtons1.Checked = false;
    MenuwithIcons1.Checked = false;
}

// The handlers capture this, so the window must stay at its address once they are bound. Each
// event holds one handler, and a later assignment replaces the one made here.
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
    // The typed character is handed on by reference, which lets the handler change it before the
    // list sees it.
    Vector.OnKeyPress = [this](char& k) { VectorKeyPress(k); };
    Clustering.OnKeyPress = [this](char& k) { ClusteringKeyPress(k); };
    NetButton.OnClick = [this] { NetButtonClick(); };
    PartButton.OnClick = [this] { PartButtonClick(); };
    PermButton.OnClick = [this] { PermButtonClick(); };
    VecButton.OnClick = [this] { VecButtonClick(); };
    ParButton1.OnClick = [this] { ParButton1Click(); };

    // One row ties the picture buttons and the menu items of a kind together. Info has a button
    // but no menu item here, and dispose has a menu item but no button.
    struct Buttons {
        ObjectKind kind;
        Image *read, *save, *edit, *info;
        MenuItem *readItem, *saveItem, *editItem, *disposeItem;
    };
    const Buttons panels[] = {
        {ObjectKind::Network, &NetRead, &NetSave, &NetEdit, &NetInfo, &Read1, &Save1, &ViewEdit1,
         &Dispose1},
        {ObjectKind::Partition, &PartRead, &PartSave, &PartEdit, &PartInfo, &Read2, &Save2,
         &ViewEdit2, &Dispose2},
        {ObjectKind::Vector, &VecRead, &VecSave, &VecEdit, &VecInfo, &Read3, &Save3, &ViewEdit3,
         &Dispose3},
        {ObjectKind::Permutation, &PermRead, &PermSave, &PermEdit, &PermInfo, &Read4, &Save4,
         &ViewEdit4, &Dispose4},
        {ObjectKind::Cluster, &ClsRead, &ClsSave, &ClsEdit, &ClsInfo, &Read5, &Save5, &ViewEdit5,
         &Dispose5},
        {ObjectKind::Hierarchy, &HieRead, &HieSave, &HieEdit, &HieInfo, &Read6, &Save6, &ViewEdit6,
         &Dispose6},
    };
    for (const Buttons& b : panels) {
        // The kind is copied because the handlers outlive this function, while b refers to a table
        // that ends with it.
        ObjectKind k = b.kind;
        // The slot is read at the click, so a command set or replaced after construction works
        // without binding again. The test makes an empty slot do nothing; calling an empty
        // std::function would throw.
        auto read = [this, k] {
            if (Commands[k].Read)
                Commands[k].Read();
        };
        auto save = [this, k] {
            if (Commands[k].Save)
                Commands[k].Save();
        };
        // The button and the menu item get the same handler, so both ways to a command act alike.
        b.read->OnClick = read;
        b.readItem->OnClick = read;
        b.save->OnClick = save;
        b.saveItem->OnClick = save;
        b.edit->OnClick = [this, k] { ViewEditObject(k); };
        b.editItem->OnClick = [this, k] { ViewEditObject(k); };
        b.info->OnClick = [this, k] { InfoObject(k); };
        b.disposeItem->OnClick = [this, k] { DisposeObject(k); };
    }
    // The VertexID submenu acts on the permutation list.
    ReadVid1.OnClick = Read4.OnClick;
    // These assignments copy the handlers as they are now, so they must come after the loop that
    // binds the permutation items. Binding Save4 again later would not change SaveVid1.
    SaveVid1.OnClick = Save4.OnClick;
    ViewEditVid1.OnClick = ViewEdit4.OnClick;
    DisposeVid1.OnClick = Dispose4.OnClick;
    ChangeNameVid1.OnClick = [this] { ChangeName3Click(); };
    // The same guard for commands that belong to no object kind. The slot is again read at the
    // click, since the argument is evaluated inside each handler.
    auto run = [](const std::function<void()>& command) {
        if (command)
            command();
    };
    WriteDefaultVertexLabelsfoFile1.OnClick = [this, run] { run(Commands.SaveVertexIdLabels); };
    Read7.OnClick = [this, run] { run(Commands.ReadProject); };
    Save9.OnClick = [this, run] { run(Commands.SaveProject); };
    Load1.OnClick = [this, run] { run(Commands.LoadIni); };
    Save8.OnClick = [this, run] { run(Commands.SaveIni); };

    ChangeName1.OnClick = [this] { ChangeName1Click(); };
    ChangeName2.OnClick = [this] { ChangeName2Click(); };
    ChangeName3.OnClick = [this] { ChangeName3Click(); };
    ChangeName4.OnClick = [this] { ChangeName4Click(); };
    ChangeName5.OnClick = [this] { ChangeName5Click(); };
    ChangeName6.OnClick = [this] { ChangeName6Click(); };
    Exit1.OnClick = [this] { Exit1Click(); };
    // Recent-file items stay hidden until other code shows them. One handler serves them all
    // because the item itself is passed on, so the items must keep their addresses.
    for (MenuItem* m : RecentFiles()) {
        m->Visible = false;
        m->OnClick = [this, m] { OpenRecentFile(*m); };
    }

    DropDownMenus1.OnClick = [this] { DropDownMenus1Click(); };
    BackGroundEdit1.OnClick = [this] { BackGroundEdit1Click(); };
    Panels1.OnClick = [this] { Panels1Click(); };
    DefaultColors1.OnClick = [this] { DefaultColors1Click(); };
    MenuwithIcons1.OnClick = [this] { MenuwithIcons1Click(); };
    HideDrawingButtons1.OnClick = [this] { HideDrawingButtons1Click(); };
    Windows71.OnClick = [this] { Windows71Click(); };
    Selectfont1.OnClick = [this] { Selectfont1Click(); };
    SelectMonospacedFont1.OnClick = [this] { SelectMonospacedFont1Click(); };
    UseDefaultFonts1.OnClick = [this] { UseDefaultFonts1Click(); };
    RefreshObjects1.OnClick = [this] { RefreshObjects1Click(); };

    Show1.OnClick = [this] { Show1Click(); };
    Hide1.OnClick = [this] { Hide1Click(); };
    // Restore Up and Close of the single windows, by their place in the
    // cascade order: network 5, partition 4, vector 3, permutation 2,
    // cluster 1, hierarchy 0, Draw 7.
    struct Pair {
        MenuItem *restore, *close;
        int index;
    };
    const Pair pairs[] = {{&Show2, &Network6, 5}, {&Show3, &Partition8, 4},
                          {&Show4, &Vector7, 3},  {&Show5, &Permutation6, 2},
                          {&Show6, &Cluster7, 1}, {&Show7, &Hierarchy7, 0},
                          {&Show8, &HideDraw1, 7}};
    for (const Pair& p : pairs) {
        // The index is copied for the handlers, since p ends with the loop. ChildWindows is read
        // at the click, so the handlers act on whatever window stands at that place by then.
        int i = p.index;
        p.restore->OnClick = [this, i] { RestoreUp(ChildWindows[i]); };
        p.close->OnClick = [this, i] { CloseChild(ChildWindows[i]); };
    }
    RestoreUp1.OnClick = [this] { RestoreUp1Click(); };
    Close1.OnClick = [this] { Close1Click(); };
    MoveallChildWindowstoUpperLeftCorner1.OnClick = [this] {
        MoveallChildWindowstoUpperLeftCorner1Click();
    };
    Memory1.OnClick = [this] { Memory1Click(); };
    About1.OnClick = [this] { About1Click(); };
}

// Has to run again after Commands or Options change, because nothing here follows them by itself.
// An item is enabled when its slot holds a command. The order matters at the end: the main menus
// are judged by their items, so the items must be settled first.
void TForm1::UpdateCommandItems() {
    auto enable = [](MenuItem& item, bool on) { item.Enabled = on; };
    const KindCommands& net = Commands[ObjectKind::Network];
    const KindCommands& par = Commands[ObjectKind::Partition];
    const KindCommands& vec = Commands[ObjectKind::Vector];
    const KindCommands& per = Commands[ObjectKind::Permutation];
    const KindCommands& cls = Commands[ObjectKind::Cluster];
    const KindCommands& hie = Commands[ObjectKind::Hierarchy];
    enable(Read1, bool(net.Read));
    enable(Save1, bool(net.Save));
    enable(ViewEdit1, bool(net.Edit));
    enable(Dispose1, bool(net.AskDispose));
    enable(Read2, bool(par.Read));
    enable(Save2, bool(par.Save));
    enable(ViewEdit2, bool(par.Edit));
    enable(Dispose2, bool(par.AskDispose));
    enable(Read3, bool(vec.Read));
    enable(Save3, bool(vec.Save));
    enable(ViewEdit3, bool(vec.Edit));
    enable(Dispose3, bool(vec.AskDispose));
    // The VertexID items run copies of the permutation handlers, so they are enabled by the same
    // slots.
    for (MenuItem* m : {&Read4, &ReadVid1})
        enable(*m, bool(per.Read));
    for (MenuItem* m : {&Save4, &SaveVid1})
        enable(*m, bool(per.Save));
    for (MenuItem* m : {&ViewEdit4, &ViewEditVid1})
        enable(*m, bool(per.Edit));
    for (MenuItem* m : {&Dispose4, &DisposeVid1})
        enable(*m, bool(per.AskDispose));
    enable(Read5, bool(cls.Read));
    enable(Save5, bool(cls.Save));
    enable(ViewEdit5, bool(cls.Edit));
    enable(Dispose5, bool(cls.AskDispose));
    enable(WriteDefaultVertexLabelsfoFile1, bool(Commands.SaveVertexIdLabels));
    enable(Read7, bool(Commands.ReadProject));
    enable(Save9, bool(Commands.SaveProject));
    enable(Load1, bool(Commands.LoadIni));
    enable(Save8, bool(Commands.SaveIni));
    enable(Read6, bool(hie.Read));
    enable(Save6, bool(hie.Save));
    enable(ViewEdit6, bool(hie.Edit));
    enable(Dispose6, bool(hie.AskDispose));
    // Commands of later parts of the program.
    for (MenuItem* m : {&ReadTimeEvents1, &SaveasTimeEvents1, &ExportasMatrixto1}) {
        m->Enabled = false;
    }
    UpdateMacroItems();
    // These items depend on Options being set and not on a command slot.
    for (MenuItem* m : {&ReadOptions1, &Blockmodel1, &ExportasDendrogramto1, &EPS2, &SVGPDF1})
        m->Enabled = Options != nullptr;
    RefreshObjects1.Enabled = true;
    EnableDeclaredItems(*this);
    // A main menu without commands yet waits for them: it is enabled once
    // one of its items is.
    for (MenuItem* m : MainMenu()) {
        // Only direct children are looked at, and a submenu counts by its own state. Separators
        // are left out, as they would otherwise keep a menu without commands enabled. A menu with
        // no children comes out disabled.
        m->Enabled = std::any_of(m->Children().begin(), m->Children().end(),
                                 [](const MenuItem* c) { return c->Enabled && !c->IsSeparator(); });
    }
    Changed();
}

// Throws for an unknown name, so a caller may use the result without a test. Where a missing item
// is acceptable, FindMenuItem gives a null pointer instead.
MenuItem& TForm1::Item(const std::string& name) const {
    MenuItem* m = FindMenuItem(name);
    if (m == nullptr)
        throw std::out_of_range("no menu item " + name);
    return *m;
}

// The edition alone decides the panel; values other than 2 and 3 get Panel6.
Panel& TForm1::PanelColorKeeper() {
    if (Edition == 2)
        return Panel5;
    if (Edition == 3)
        return Panel2;
    return Panel6;
}

// The two cases are opposites: the ordinary edition hides the VertexID items and stops, while the
// large one keeps them and gives the permutation controls VertexID names. Run it once on a built
// window, because the large edition adds to the caption: a second run with edition 2 would turn
// "Vanzo-Mox" into "Vanzo-Mox-Mox".
void TForm1::ApplyEditionSwitches() {
    if (!LargeEdition) {
        for (MenuItem* m :
             {&VertexIDMenu, &VertexID2, &ReadVid1, &SaveVid1, &WriteDefaultVertexLabelsfoFile1,
              &ViewEditVid1, &ChangeNameVid1, &DisposeVid1}) {
            m->Visible = false;
        }
        return;
    }
    // Ticked and then hidden, so the state stays on and the user has no menu item to switch it
    // off.
    HideDrawingButtons1.Checked = true;
    HideDrawingButtons1.Visible = false;
    // The list's type is written out because the controls belong to different classes, and a plain
    // braced list could not settle on one pointer type.
    for (Control* c :
         std::initializer_list<Control*>{&NetButton1, &ParButton1, &ParButton2, &ParButton3,
                                         &VectButton1, &VectButton2, &ClsButton}) {
        c->Visible = false;
    }
    // Only texts change here. The controls still work on the permutation lists and use the
    // permutation commands.
    PermButton.Caption = "VertexIDs";
    PermButton.Width = VecButton.Width;
    PermButton.Hint = "Show/Hide Second VertexID";
    PermRead.Hint = "Read VertexID";
    PermSave.Hint = "Save VertexID";
    PermEdit.Hint = "View/Edit VertexID";
    PermInfo.Hint = "Info VertexID";
    Permutation.Hint = "Double-click to display First VertexID";
    Drugiperm.Hint = "Double-click to display Second VertexID";
    // A large edition with a number other than 2 gets the second ending.
    Caption += Edition == 2 ? "-Mox" : "-Tox";
    for (MenuItem* m : {&NetSep1, &NetSep2}) {
        m->Caption = "-";
        m->Visible = false;
    }
    // Hiding is separate from enabling: UpdateCommandItems goes on setting Enabled for some of
    // these items, and that does not bring them back into view.
    for (MenuItem* m : {&Permutation1, &ReadTimeEvents1, &SaveasTimeEvents1, &ExportasMatrixto1,
                        &ExportasDendrogramto1, &PermutationMenu, &PermutationsMenu, &Draw}) {
        m->Visible = false;
    }
}

} // namespace vanzo
