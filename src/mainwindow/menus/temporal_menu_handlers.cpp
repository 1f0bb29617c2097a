// Network > Temporal Network > Generate in Time.
#include "mainwindow/menus/temporal_menu_handlers.h"

#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/model/objects.h"
#include "core/report/object_combos.h"
#include "mainwindow/main_window.h"
#include "temporal/networks_in_time.h"
#include "temporal/time_records.h"

namespace vanzo {

namespace {

void GenerateInTimeCommand(TForm1& f, bool onlyDifferent, bool interval) {
    Session& s = f.S();
    // Must come first, as the current network is read right after it without a null test.
    if (!CheckTimeRecords(s))
        return;
    const vint n = s.CurrentNetwork->dimen;
    // A partition or vector of another size is left out without a word.
    const bool withPartition = s.CurrentPartition != nullptr && s.CurrentPartition->dimen == n;
    // With 50 vertices, a vector of 40 values is left out and the networks are still generated.
    const bool withVector = s.CurrentVector != nullptr && s.CurrentVector->dimen == n;
    if (!GenerateNetworksInTimeDialog(s, withPartition, withVector, onlyDifferent, interval))
        return;
    // The lists are filled anew instead of gaining one entry, since a run can produce several
    // networks. The partition and vector lists are refilled only if those objects took part.
    FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
    if (withPartition)
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    if (withVector)
        FillVectorCombo(s, s.CurrentVector, f.Vector);
}

} // namespace

// The three items differ only in the two flags: neither set here, onlyDifferent for the second and
// interval for the third. No item sets both.
void All17Click(TForm1& f, MenuItem&) {
    GenerateInTimeCommand(f, false, false);
}

void OnlyDifferent1Click(TForm1& f, MenuItem&) {
    GenerateInTimeCommand(f, true, false);
}

void Interval1Click(TForm1& f, MenuItem&) {
    GenerateInTimeCommand(f, false, true);
}

} // namespace vanzo
