// The handlers of the Vector menu that have no definition yet: the
// partition by selected thresholds. It takes what the main window
// gives it: the session, its vector and partition selectors; the main
// window's click handlers of the same names call them.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/menu_item.h"

namespace vanzo {

struct Session;

struct VectorMenuContext {
    Session& s;
    ComboBox& Vector; // the first vector
    // The first partition: partitions made from the vector are added here.
    ComboBox& Clustering;
};

// Vector > Make Partition > by Intervals > Selected Thresholds.
void SelectedThresholds2Click(VectorMenuContext& c);

} // namespace vanzo
