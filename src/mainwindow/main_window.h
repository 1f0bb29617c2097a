// The main window: six object panels with their selectors, speed buttons and
// Draw check boxes, and the main menu. Controls and menu items keep their
// designer names; items whose commands come with other parts of the program
// are present but disabled until their command is plugged in.
#pragma once

#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "mainwindow/main_window_commands.h"
#include "mainwindow/memory_report.h"
#include "mainwindow/menus/declared_menu_item.h"
#include "mainwindow/own_program_paths.h"
#include "mainwindow/program_settings.h"
#include "mainwindow/working_folder.h"
#include "platform/random.h"
#include "platform/scripted_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {

class TForm4;
class TForm8;
class TForm9;
struct MacroContext;

class TForm1 : public Form {
public:
    // A main window over the run's state; dialogs answer its questions.
    TForm1(Session& s, Dialogs& dialogs);
    // A main window with a state and scripted dialogs of its own, for runs
    // that keep the run's files themselves (the headless run): its start-up
    // takes the current folder as it is and makes no log or report file.
    TForm1();

    Session& S() { return *s_; }
    Dialogs& Dlg() { return *dialogs_; }

    // ---- Start-up and closing
    // The creation handler: random seed, working folder, defaults, log and
    // report files, settings, the edition's menus and the panel layout.
    void initialize();
    // The show handler: replays "vanzo.log" and opens the command-line files.
    void FormShow();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    // True when start-up was refused (the folder dialog cancelled): the
    // program ends at once, with no log file made.
    bool StartupRefused = false;
    // False for the window of the default constructor (see there).
    bool KeepsRunFiles = true;
    // The files named on the command line, opened by FormShow.
    std::vector<std::string> CommandLineFiles;
    // Status of opening them (0: all opened, 1: some could not be).
    int CommandLineStatus = 0;
    // The user's home folder, proposed by the folder dialog (empty: $HOME).
    std::string HomeFolder;
    // The write test of the working folder (empty: the real one).
    WriteProtectionTest IsWriteProtected;

    // Enables the menu items whose commands are plugged in (also run by
    // initialize); call again after plugging in more commands.
    void UpdateCommandItems();

    ProgramSettings Settings;
    // The outside programs' paths that are the user's own (the program
    // opens the user's file; tests keep them for the run).
    OwnProgramPaths OwnPrograms;
    // The run's random generator, seeded from the clock at start-up.
    Random Rng;
    // What the commands' dialogs propose next time; the menu items show them.
    RememberedValues Remembered;
    MainWindowCommands Commands;

    // ---- Looks
    void ApplyDefaultColors();
    void ArrangeSelectorPanels();
    // Each panel as high as its shown selector rows need (before
    // ArrangeSelectorPanels): at start-up and after a settings file is read.
    void FitSelectorPanels();
    void ApplySelectorFonts();
    void ApplyMenuIcons();
    void FormResize() { ArrangeSelectorPanels(); }
    // Pictures of the speed buttons (the Draw Network button in its font colour).
    void ApplyButtonPictures();
    void DropDownMenus1Click();
    void BackGroundEdit1Click();
    void Panels1Click();
    void DefaultColors1Click() { ApplyDefaultColors(); }
    void MenuwithIcons1Click();
    void HideDrawingButtons1Click();
    void Windows71Click();
    void Selectfont1Click();
    void SelectMonospacedFont1Click();
    void UseDefaultFonts1Click();
    void RefreshObjects1Click();
    // The hint that keeps this edition's panel colour.
    Panel& PanelColorKeeper();
    // The default font height of windows made later.
    int DefaultFontHeight = 16;
    // The vertical distance between the tops of Druginet and Relations.
    int RowStep() const { return Druginet.Top - Relations.Top; }

    // ---- Selectors
    void RelationsChange();
    void ClusteringChange();
    void PermutationChange();
    void ClusterChange();
    void HierarchyChange();
    void VectorChange();
    void DruginetChange();
    void DrugipartChange();
    void TretjiPartChange();
    void DrugipermChange();
    void DrugivektChange();
    void DruginetDropDown();
    void DrugipartDropDown();
    void TretjiPartDropDown();
    void DrugipermDropDown();
    void DrugivektDropDown();
    void RelationsDblClick();
    void DruginetDblClick();
    void ClusteringDblClick();
    void DrugipartDblClick();
    void TretjiPartDblClick();
    void PermutationDblClick();
    void DrugipermDblClick();
    void ClusterDblClick();
    void HierarchyDblClick();
    void VectorDblClick();
    void DrugivektDblClick();
    void VectorKeyPress(char& key);
    void ClusteringKeyPress(char& key);
    void NetButtonClick();
    void PartButtonClick();
    void PermButtonClick();
    void VecButtonClick();
    void ParButton1Click();
    void ShowPartitionViewer(clu1* p);
    void ShowPermutationViewer(clu1* p);
    void ShowVectorViewer(vec* v);
    // File > kind > Change Label.
    void ChangeVectorLabel(const std::string& description);
    // File > kind > Dispose.
    void DisposeObject(ObjectKind kind);
    // The View/Edit speed button and File menu item of a kind.
    void ViewEditObject(ObjectKind kind);
    void InfoObject(ObjectKind kind);
    // All eleven selectors for the macro engine's refresh.
    void RefreshSelectors();

    // ---- Macro menu
    void Record1Click();
    void Addmessage1Click();
    void Run1Click();
    void Repeat1Click();
    // Recording ends without a question before a replay.
    void StopRecordingForReplay();
    void RepeatLastCommandComplete1Click();
    void EditRepeatLastCommand1Click();
    void SaveScalarsobtainedbylastcommand1Click();
    // The macro engine and the Options window; null until connected (Play,
    // Repeat Session and the last three items wait disabled).
    MacroContext* Macro = nullptr;
    TForm9* Options = nullptr;
    // The Draw window (ConnectDrawWindow); the Draw commands wait disabled without it.
    TForm8* DrawWindow = nullptr;

    // ---- Options window pages (the window connected: ConnectOptionsWindow)
    void ReadOptions1Click();
    void Blockmodel1Click();
    void MissingValues1Click();

    // ---- Info menu and closing
    void Exit1Click() { Close(); }
    void Show1Click();
    void Hide1Click();
    void RestoreUp(Form* window);
    void CloseChild(Form* window);
    void RestoreUp1Click();
    void Close1Click();
    void MoveallChildWindowstoUpperLeftCorner1Click();
    void Memory1Click();
    void About1Click();

    // The other windows, in the order the cascade moves them (hierarchy
    // view, cluster, permutation, vector, partition and network windows,
    // Report, Draw, Options, export options, the two blockmodeling windows,
    // colour list); null until created.
    std::array<Form*, 13> ChildWindows{};
    Form* AboutWindow = nullptr;
    // Fills the about window before it is shown.
    std::function<void()> FillAboutBox;
    // Shows a window modally (the Qt build); none: About only fills it.
    std::function<void(Form&)> ShowModal;
    // Memory report state (the call counter is Memory1's Tag).
    MemoryReportState Memory;

    // ================= Controls =================
    // Holds the template font of the selectors and windows; shown only as the
    // list of user programs (Tools > Edit Parameters / Remove Program).
    ListBox ListBox1{*this, "ListBox1"};

    Panel Panel6{*this, "Panel6"};
    Button NetButton{*this, "NetButton", &Panel6};
    Image NetRead{*this, "NetRead", &Panel6};
    Image NetSave{*this, "NetSave", &Panel6};
    Image NetEdit{*this, "NetEdit", &Panel6};
    Image NetInfo{*this, "NetInfo", &Panel6};
    ComboBox Relations{*this, "Relations", &Panel6};
    ComboBox Druginet{*this, "Druginet", &Panel6};
    Image NetButton1{*this, "NetButton1", &Panel6};

    Panel Panel5{*this, "Panel5"};
    Button PartButton{*this, "PartButton", &Panel5};
    Image PartRead{*this, "PartRead", &Panel5};
    Image PartSave{*this, "PartSave", &Panel5};
    Image PartEdit{*this, "PartEdit", &Panel5};
    Image PartInfo{*this, "PartInfo", &Panel5};
    ComboBox Clustering{*this, "Clustering", &Panel5};
    ComboBox Drugipart{*this, "Drugipart", &Panel5};
    ComboBox TretjiPart{*this, "TretjiPart", &Panel5};
    CheckBox ParButton1{*this, "ParButton1", &Panel5};
    CheckBox ParButton2{*this, "ParButton2", &Panel5};
    CheckBox ParButton3{*this, "ParButton3", &Panel5};

    Panel Panel3{*this, "Panel3"};
    Button VecButton{*this, "VecButton", &Panel3};
    Image VecRead{*this, "VecRead", &Panel3};
    Image VecSave{*this, "VecSave", &Panel3};
    Image VecEdit{*this, "VecEdit", &Panel3};
    Image VecInfo{*this, "VecInfo", &Panel3};
    ComboBox Vector{*this, "Vector", &Panel3};
    ComboBox Drugivekt{*this, "Drugivekt", &Panel3};
    CheckBox VectButton1{*this, "VectButton1", &Panel3};
    CheckBox VectButton2{*this, "VectButton2", &Panel3};

    Panel Panel7{*this, "Panel7"};
    Button PermButton{*this, "PermButton", &Panel7};
    Image PermRead{*this, "PermRead", &Panel7};
    Image PermSave{*this, "PermSave", &Panel7};
    Image PermEdit{*this, "PermEdit", &Panel7};
    Image PermInfo{*this, "PermInfo", &Panel7};
    ComboBox Permutation{*this, "Permutation", &Panel7};
    ComboBox Drugiperm{*this, "Drugiperm", &Panel7};

    Panel Panel1{*this, "Panel1"};
    Label ClusterLabel{*this, "ClusterLabel", &Panel1};
    Image ClsRead{*this, "ClsRead", &Panel1};
    Image ClsSave{*this, "ClsSave", &Panel1};
    Image ClsEdit{*this, "ClsEdit", &Panel1};
    Image ClsInfo{*this, "ClsInfo", &Panel1};
    ComboBox Cluster{*this, "Cluster", &Panel1};
    CheckBox ClsButton{*this, "ClsButton", &Panel1};

    Panel Panel2{*this, "Panel2"};
    Label HierarchyLabel{*this, "HierarchyLabel", &Panel2};
    Image HieRead{*this, "HieRead", &Panel2};
    Image HieSave{*this, "HieSave", &Panel2};
    Image HieEdit{*this, "HieEdit", &Panel2};
    Image HieInfo{*this, "HieInfo", &Panel2};
    ComboBox Hierarchy{*this, "Hierarchy", &Panel2};

    // The eleven selectors, first selectors first.
    std::array<ComboBox*, 11> Selectors() {
        return {&Relations, &Clustering, &Vector,     &Permutation, &Cluster,  &Hierarchy,
                &Druginet,  &Drugipart,  &TretjiPart, &Drugiperm,   &Drugivekt};
    }
    std::array<Panel*, 6> Panels() {
        return {&Panel6, &Panel5, &Panel3, &Panel7, &Panel1, &Panel2};
    }

    // ================= Main menu =================
    // The items of every menu are declared, a file per menu (mainwindow/menus).
    MenuItem FileMenu{*this, "FileMenu", nullptr, "&File"};
    // The recent-file items Prog1 .. Prog10 of the File menu.
    RecentFileItems RecentFiles() const;
    // Opens the file a recent-file item names by its extension.
    void OpenRecentFile(const MenuItem& item);

    MenuItem NetworkMenu{*this, "NetworkMenu", nullptr, "&Network"};
    MenuItem NetworksMenu{*this, "NetworksMenu", nullptr, "Net&works"};
    MenuItem OperationsMenu{*this, "OperationsMenu", nullptr, "&Operations"};
    MenuItem PartitionMenu{*this, "PartitionMenu", nullptr, "&Partition"};
    MenuItem PartitionsMenu{*this, "PartitionsMenu", nullptr, "Pa&rtitions"};
    MenuItem PermutationMenu{*this, "PermutationMenu", nullptr, "Per&mutation"};
    MenuItem PermutationsMenu{*this, "PermutationsMenu", nullptr, "Permu&tations"};
    MenuItem VertexIDMenu{*this, "VertexIDMenu", nullptr, "Verte&xID"};
    MenuItem ClusterMenu{*this, "ClusterMenu", nullptr, "&Cluster"};
    MenuItem HierarchyMenu{*this, "HierarchyMenu", nullptr, "&Hierarchy"};
    MenuItem VectorMenu{*this, "VectorMenu", nullptr, "&Vector"};
    MenuItem VectorsMenu{*this, "VectorsMenu", nullptr, "V&ectors"};

    MenuItem OptionsMenu{*this, "OptionsMenu", nullptr, "Optio&ns"};

    MenuItem Draw{*this, "Draw", nullptr, "&Draw"};
    MenuItem MacroMenu{*this, "MacroMenu", nullptr, "&Macro"};
    MenuItem Tools1{*this, "Tools1", nullptr, "&Tools"};

    MenuItem InfoMenu{*this, "InfoMenu", nullptr, "&Info"};

    // The items of the menus, made from their declarations (mainwindow/menus),
    // in menu order.
    std::deque<DeclaredMenuItem> DeclaredItems;
    // A menu item by its designer name; std::out_of_range when there is none.
    MenuItem& Item(const std::string& name) const;

    // Holds the menu pictures only; never shown.
    MenuItem ImagesMenu{*this, "ImagesMenu", nullptr, "Images"};
    MenuItem ImgInfo{*this, "ImgInfo", &ImagesMenu, "Info"};
    MenuItem ImgLoad{*this, "ImgLoad", &ImagesMenu, "Load"};
    MenuItem ImgSaveZelena{*this, "ImgSaveZelena", &ImagesMenu, "SaveZelena"};
    MenuItem ImgSaveModra{*this, "ImgSaveModra", &ImagesMenu, "SaveModra"};
    MenuItem ImgSaveSiva{*this, "ImgSaveSiva", &ImagesMenu, "SaveSiva"};
    MenuItem ImgEdit{*this, "ImgEdit", &ImagesMenu, "Edit"};
    MenuItem ImgLabel{*this, "ImgLabel", &ImagesMenu, "Label"};
    MenuItem ImgDispose{*this, "ImgDispose", &ImagesMenu, "Dispose"};
    MenuItem ImgMatrix{*this, "ImgMatrix", &ImagesMenu, "Matrix"};
    MenuItem ImgHierarchy{*this, "ImgHierarchy", &ImagesMenu, "Hierarchy"};
    MenuItem ImgDraw{*this, "ImgDraw", &ImagesMenu, "Draw"};
    MenuItem ImgAbout{*this, "ImgAbout", &ImagesMenu, "About"};

private:
    void BuildControls();
    void BindEvents();
    // The Macro menu's clicks, and its items enabled as far as connected.
    void ApplyEditionSwitches();
    // Choosing in a first selector by its title, with the fallbacks.
    template <class T> void ChooseByTitle(ComboBox& selector, T* head, T*& current, bool allowA);
    template <class T> void DropDownRefill(ComboBox& selector, T* head);
    void ToggleSecondSelector(Panel& panel, ComboBox& selector);
    void ReportMemoryStatus();

    std::unique_ptr<Session> ownSession_;
    std::unique_ptr<ScriptedDialogs> ownDialogs_;
    Session* s_;
    Dialogs* dialogs_;
};

} // namespace vanzo
