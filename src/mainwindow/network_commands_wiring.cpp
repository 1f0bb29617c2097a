/*
 * Joins the main window and the network window by callbacks in both directions: the main window
 * gets commands that open or dispose of networks, and the editor gets the main window's look and a
 * way to add titles to its network selector.
 */
#include "mainwindow/network_commands_wiring.h"

#include "core/report/selector_append.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/object_file_menu_commands.h"
#include "transform/network_lifecycle.h"
#include "transform/network_view.h"
#include "transform/network_window.h"

namespace vanzo {

// The callbacks hold references to the form, its session and the editor, so all three must outlive
// them.
void ConnectNetworkCommands(TForm1& f, TForm2& editor) {
    Session& s = f.S();
    MainWindowCommands& c = f.Commands;
    c[ObjectKind::Network].Edit = [&s, &editor] { EditNetworkCommand(s, editor); };
    c[ObjectKind::Network].AskDispose = [&s, &f] {
        return RunDisposalItem(f, s.CurrentNetwork, DisposeNetworkItem);
    };
    c.ViewNetwork = [&s, &editor](net1& net) { ViewNetwork(s, editor, net); };
    editor.MainWindowLook = [&f] {
        return EditorLook{f.Relations.Color, f.ListBox1.Color, f.Relations.Font.color,
                          f.ListBox1.Font.style};
    };
    editor.AddNetworkTitle = [&f](const std::string& title) {
        AppendToSelector(f.Relations, title);
        f.Changed();
    };
    // Comes last, so that the items are updated with the new callbacks in place.
    f.UpdateCommandItems();
}

} // namespace vanzo
