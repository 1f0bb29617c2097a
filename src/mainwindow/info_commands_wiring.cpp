#include "mainwindow/info_commands_wiring.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"

namespace vanzo {

void ConnectInfoCommands(TForm1& f) {
    MainWindowCommands& c = f.Commands;
    // The panels' Info buttons run the Info items of the kinds' menus (the
    // main window checks that the object exists and is not empty first).
    c[ObjectKind::Network].Info = [&f] { f.Item("General1").OnClick(); };
    c[ObjectKind::Partition].Info = [&f] { f.Item("Clustering3").OnClick(); };
    c[ObjectKind::Hierarchy].Info = [&f] { f.Item("Hierarchy4").OnClick(); };
    c[ObjectKind::Cluster].Info = [&f] { f.Item("Info8").OnClick(); };
    // The large editions hold VertexIDs in the permutation list.
    c[ObjectKind::Permutation].Info = [&f] { f.Item(LargeEdition ? "Info10" : "Info9").OnClick(); };
    c[ObjectKind::Vector].Info = [&f] { f.Item("Vector3").OnClick(); };
}

} // namespace vanzo
