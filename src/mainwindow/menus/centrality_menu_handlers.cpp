// The built commands of Network > Create Vector > Centrality: Closeness,
// Betweenness and Proximity Prestige.
#include "analysis/degrees.h"
#include "analysis/distance_centrality.h"
#include "core/frame/input_dialogs.h"
#include "core/model/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_handlers.h"

#include <algorithm>

namespace vanzo {

namespace {

void ClosenessItem(TForm1& f, int direction) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    // The vector is shown only on success, when CurrentVector is taken to be the new one; a false
    // result leaves the selector as it was.
    if (ClosenessCentralityCommand(s, direction))
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
}

void ProximityPrestigeItem(TForm1& f, int direction) {
    Session& s = f.S();
    // A network of fewer than two vertices ends the item silently, before the distance is asked.
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen < 2)
        return;
    // 0 is the proposed answer, and the clamp below turns -5 into 0 as well, so the command
    // receives no negative distance.
    std::int64_t distance = 0;
    if (!InputInteger(s, "Maximal distance", "Distance (0 - No limit):", distance))
        return;
    // A negative distance is no limit, as 0 is (it would not replay).
    distance = std::max<std::int64_t>(distance, 0);
    if (!ProximityPrestigeCommand(s, direction, distance))
        return;
    // The partition goes into its selector as one new entry, while the vector selector is refilled
    // from the session. Both wait for the command's success.
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    FillVectorCombo(s, s.CurrentVector, f.Vector);
}

} // namespace

void Input17Click(TForm1& f, MenuItem&) {
    ClosenessItem(f, InputMode);
}
void Output18Click(TForm1& f, MenuItem&) {
    ClosenessItem(f, OutputMode);
}
void All21Click(TForm1& f, MenuItem&) {
    ClosenessItem(f, AllMode);
}

void Betweenness2Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr)
        return;
    if (BetweennessCentralityCommand(s))
        ShowNewObject(f.Vector, s.CurrentVector->vsebina);
}

void Input19Click(TForm1& f, MenuItem&) {
    ProximityPrestigeItem(f, InputMode);
}
void Output20Click(TForm1& f, MenuItem&) {
    ProximityPrestigeItem(f, OutputMode);
}
void All22Click(TForm1& f, MenuItem&) {
    ProximityPrestigeItem(f, AllMode);
}

} // namespace vanzo
