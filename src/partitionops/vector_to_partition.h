// Cutting the current vector into a new current partition by thresholds or
// by a first threshold and a step, as commands that title and log it.
#pragma once

#include <string>

namespace vanzo {

struct Session;

// The thresholds are the text (a list of numbers, or "#k" for k intervals
// of equal width from the smallest used value to the largest). Title
// "<k>. From Vector V<vec> [<text>] (<n>)", log
// "C <k> MAKEVECPAR <vec> [<text>] (<n>)", both with the text as given.
void VectorToPartitionByThresholds(Session& s, const std::string& text);
// Clears the remembered dividing-values answer and asks the thresholds for
// the current vector, so that they are always asked afresh. False on Cancel
// or when the vector's values are all equal (said in a message).
bool AskVectorThresholds(Session& s, std::string& text);

// Cluster Trunc((x - first) / step + 1). Log
// "C <k> MAKEVECPARSTEP <vec> [<first>, <step>] (<n>)". False, with the
// warning of the fill and nothing made, when the step is 0 or the cluster
// numbers would not fit.
bool VectorToPartitionByStep(Session& s, double first, double step);

} // namespace vanzo
