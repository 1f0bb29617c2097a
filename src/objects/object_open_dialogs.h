// The open dialogs of File > Partition, Permutation (VertexID), Cluster,
// Hierarchy and Vector > Read: the chosen file is read into its list and the
// new object shown in the main window's selector.
#pragma once

#include "platform/ui/controls.h"

namespace vanzo {

struct Session;

// Each shows the open dialog with its kind's filter in Net_Dir; a chosen
// file is read (its folder becomes Net_Dir, also when reading fails) and on
// success the new title is added to the selector and shown. True when a
// file was read.
bool OpenPartitionFileDialog(Session& s, ComboBox& selector);
bool OpenPermutationFileDialog(Session& s, ComboBox& selector);
bool OpenClusterFile(Session& s, ComboBox& selector);
bool OpenHierarchyFile(Session& s, ComboBox& selector);
// Several vectors read from one file refill the selector, which makes the
// last of them current.
bool OpenVectorFile(Session& s, ComboBox& selector);

} // namespace vanzo
