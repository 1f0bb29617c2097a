/*
 * Keeps the object selectors and the session's current objects in step. RefreshObjectLists
 * remembers the current objects, refills the lists, which moves the current ones, then puts the
 * remembered ones back and shows their titles. ShowMadeObjects refills only the first selectors
 * and sends the fills' results to local variables, so the session's choices do not move. Both work
 * on pointers to selectors, of which some may be missing; SelectorWindow supplies a full set.
 */
#include "macro/object_selectors.h"

#include "core/frame/session.h"
#include "core/report/object_combos.h"

namespace vanzo {

// The result is nullptr both for a missing selector and for a value outside the enumeration, so
// callers must test it.
ComboBox* ObjectSelectors::First(MacroKind kind) const {
    switch (kind) {
    case MacroKind::Network:
        return Relations;
    case MacroKind::Partition:
        return Clustering;
    case MacroKind::Permutation:
        return Permutation;
    case MacroKind::Cluster:
        return Cluster;
    case MacroKind::Hierarchy:
        return Hierarchy;
    case MacroKind::Vector:
        return Vector;
    }
    return nullptr;
}

SelectorWindow::SelectorWindow() : Form("SelectorWindow") {
    // Hiding them has an effect beyond display: RefreshObjectLists blanks second and third
    // selectors that are not visible.
    for (ComboBox* c : {&Druginet, &Drugipart, &TretjiPart, &Drugiperm, &Drugivekt})
        c->Visible = false;
}

ObjectSelectors SelectorWindow::Selectors() {
    // The pointers are matched to the fields by position, so this order must follow the
    // declaration of ObjectSelectors. They point into this window and are valid only while it
    // exists.
    return {&Relations, &Clustering, &Permutation, &Cluster,   &Hierarchy, &Vector,
            &Druginet,  &Drugipart,  &TretjiPart,  &Drugiperm, &Drugivekt};
}

namespace {

// Shows the object's title in the selector (and selects it) when both exist.
template <class T> void ShowTitle(ComboBox* selector, T* object) {
    if (selector == nullptr)
        return;
    if (object == nullptr) {
        selector->Text.clear();
        selector->ItemIndex = -1;
    } else {
        // The text is set even when no item equals it; the index then keeps its value. With equal
        // titles the first item is selected.
        selector->Text = object->vsebina;
        for (std::size_t i = 0; i < selector->Items.size(); ++i)
            if (selector->Items[i] == object->vsebina) {
                selector->ItemIndex = static_cast<int>(i);
                break;
            }
    }
    selector->Owner().Changed();
}

// Puts back a remembered current object when it is still in the list.
template <class T> void Restore(T* head, T*& current, T* remembered) {
    // Only addresses are compared, so a remembered object that has left the list is never read. In
    // that case, or when nothing was remembered, the current object stays as the fill left it.
    for (T* o = head; o != nullptr; o = o->nasl)
        if (o == remembered) {
            current = remembered;
            return;
        }
}

// The first selector of each kind shows its current object.
void ShowCurrentTitles(const Session& s, const ObjectSelectors& sel) {
    ShowTitle(sel.Relations, s.CurrentNetwork);
    ShowTitle(sel.Clustering, s.CurrentPartition);
    ShowTitle(sel.Permutation, s.CurrentPermutation);
    ShowTitle(sel.Cluster, s.CurrentCluster);
    ShowTitle(sel.Hierarchy, s.CurrentHierarchy);
    ShowTitle(sel.Vector, s.CurrentVector);
}

} // namespace

void RefreshObjectLists(Session& s, const ObjectSelectors& sel) {
    // These must be saved before the fills, which receive the session's current pointers by
    // reference and overwrite them.
    net1* network = s.CurrentNetwork;
    clu1* partition = s.CurrentPartition;
    clu1* permutation = s.CurrentPermutation;
    vec* vector = s.CurrentVector;
    skupina* cluster = s.CurrentCluster;
    hier* hierarchy = s.CurrentHierarchy;

    // The second network and second permutation have no place in the session here, so the fills
    // write to locals that are then dropped.
    net1* secondNetwork = nullptr;
    clu1* secondPermutation = nullptr;
    if (sel.Druginet != nullptr)
        FillNetworkCombo(s, secondNetwork, *sel.Druginet);
    if (sel.Drugipart != nullptr)
        FillPartitionCombo(s, s.SecondPartition, *sel.Drugipart, true);
    if (sel.TretjiPart != nullptr)
        FillPartitionCombo(s, s.ThirdPartition, *sel.TretjiPart, true);
    if (sel.Drugiperm != nullptr)
        FillPartitionCombo(s, secondPermutation, *sel.Drugiperm, false);
    if (sel.Drugivekt != nullptr)
        FillVectorCombo(s, s.SecondVector, *sel.Drugivekt);

    // The fill operations leave the last object current, as a kind without
    // a current object keeps it.
    auto fillFirst = [&](auto* head, auto*& current, ComboBox* selector, auto fill) {
        // Without a selector there is nothing to fill, so the list is walked to its tail to get
        // the same outcome: the last object becomes current, or nullptr for an empty list.
        if (selector != nullptr) {
            fill(*selector);
        } else {
            current = nullptr;
            for (auto* o = head; o != nullptr; o = o->nasl)
                current = o;
        }
    };
    fillFirst(s.NetworkList, s.CurrentNetwork, sel.Relations,
              [&](ComboBox& c) { FillNetworkCombo(s, s.CurrentNetwork, c); });
    fillFirst(s.PartitionList, s.CurrentPartition, sel.Clustering,
              [&](ComboBox& c) { FillPartitionCombo(s, s.CurrentPartition, c, true); });
    fillFirst(s.PermutationList, s.CurrentPermutation, sel.Permutation,
              [&](ComboBox& c) { FillPartitionCombo(s, s.CurrentPermutation, c, false); });
    fillFirst(s.ClusterList, s.CurrentCluster, sel.Cluster,
              [&](ComboBox& c) { FillClusterCombo(s, s.CurrentCluster, c); });
    fillFirst(s.HierarchyList, s.CurrentHierarchy, sel.Hierarchy,
              [&](ComboBox& c) { FillHierarchyCombo(s, s.CurrentHierarchy, c); });
    fillFirst(s.VectorList, s.CurrentVector, sel.Vector,
              [&](ComboBox& c) { FillVectorCombo(s, s.CurrentVector, c); });

    // Restoring has to wait until the fills are done and must come before the titles are shown, or
    // the selectors would show the last objects instead of the remembered ones.
    Restore(s.NetworkList, s.CurrentNetwork, network);
    Restore(s.PartitionList, s.CurrentPartition, partition);
    Restore(s.PermutationList, s.CurrentPermutation, permutation);
    Restore(s.ClusterList, s.CurrentCluster, cluster);
    Restore(s.HierarchyList, s.CurrentHierarchy, hierarchy);
    Restore(s.VectorList, s.CurrentVector, vector);
    ShowCurrentTitles(s, sel);
    // With no second vector, the selector keeps what the fill left in it. The two partition
    // selectors below have no such test, so a missing partition blanks them.
    if (s.SecondVector != nullptr)
        ShowTitle(sel.Drugivekt, s.SecondVector);
    ShowTitle(sel.Drugipart, s.SecondPartition);
    ShowTitle(sel.TretjiPart, s.ThirdPartition);

    // This comes last because the fills and titles above may have put text into hidden selectors
    // too.
    for (ComboBox* c : {sel.Druginet, sel.Drugipart, sel.TretjiPart, sel.Drugiperm, sel.Drugivekt})
        if (c != nullptr && !c->Visible) {
            c->ItemIndex = -1;
            c->Text.clear();
            c->Owner().Changed();
        }
}

void ShowMadeObjects(Session& s, const ObjectSelectors& sel) {
    // The fills name their last object in a scratch place.
    net1* network = nullptr;
    // Partitions and permutations share the type clu1, so the flag passed to FillPartitionCombo
    // tells them apart: true for partitions, false for permutations.
    clu1* partition = nullptr;
    clu1* permutation = nullptr;
    skupina* cluster = nullptr;
    hier* hierarchy = nullptr;
    vec* vector = nullptr;
    if (sel.Relations != nullptr)
        FillNetworkCombo(s, network, *sel.Relations);
    if (sel.Clustering != nullptr)
        FillPartitionCombo(s, partition, *sel.Clustering, true);
    if (sel.Permutation != nullptr)
        FillPartitionCombo(s, permutation, *sel.Permutation, false);
    if (sel.Cluster != nullptr)
        FillClusterCombo(s, cluster, *sel.Cluster);
    if (sel.Hierarchy != nullptr)
        FillHierarchyCombo(s, hierarchy, *sel.Hierarchy);
    if (sel.Vector != nullptr)
        FillVectorCombo(s, vector, *sel.Vector);
    // The titles are read from the session, not from the locals above, so each selector returns to
    // the object that was current before the refill.
    ShowCurrentTitles(s, sel);
}

} // namespace vanzo
