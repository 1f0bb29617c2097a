// Loops and multiple lines: removing the loops, or merging the lines that
// join the same two vertices in the same relation, with the same direction
// and edge flag (by the sum, the count, the minimum, the maximum, or into a
// single line of value 1).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode RemoveLoopsCode{'N', "DLOOPS"};
inline constexpr CommandCode SimplifySumCode{'N', "SIMPLS"};
inline constexpr CommandCode SimplifyNumberCode{'N', "SIMPLD"};
inline constexpr CommandCode SimplifyMinCode{'N', "SIMPLMIN"};
inline constexpr CommandCode SimplifyMaxCode{'N', "SIMPLMAX"};
inline constexpr CommandCode SimplifySingleCode{'N', "SIMPLSINGLE"};

// The merging modes.
enum MultipleLinesMode : int { SumValues = 1, NumberOfLines, MinValue, MaxValue, SingleLine };

// The value a kept line has after merging a line into it.
double MergedValue(int mode, double kept, double merged);

// The code of a merging mode (mode 1..5), or of removing loops.
CommandCode SimplifyCode(bool loops, int mode);

// The worker, in a frame of its own: removes the loops (loops), or merges
// each group of multiple lines into its first line in the ring order of its
// smaller end. An arc and an edge of one group leave the edge. True when
// something changed; when nothing did, the network is as it was (the
// Number and Single modes leave its values).
bool SimplifyLines(Session& s, net1& net, bool loops, int mode);

// The command: on net or on its copy, titled and (with log) logged. False
// when nothing changed; a copy made for nothing is disposed, its number
// given back, and net holds the first network of the list (the caller
// restores the network it had).
bool RemoveLoopsOrMultipleLines(Session& s, net1*& net, bool asNewNetwork, bool loops, int mode,
                                bool log);

} // namespace vanzo
