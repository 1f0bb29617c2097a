// The handlers of the Vector menu that have no definition yet: the constant
// vector, the i-th cell, the partitions by intervals and the info. Each takes
// what the main window gives it: the session, its two vector selectors and
// the menu items that keep the commands' parameters; the main window's
// click handlers of the same names call them.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/menu_item.h"

namespace vanzo {

struct Session;

struct VectorMenuContext {
    Session& s;
    ComboBox& Vector; // the first vector
    // Vector > Create Constant Vector: Tag the last dimension (100), Hint
    // the last constant ("1").
    MenuItem& CreateNullVector1;
    // Vector > Create Scalar > Select i-th Cell from Vector: Tag the last cell (1).
    MenuItem& Selectithvalue1;
    // The first partition: partitions made from the vector are added here.
    ComboBox& Clustering;
};

// Vector > Create Constant Vector.
void CreateNullVector1Click(VectorMenuContext& c);
// Vector > Create Scalar > Min, Max, Number, Sum, Arithmetic mean, Median,
// Standard deviation, Select i-th Cell from Vector.
void Selectithvalue1Click(VectorMenuContext& c);
// Vector > Make Partition > by Intervals > Selected Thresholds, First
// Threshold and Step.
void SelectedThresholds2Click(VectorMenuContext& c);
void FirstThresholdandStep1Click(VectorMenuContext& c);
// Vector > Info (F9).
void Vector3Click(VectorMenuContext& c);

} // namespace vanzo
