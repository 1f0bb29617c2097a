/*
 * Picks the command that a reduction or hierarchy item runs, from a checked option or from the
 * user's answers. Both functions return one of the header's constants, or the given item itself
 * when the option is off. The caller thus receives a reference to a ready command and owns
 * nothing.
 */
#include "mainwindow/menus/reduction_menu_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "mainwindow/main_window.h"

namespace vanzo::reduction_items {

const MenuCommand& InClusterPicked(TForm1& f, const MenuCommand& given) {
    if (!f.Remembered.DegreeReductionInClusterOnly)
        return given;
    // The direction doubles as the index, so InClusterItems must stay in the order 0, 1, 2.
    return InClusterItems[static_cast<std::size_t>(given.fixed[0])];
}

const MenuCommand& HierarchyNetworkPicked(TForm1& f, const MenuCommand&) {
    Session& s = f.S();
    if (!AskYesNo(s, "Export also units not only clusters?"))
        return TreeOnly;
    // Without a current network the second question is skipped and the units go out without its
    // labels.
    if (s.CurrentNetwork != nullptr && AskYesNo(s, "Use labels of vertices from network?"))
        return WithLabelledUnits;
    return WithUnits;
}

} // namespace vanzo::reduction_items
