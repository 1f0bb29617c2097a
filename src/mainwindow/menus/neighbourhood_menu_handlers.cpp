// k-Neighbours of Network > Create Partition and of Operations > Network +
// Cluster.
#include "mainwindow/menus/neighbourhood_menu_handlers.h"

#include "analysis/neighbourhoods.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"

namespace vanzo {

namespace {

// fromCluster false: the vertex dialog, whose last vertex lives in the Tag
// of kNeighbours1; true: every member of the current cluster.
void KNeighboursCommand(TForm1& f, int direction, bool fromCluster) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    // The two forms take different paths. The vertex form gets its vertex from a dialog and gives
    // partitions; the cluster form asks for the kind of result and the distance itself.
    if (!fromCluster) {
        // Set before the dialog opens, so the command already finds this item's direction in the
        // session.
        s.DirectionMode = static_cast<std::uint8_t>(direction);
        MenuItem& item = f.Item("kNeighbours1");
        // The command changes this copy. The Tag is written back after a successful run, so a
        // cancelled dialog leaves the last vertex as it was.
        vint proposed = item.Tag;
        if (KNeighboursOfVertexCommand(s, proposed)) {
            item.Tag = static_cast<int>(proposed);
            FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
        }
        return;
    }
    if (s.CurrentCluster == nullptr || s.CurrentCluster->dimen == 0)
        return;
    s.DirectionMode = static_cast<std::uint8_t>(direction);
    const bool asVectors = AskYesNo(s, "Store results as Vectors not as Partitions?");
    vint distance = 0;
    // Cancelling here computes nothing, but DirectionMode has already been changed.
    if (!InputInteger(s, "Maximal distance from vertices", " Distance (0 - No limit):", distance))
        return;
    // The 0 in place of a vertex number selects the cluster form.
    KNeighbours(s, 0, distance, asVectors);
    if (asVectors)
        FillVectorCombo(s, s.CurrentVector, f.Vector);
    else
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
}

// Tests the same conditions as KNeighboursCommand, but with a message; the tests there end without
// one.
void KNeighboursFromClusterItem(TForm1& f, int direction) {
    Session& s = f.S();
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentCluster != nullptr &&
                          s.CurrentCluster->dimen > 0,
                      "Network and nonempty Cluster needed."))
        return;
    KNeighboursCommand(f, direction, true);
}

} // namespace

void Input2Click(TForm1& f, MenuItem&) {
    KNeighboursCommand(f, 0, false);
}
void Output3Click(TForm1& f, MenuItem&) {
    KNeighboursCommand(f, 1, false);
}
void All3Click(TForm1& f, MenuItem&) {
    KNeighboursCommand(f, 2, false);
}

void Input29Click(TForm1& f, MenuItem&) {
    KNeighboursFromClusterItem(f, 0);
}
void Output31Click(TForm1& f, MenuItem&) {
    KNeighboursFromClusterItem(f, 1);
}
void All35Click(TForm1& f, MenuItem&) {
    KNeighboursFromClusterItem(f, 2);
}

} // namespace vanzo
