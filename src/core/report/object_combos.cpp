/*
 * One template walks the nasl links of a list and rebuilds the selector's titles from it; the
 * typed functions only pick the list head. RefreshNetworkCombo either appends one title or goes
 * through the same refill, after which it puts back the index and the network pointer that the
 * refill has moved.
 */
#include "core/report/object_combos.h"

#include "core/frame/session.h"
#include "platform/ui/form.h"

namespace vanzo {

namespace {

template <class T> void FillCombo(T* head, T*& current, ComboBox& selector) {
    current = head;
    selector.Items.clear();
    selector.Text.clear();
    for (T* o = head; o != nullptr; o = o->nasl) {
        selector.Items.push_back(o->vsebina);
        selector.Text = o->vsebina;
        current = o;
    }
    // Three titles select index 2; an empty list gives -1, with current null and the text blank.
    selector.ItemIndex = static_cast<int>(selector.Items.size()) - 1;
    selector.Owner().Changed();
}

} // namespace

void FillNetworkCombo(Session& s, net1*& current, ComboBox& selector) {
    FillCombo(s.NetworkList, current, selector);
}

void FillPartitionCombo(Session& s, clu1*& current, ComboBox& selector, bool isPartition) {
    FillCombo(isPartition ? s.PartitionList : s.PermutationList, current, selector);
}

void FillClusterCombo(Session& s, skupina*& current, ComboBox& selector) {
    FillCombo(s.ClusterList, current, selector);
}

void FillHierarchyCombo(Session& s, hier*& current, ComboBox& selector) {
    FillCombo(s.HierarchyList, current, selector);
}

void FillVectorCombo(Session& s, vec*& current, ComboBox& selector) {
    FillCombo(s.VectorList, current, selector);
}

void RefreshNetworkCombo(Session& s, net1*& network, ComboBox& selector, bool isNew) {
    if (network == nullptr)
        return;
    if (isNew) {
        selector.Items.push_back(network->vsebina);
    } else {
        const int index = selector.ItemIndex;
        // The refill gets network as its current reference and leaves the last object in it, so
        // the pointer is kept here and put back below.
        net1* kept = network;
        FillNetworkCombo(s, network, selector);
        if (index < static_cast<int>(selector.Items.size()))
            selector.ItemIndex = index;
        network = kept;
    }
    selector.Text = network->vsebina;
    selector.Owner().Changed();
}

} // namespace vanzo
