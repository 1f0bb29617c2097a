// Networks in time: the networks of the vertices and lines present at a
// sequence of time points or in one interval (with the first partition and
// vector restricted to them), the table of vertices, arcs and edges present
// at each time point, and time records made from two partitions.
#pragma once

#include "core/base/command_code.h"
#include "core/base/edition.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;
struct clu1;

// The code word of Generate in Time is "TIME", "ALL" / "DIF" / "INT", "PAR" or
// "XXX", "VEC" or "XXX" (TIMEALLPARXXX); the replay matches its first four
// characters and reads the rest.
inline constexpr CommandCode GenerateInTimeCode{'N', "TIME"};
inline constexpr CommandCode AddTimeIntervalsCode{'N', "ADDTIMEINT"};
inline constexpr CommandCode TemporalInfoCode{'N', "INFOTEMPNET"};

// The code word for the run's choices.
std::string GenerateInTimeWord(bool withPartition, bool withVector, bool onlyDifferent,
                               bool interval);

// Networks that a run of Generate in Time may make before it asks whether
// to go on.
inline constexpr std::int64_t NetworksBeforeAsking = 1000;

// The computation: the current network is the source, the first partition
// and the first vector are restricted when asked (their dimensions must be
// the network's: a message and nothing made otherwise). Time points run from
// first to last by step (downwards when first > last); in interval mode one
// network of first..last. Only different skips, in one step, the time points
// between two at which some interval starts or ends. Before it makes more
// than NetworksBeforeAsking networks it asks; No ends the run with the
// networks made so far. False when nothing was made.
bool GenerateNetworksInTime(Session& s, bool withPartition, bool withVector, bool onlyDifferent,
                            bool interval, std::int64_t first, std::int64_t last,
                            std::int64_t step);

// Asks the time points ("Generate Networks in Time Points" / "Generate
// Network within Interval") and runs GenerateNetworksInTime; false on Cancel.
bool GenerateNetworksInTimeDialog(Session& s, bool withPartition, bool withVector,
                                  bool onlyDifferent, bool interval);

// The refusal of Add Time Intervals, or empty when the current network, the
// first partition and second can be used: "There are already time records in
// the network." when some vertex description or line label holds "[";
// "Select Network and two Partitions of same dimensions first." when an
// object is missing or the dimensions differ.
std::string AddTimeIntervalsRefusal(const Session& s, const clu1* second);

// Each vertex i gets " [" first(i) "-" second(i) "]" after its description,
// each line " [1-*]" after its label. Vertex records shared with other
// networks are copied first, so that those networks keep their texts.
// False, with the refusal's message, when AddTimeIntervalsRefusal refuses.
bool AddTimeIntervalsFromPartitions(Session& s, const clu1* second);

// The table of the vertices, arcs and edges present at each time point of
// the network's range; a negative minimum asks the range and the minimum
// ("Info on Temporal Network"). Time points with the same vertices and lines
// present are counted once. False when the network has no lines or the
// dialog was cancelled.
bool InfoTemporalNetwork(Session& s, std::int64_t minimum);

} // namespace vanzo
