// The Networks menu: unions, intersections and differences of the first
// and the second network, and the extended network.
#include "mainwindow/menus/two_networks_menu_handlers.h"

#include "core/frame/session.h"
#include "core/model/objects.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "transform/two_networks.h"

namespace vanzo {

namespace {

// Searches the permutation list for the name shown in the second permutation box. When two share a
// name the first one in the list is taken; nullptr results when the box is hidden, no name matches
// or the edition is not the large one.
clu1* SecondVertexIds(TForm1& f) {
    if (!LargeEdition || !f.Drugiperm.Visible)
        return nullptr;
    for (clu1* p = f.S().PermutationList; p != nullptr; p = p->nasl)
        if (p->vsebina == f.Drugiperm.Text)
            return p;
    return nullptr;
}

// Both boxes are refreshed from the session after the command, so a command that returns false
// leaves them as they were.
void Run(TForm1& f, int operation, int combine) {
    Session& s = f.S();
    net1* second = FindSecondNetwork(s, f.Druginet.Visible, f.Druginet.Text);
    const clu1* idsBefore = s.CurrentPermutation;
    if (!TwoNetworksCommand(s, operation, second, combine, SecondVertexIds(f)))
        return;
    ShowNewObject(f.Relations, s.CurrentNetwork->vsebina);
    // The old pointer is only compared. The null test covers a command that leaves no current
    // permutation, which has no name to show.
    if (s.CurrentPermutation != idsBefore && s.CurrentPermutation != nullptr)
        ShowNewObject(f.Permutation, s.CurrentPermutation->vsebina);
}

template <int Operation, int Combine> void On(TForm1& f, MenuItem&) {
    Run(f, Operation, Combine);
}

} // namespace

void Fuse1Click(TForm1& f, MenuItem& item) {
    On<UnionOfLines, 0>(f, item);
}
void Add1Click(TForm1& f, MenuItem& item) {
    On<UnionOfTheVertices, 0>(f, item);
}
// The clicked item's Tag becomes the combine argument, so items that differ only in Tag can share
// this handler.
void CrossIntersectionClick(TForm1& f, MenuItem& item) {
    Run(f, CrossIntersection, item.Tag);
}
void RelationIntersectionClick(TForm1& f, MenuItem& item) {
    Run(f, RelationIntersection, item.Tag);
}
void CrossDifference1Click(TForm1& f, MenuItem& item) {
    On<CrossDifference, 0>(f, item);
}
void Difference1Click(TForm1& f, MenuItem& item) {
    On<RelationDifference, 0>(f, item);
}
// The partition is remembered before Run, which itself refreshes only the network and permutation
// boxes.
void NetworkShrink1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    const clu1* partitionBefore = s.CurrentPartition;
    Run(f, ExtendedNetwork, 0);
    if (s.CurrentPartition != nullptr && s.CurrentPartition != partitionBefore)
        ShowNewObject(f.Clustering, s.CurrentPartition->vsebina);
}

} // namespace vanzo
