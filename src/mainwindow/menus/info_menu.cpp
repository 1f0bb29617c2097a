// The Info menu: showing, restoring and closing the child windows, the
// memory report and the about window.
#include "mainwindow/main_window.h"
#include "mainwindow/menus/main_menus.h"
#include "mainwindow/menus/main_window_handler.h"

namespace vanzo {

namespace {

// Restore Up and Close of a single window, by its place in the cascade
// order: network 5, partition 4, vector 3, permutation 2, cluster 1,
// hierarchy 0, Draw 7.
template <int place> void RestoreChild(TForm1& f, MenuItem&) {
    // The place is a template argument rather than a parameter, so each instance has the plain
    // handler signature and its address fits in a table row: RestoreChild<5> acts on
    // ChildWindows[5], the network window.
    f.RestoreUp(f.ChildWindows[place]);
}

// Takes the same places as RestoreChild, so the two rows under one window must use the same
// number.
template <int place> void CloseChild(TForm1& f, MenuItem&) {
    f.CloseChild(f.ChildWindows[place]);
}

// The first number of a row is its depth, and a row belongs to the nearest row above with a
// smaller depth, so the order matters: "Show2" at 3 falls under "NetworkWindow1" at 2. Rows that
// only open a submenu run nothing. The report and blockmodeling windows go through TForm1's own
// methods instead of a place in ChildWindows.
constexpr MenuRow InfoMenuTable[] = {
    Item(1, "ChildWindows1", "&Child Windows"),
    Item(2, "ReportWindow1", "&Report Window"),
    Item(3, "Show1", "&Show").Runs(&MainWindowHandler<&TForm1::Show1Click>),
    Item(3, "Hide1", "&Hide").Runs(&MainWindowHandler<&TForm1::Hide1Click>),
    Item(2, "NetworkWindow1", "&Network Window"),
    Item(3, "Show2", "&Restore Up").Runs(&RestoreChild<5>),
    Item(3, "Network6", "&Close").Runs(&CloseChild<5>),
    Item(2, "PartitionWindow1", "&Partition Window"),
    Item(3, "Show3", "&Restore Up").Runs(&RestoreChild<4>),
    Item(3, "Partition8", "&Close").Runs(&CloseChild<4>),
    Item(2, "VectorWindow1", "&Vector Window"),
    Item(3, "Show4", "&Restore Up").Runs(&RestoreChild<3>),
    Item(3, "Vector7", "&Close").Runs(&CloseChild<3>),
    Item(2, "PermutationWindow1", "Per&mutation Window"),
    Item(3, "Show5", "&Restore Up").Runs(&RestoreChild<2>),
    Item(3, "Permutation6", "&Close").Runs(&CloseChild<2>),
    Item(2, "ClusterWindow1", "C&luster Window"),
    Item(3, "Show6", "&Restore Up").Runs(&RestoreChild<1>),
    Item(3, "Cluster7", "&Close").Runs(&CloseChild<1>),
    Item(2, "HierarchyWindow1", "&Hierarchy Window"),
    Item(3, "Show7", "&Restore Up").Runs(&RestoreChild<0>),
    Item(3, "Hierarchy7", "&Close").Runs(&CloseChild<0>),
    Item(2, "DrawWindow1", "&Draw Window"),
    Item(3, "Show8", "&Restore Up").Runs(&RestoreChild<7>),
    Item(3, "HideDraw1", "&Close").Runs(&CloseChild<7>),
    Item(2, "BlockmodelingWindow1", "&Blockmodeling Window"),
    Item(3, "RestoreUp1", "&Restore Up").Runs(&MainWindowHandler<&TForm1::RestoreUp1Click>),
    Item(3, "Close1", "&Close").Runs(&MainWindowHandler<&TForm1::Close1Click>),
    Separator(2, "ChildSep1"),
    Item(2, "MoveallChildWindowstoUpperLeftCorner1",
         "&Move all Child Windows to the Upper-Left Corner")
        .Runs(&MainWindowHandler<&TForm1::MoveallChildWindowstoUpperLeftCorner1Click>),
    Item(1, "Memory1", "&Memory").Runs(&MainWindowHandler<&TForm1::Memory1Click>).Key("F11"),
    Item(1, "About1", "&About").Runs(&MainWindowHandler<&TForm1::About1Click>),
};

} // namespace

// Hands out the whole table, submenu rows and separator included.
std::span<const MenuRow> InfoMenuRows() {
    // A view of static data, valid for the whole run.
    return InfoMenuTable;
}

} // namespace vanzo
