// Refilling an object selector of the main window from its object list: the
// titles in list order, the last one shown and made current.
#pragma once

#include "core/model/network.h"
#include "core/model/objects.h"
#include "platform/ui/controls.h"

namespace vanzo {

struct Session;

void FillNetworkCombo(Session& s, net1*& current, ComboBox& selector);
// Over PartitionList (isPartition) or PermutationList.
void FillPartitionCombo(Session& s, clu1*& current, ComboBox& selector, bool isPartition);
void FillClusterCombo(Session& s, skupina*& current, ComboBox& selector);
void FillHierarchyCombo(Session& s, hier*& current, ComboBox& selector);
void FillVectorCombo(Session& s, vec*& current, ComboBox& selector);

// After a command that made a network (isNew: its title is appended) or
// changed a title (the selector is refilled, keeping its selection and the
// network); the selector then shows the network's title.
void RefreshNetworkCombo(Session& s, net1*& network, ComboBox& selector, bool isNew);

} // namespace vanzo
