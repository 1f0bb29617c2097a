// Labels: line values written into the line labels, default vertex labels
// "v<number>", and the partition that default labels give.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode LineValuesAsLabelsCode{'N', "VALTOLAB"};
inline constexpr CommandCode DefaultVertexLabelsCode{'N', "DEFAULTLAB"};
inline constexpr CommandCode DefaultLabelsPartitionCode{'C', "DEFAULTVERTPART"};

// The Draw window's number of decimal places, until that window is part of
// the program.
inline constexpr int DrawDecimalPlaces = 2;

// A new network with the current network's lines, each line's label item
// (after " l ") replaced by its value with decimals places in double quotes.
// Nothing in the large editions, which keep no line labels.
void LineValuesAsLabels(Session& s, int decimals);
// Every vertex label becomes "v" and its number, in a deep copy or in
// place; in place the current network gets records of its own first, so
// other networks that shared them keep their labels.
void SetDefaultVertexLabels(Session& s, bool asNewNetwork);
// A new current partition of the given dimension with 1 at every number k
// of a label "v<k>" of the current network. False, with a warning naming
// the vertex and nothing made, for a label of another form or with k above
// the dimension.
bool DefaultLabelsPartition(Session& s, vint dimension);

} // namespace vanzo
