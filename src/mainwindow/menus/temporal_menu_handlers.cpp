// Network > Temporal Network (Generate in Time, Info) and Operations >
// Network + Partition > Transform > Add Time Intervals determined by
// Partitions.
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
    if (!CheckTimeRecords(s))
        return;
    const vint n = s.CurrentNetwork->dimen;
    // A partition or vector of another size is left out without a word.
    const bool withPartition = s.CurrentPartition != nullptr && s.CurrentPartition->dimen == n;
    const bool withVector = s.CurrentVector != nullptr && s.CurrentVector->dimen == n;
    if (!GenerateNetworksInTimeDialog(s, withPartition, withVector, onlyDifferent, interval))
        return;
    FillNetworkCombo(s, s.CurrentNetwork, f.Relations);
    if (withPartition)
        FillPartitionCombo(s, s.CurrentPartition, f.Clustering, true);
    if (withVector)
        FillVectorCombo(s, s.CurrentVector, f.Vector);
}

} // namespace

void All17Click(TForm1& f, MenuItem&) {
    GenerateInTimeCommand(f, false, false);
}

void OnlyDifferent1Click(TForm1& f, MenuItem&) {
    GenerateInTimeCommand(f, true, false);
}

void Interval1Click(TForm1& f, MenuItem&) {
    GenerateInTimeCommand(f, false, true);
}

void Info7Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr || !CheckTimeRecords(s))
        return;
    InfoTemporalNetwork(s, -1);
}

void TimeintervalsdetermindebyPartitions1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    const clu1* second = FindSecondPartition(s, f.Drugipart.Visible, f.Drugipart.Text);
    if (AddTimeIntervalsFromPartitions(s, second))
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, false);
}

} // namespace vanzo
