// The File menu: reading, saving, viewing, renaming and disposing the objects
// of each kind, project and settings files, the recently used files and Exit.
// The reading and saving commands are connected at start-up
// (TForm1::Commands); their items wait disabled until they are.
#include "analysis/dendrogram_export.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/clustering_menu_handlers.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/main_window_handler.h"
#include "mainwindow/menus/vector_menu_command.h"
#include "objects/object_name_commands.h"

namespace vanzo {

namespace {

using K = ObjectKind;

// The object kind is a template argument, so each instance is a plain function with the signature
// a menu row takes and no kind has to be looked up from the clicked item. An unconnected command
// makes the click do nothing.
template <K k> void ReadObject(TForm1& f, MenuItem&) {
    if (f.Commands[k].Read)
        f.Commands[k].Read();
}

// Tests the command itself in addition to the row's condition, so running it before the start-up
// connection has no effect.
template <K k> void SaveObject(TForm1& f, MenuItem&) {
    if (f.Commands[k].Save)
        f.Commands[k].Save();
}

// Leaves the work to the form, which receives the kind. Unlike reading and saving there is no test
// here; the row's CanEdit condition is what holds the item back.
template <K k> void ViewEditObject(TForm1& f, MenuItem&) {
    f.ViewEditObject(k);
}

// Hands the kind to the form without a test of its own, and relies on CanDispose in the row.
template <K k> void DisposeObject(TForm1& f, MenuItem&) {
    f.DisposeObject(k);
}

// Tells whether a command is connected, not whether there is anything to read. The kind must be
// the same as in the row's ReadObject, or the item would be enabled by another kind's command.
template <K k> bool CanRead(const TForm1& f) {
    return bool(f.Commands[k].Read);
}

// Looks at the connection alone: an item can be enabled while its list holds no object to save.
template <K k> bool CanSave(const TForm1& f) {
    return bool(f.Commands[k].Save);
}

// Tests the Edit command, though the click goes through the form's ViewEditObject.
template <K k> bool CanEdit(const TForm1& f) {
    return bool(f.Commands[k].Edit);
}

// Tests the AskDispose command, so the item stays disabled until that question can be put to the
// user.
template <K k> bool CanDispose(const TForm1& f) {
    return bool(f.Commands[k].AskDispose);
}

// The label of the current object of a kind.
// A command of the window's own that is connected at start-up.
template <std::function<void()> MainWindowCommands::*command> void Run(TForm1& f, MenuItem&) {
    // The template argument is a pointer to a member, so Run<&MainWindowCommands::LoadIni> calls
    // f.Commands.LoadIni. The test matters because calling an empty std::function throws, and the
    // parentheses are needed because a call binds tighter than the member access.
    if (f.Commands.*command)
        (f.Commands.*command)();
}

// The rows name the same member here as in Run, which keeps the enabled state in step with what
// the click does. The explicit bool is required, as std::function does not convert to bool
// implicitly in a return.
template <std::function<void()> MainWindowCommands::*command> bool Connected(const TForm1& f) {
    return bool(f.Commands.*command);
}

// One handler serves all ten recent-file rows; the clicked item is passed on so that the form can
// tell which one was chosen.
void OpenRecentFile(TForm1& f, MenuItem& item) {
    f.OpenRecentFile(item);
}

// A recent-file item: hidden until the list holds a file for it.
constexpr MenuRow Recent(std::string_view name, std::string_view caption) {
    // Fixes the level, the handler and the visibility, so the ten rows differ in name and caption
    // alone.
    return Item(1, name, caption).Runs(&OpenRecentFile).Shown(HideAlways);
}

// Change Label of each kind.
constexpr MenuCommand RenameNetwork = AsksAll(RenameNetworkCommand);
constexpr MenuCommand RenamePartition = AsksAll(RenamePartitionCommand);
// Used by two rows, Change Label under VertexID and under Permutation, since both submenus work on
// the permutation list.
constexpr MenuCommand RenamePermutation = AsksAll(RenamePermutationCommand);
constexpr MenuCommand RenameCluster = AsksAll(RenameClusterCommand);
constexpr MenuCommand RenameHierarchy = AsksAll(RenameHierarchyCommand);
constexpr MenuCommand RenameVector = AsksAll(RenameVectorCommand);

// A flat list in which the first argument is the depth, so the order of the rows builds the tree:
// EPS2 at level 3 belongs to ExportasDendrogramto1 at level 2, which belongs to Hierarchy1 at
// level 1. Moving a row can put it under another submenu. VertexID2 and Permutation1 offer the
// same commands for K::Permutation; one is hidden in the standard edition and the other in the
// large ones. In a new row the kind has to agree between Runs and When.
constexpr MenuRow FileMenuTable[] = {
    Item(1, "Network1", "&Network"),
    Item(2, "Read1", "&Read").Runs(&ReadObject<K::Network>).When(&CanRead<K::Network>),
    Item(2, "ReadTimeEvents1", "Read Time Events")
        .Shown(HideInLarge)
        .Runs(&Run<&MainWindowCommands::ReadTimeEvents>)
        .When(&Connected<&MainWindowCommands::ReadTimeEvents>),
    Item(2, "Save1", "&Save").Runs(&SaveObject<K::Network>).When(&CanSave<K::Network>),
    Item(2, "SaveasTimeEvents1", "Save as Time Events")
        .Shown(HideInLarge)
        .Runs(&Run<&MainWindowCommands::SaveTimeEvents>)
        .When(&Connected<&MainWindowCommands::SaveTimeEvents>),
    Separator(2, "NetSep1").Shown(HideInLarge),
    Item(2, "ExportasMatrixto1", "Export as Matrix to").Shown(HideInLarge),
    Separator(2, "NetSep2").Shown(HideInLarge),
    Item(2, "ViewEdit1", "&View/Edit").Runs(&ViewEditObject<K::Network>).When(&CanEdit<K::Network>),
    Item(2, "ChangeName1", "Change &Label").Runs(RenameNetwork),
    Item(2, "Dispose1", "&Dispose").Runs(&DisposeObject<K::Network>).When(&CanDispose<K::Network>),
    // The VertexIDs of the large editions: the permutation list.
    Item(1, "VertexID2", "&VertexID").Shown(HideInStandard),
    Item(2, "ReadVid1", "&Read").Runs(&ReadObject<K::Permutation>).When(&CanRead<K::Permutation>),
    Item(2, "SaveVid1", "&Save").Runs(&SaveObject<K::Permutation>).When(&CanSave<K::Permutation>),
    Item(2, "WriteDefaultVertexLabelsfoFile1", "Save to NET File as Vertex Labels")
        .Runs(&Run<&MainWindowCommands::SaveVertexIdLabels>)
        .When(&Connected<&MainWindowCommands::SaveVertexIdLabels>),
    Item(2, "ViewEditVid1", "&View/Edit")
        .Runs(&ViewEditObject<K::Permutation>)
        .When(&CanEdit<K::Permutation>),
    Item(2, "ChangeNameVid1", "Change &Label").Runs(RenamePermutation),
    Item(2, "DisposeVid1", "&Dispose")
        .Runs(&DisposeObject<K::Permutation>)
        .When(&CanDispose<K::Permutation>),
    Item(1, "Partition7", "&Partition"),
    Item(2, "Read2", "&Read").Runs(&ReadObject<K::Partition>).When(&CanRead<K::Partition>),
    Item(2, "Save2", "&Save").Runs(&SaveObject<K::Partition>).When(&CanSave<K::Partition>),
    Item(2, "ViewEdit2", "&View/Edit")
        .Runs(&ViewEditObject<K::Partition>)
        .When(&CanEdit<K::Partition>),
    Item(2, "ChangeName2", "Change &Label").Runs(RenamePartition),
    Item(2, "Dispose2", "&Dispose")
        .Runs(&DisposeObject<K::Partition>)
        .When(&CanDispose<K::Partition>),
    Item(1, "Vector1", "V&ector"),
    Item(2, "Read3", "&Read").Runs(&ReadObject<K::Vector>).When(&CanRead<K::Vector>),
    Item(2, "Save3", "&Save").Runs(&SaveObject<K::Vector>).When(&CanSave<K::Vector>),
    Item(2, "ViewEdit3", "&View/Edit").Runs(&ViewEditObject<K::Vector>).When(&CanEdit<K::Vector>),
    Item(2, "ChangeName6", "Change &Label").Runs(RenameVector),
    Item(2, "Dispose3", "&Dispose").Runs(&DisposeObject<K::Vector>).When(&CanDispose<K::Vector>),
    Item(1, "Permutation1", "Per&mutation").Shown(HideInLarge),
    Item(2, "Read4", "&Read").Runs(&ReadObject<K::Permutation>).When(&CanRead<K::Permutation>),
    Item(2, "Save4", "&Save").Runs(&SaveObject<K::Permutation>).When(&CanSave<K::Permutation>),
    Item(2, "ViewEdit4", "&View/Edit")
        .Runs(&ViewEditObject<K::Permutation>)
        .When(&CanEdit<K::Permutation>),
    Item(2, "ChangeName3", "Change &Label").Runs(RenamePermutation),
    Item(2, "Dispose4", "&Dispose")
        .Runs(&DisposeObject<K::Permutation>)
        .When(&CanDispose<K::Permutation>),
    Item(1, "Cluster1", "&Cluster"),
    Item(2, "Read5", "&Read").Runs(&ReadObject<K::Cluster>).When(&CanRead<K::Cluster>),
    Item(2, "Save5", "&Save").Runs(&SaveObject<K::Cluster>).When(&CanSave<K::Cluster>),
    Item(2, "ViewEdit5", "&View/Edit").Runs(&ViewEditObject<K::Cluster>).When(&CanEdit<K::Cluster>),
    Item(2, "ChangeName4", "Change &Label").Runs(RenameCluster),
    Item(2, "Dispose5", "&Dispose").Runs(&DisposeObject<K::Cluster>).When(&CanDispose<K::Cluster>),
    Item(1, "Hierarchy1", "&Hierarchy"),
    Item(2, "Read6", "&Read").Runs(&ReadObject<K::Hierarchy>).When(&CanRead<K::Hierarchy>),
    Item(2, "Save6", "&Save").Runs(&SaveObject<K::Hierarchy>).When(&CanSave<K::Hierarchy>),
    Item(2, "ExportasDendrogramto1", "Export as Dendrogram to").Shown(HideInLarge),
    Item(3, "EPS2", "EPS").Runs(&EPS2Click, DendrogramEpsCode).When(&OptionsConnected),
    Item(3, "SVGPDF1", "SVG + PDF").Runs(&SVGPDF1Click, DendrogramSvgCode).When(&OptionsConnected),
    Item(2, "ViewEdit6", "&View/Edit")
        .Runs(&ViewEditObject<K::Hierarchy>)
        .When(&CanEdit<K::Hierarchy>),
    Item(2, "ChangeName5", "Change &Label").Runs(RenameHierarchy),
    Item(2, "Dispose6", "&Dispose")
        .Runs(&DisposeObject<K::Hierarchy>)
        .When(&CanDispose<K::Hierarchy>),
    Separator(1, "FileSep1"),
    Item(1, "VanzoProjectFile1", "Vanzo &Project File"),
    Item(2, "Read7", "&Read")
        .Runs(&Run<&MainWindowCommands::ReadProject>)
        .When(&Connected<&MainWindowCommands::ReadProject>),
    Item(2, "Save9", "&Save")
        .Runs(&Run<&MainWindowCommands::SaveProject>)
        .When(&Connected<&MainWindowCommands::SaveProject>),
    Item(1, "IniFile1", "&Ini File"),
    Item(2, "Load1", "&Load")
        .Runs(&Run<&MainWindowCommands::LoadIni>)
        .When(&Connected<&MainWindowCommands::LoadIni>),
    Item(2, "Save8", "&Save")
        .Runs(&Run<&MainWindowCommands::SaveIni>)
        .When(&Connected<&MainWindowCommands::SaveIni>),
    Separator(1, "FileSep2"),
    Recent("Prog1", "1 "),
    Recent("Prog2", "2 "),
    Recent("Prog3", "3 "),
    Recent("Prog4", "4 "),
    Recent("Prog5", "5 "),
    Recent("Prog6", "6 "),
    Recent("Prog7", "7 "),
    Recent("Prog8", "8 "),
    Recent("Prog9", "9 "),
    Recent("Prog10", "0 "),
    Separator(1, "FileSep3"),
    Item(1, "Exit1", "E&xit").Runs(&MainWindowHandler<&TForm1::Exit1Click>),
};

} // namespace

// Gives a view of the constexpr table, which has static storage, so the rows can be kept by
// reference for as long as the program runs.
std::span<const MenuRow> FileMenuRows() {
    return FileMenuTable;
}

} // namespace vanzo
