// The circular layouts of the Draw window beside the plain one of
// layout_transforms.h: random order, the order of a permutation, and one
// circle per cluster of a partition (around the cluster's centre, or all
// around the middle). Each sets z := 0.5 and writes its log line.
#pragma once

namespace vanzo {

class LayoutWindow;

// False (nothing done) without a laid-out current network, or without a
// current permutation / partition of its size.
bool RandomCircularLayout(LayoutWindow& w);
bool CircularLayoutByPermutation(LayoutWindow& w);
bool CircularLayoutByPartition(LayoutWindow& w);
bool ConcentricLayoutByPartition(LayoutWindow& w);

} // namespace vanzo
