// Operations > Network + Partition, Network + VertexID and Network +
// Hierarchy > Shrink Network.
#include "mainwindow/menus/shrink_menu_handlers.h"

#include "core/base/edition.h"
#include "core/frame/remembered_values.h"
#include "core/frame/session.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/shrink.h"

namespace vanzo {

namespace {

// The minimum size and the kept cluster the Shrink Network items propose.
struct Remembered {
    // Wider than the remembered values, which Keep casts back to int.
    std::int64_t minimum, kept;
};

// Gives the command a working copy; nothing reaches the window's remembered values until Keep
// writes it back.
Remembered Read(TForm1& f) {
    const RememberedValues& r = f.Remembered;
    return {r.ShrinkMinimum, r.ShrinkKept};
}

void Keep(TForm1& f, const Remembered& r) {
    RememberedValues& kept = f.Remembered;
    kept.ShrinkMinimum = static_cast<int>(r.minimum);
    kept.ShrinkKept = static_cast<int>(r.kept);
}

// Adds the permutation to the list only if the shrink left a different one current, judged by
// pointer.
void ShowVertexIds(TForm1& f, const clu1* before) {
    Session& s = f.S();
    if (LargeEdition && s.CurrentPermutation != nullptr && s.CurrentPermutation != before)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

} // namespace

void Partition1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    // The partition must have one entry for each vertex, so both dimensions have to be equal.
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
                          s.CurrentPartition->dimen == s.CurrentNetwork->dimen,
                      "Cannot Shrink."))
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    Remembered r = Read(f);
    // Connection type 0 shrinks by a minimum number of lines and uses both values. The other types
    // take only the kept cluster, so the minimum goes back unchanged.
    const bool ok = s.Options.ConnectionType == 0
                        ? ShrinkByMinLinesCommand(s, s.CurrentNetwork, true, r.minimum, r.kept)
                        : ShrinkByConnectionTypeCommand(s, s.CurrentNetwork, true, r.kept);
    // Runs before the result is tested, so the values are remembered even when the shrink did not
    // go through.
    Keep(f, r);
    if (!ok)
        return;
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    // This shrink also leaves a partition to show, unlike the two commands below.
    ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
    ShowVertexIds(f, idsBefore);
}

void ShrinkvidClick(TForm1& f, MenuItem&) {
    Session& s = f.S();
    if (!Precondition(s,
                      s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
                          s.CurrentPermutation->dimen == s.CurrentNetwork->dimen,
                      "Cannot Shrink."))
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    // The VertexID stands as the partition for the call.
    clu1* partition = s.CurrentPartition;
    // The permutation takes the partition's place only until the call returns.
    s.CurrentPartition = s.CurrentPermutation;
    const bool ok = ShrinkByVertexIdCommand(s, s.CurrentNetwork, false);
    // Put back before the result is tested, so that failure and success alike leave the user's own
    // partition current. Returning earlier would leave the permutation standing as the partition.
    s.CurrentPartition = partition;
    if (!ok)
        return;
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    // No partition is shown, since the current one is the same as before the command.
    ShowVertexIds(f, idsBefore);
}

void Hierarchy2Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    // Ends without a message, unlike the other two commands; an empty network is turned away here
    // too.
    if (s.CurrentHierarchy == nullptr || s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen < 1)
        return;
    const clu1* idsBefore = s.CurrentPermutation;
    Remembered r = Read(f);
    // Only the minimum is passed on; the kept cluster is read and written back as it was.
    const bool ok = ShrinkByHierarchyCommand(s, s.CurrentNetwork, r.minimum);
    Keep(f, r);
    if (!ok)
        return;
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    ShowVertexIds(f, idsBefore);
}

} // namespace vanzo
