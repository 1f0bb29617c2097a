// Network > Create Partition > Default Labels Partition.
#include "mainwindow/menus/labels_menu_handlers.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/labels.h"

namespace vanzo {

namespace {

// Both a network and its vertex records are needed; without them the command ends silently.
bool HasRecords(const Session& s) {
    return s.CurrentNetwork != nullptr && !s.CurrentNetwork->vd.empty();
}

} // namespace

void Defaultlabelspartition1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!HasRecords(s))
        return;
    // The suggested size comes from the first object present: vector, permutation, partition, then
    // network. With a vector of 30 and a network of 50, 30 is offered, and the user can still
    // change it.
    vint n = s.CurrentVector != nullptr        ? s.CurrentVector->dimen
             : s.CurrentPermutation != nullptr ? s.CurrentPermutation->dimen
             : s.CurrentPartition != nullptr   ? s.CurrentPartition->dimen
                                               : s.CurrentNetwork->dimen;
    if (!InputIntegerInRange(s, "Default Labels Partition", "Dimension of Partition", n, vint{1},
                             Infinity - 2))
        return;
    // The current partition is read only after success, when there is a new one to show.
    if (DefaultLabelsPartition(s, n))
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace vanzo
