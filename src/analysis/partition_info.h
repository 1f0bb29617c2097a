// The Info report of a partition, also used for a hierarchy (the member
// counts of the root's children): the range of values, an optional listing
// of the vertices with the highest or lowest values, and the frequency
// distribution of the values.
#pragma once

#include "core/objects.h"

#include <string>

namespace vanzo {

struct Session;

// The last accepted answers of the partition's question, proposed next time.
struct PartitionInfoAnswers {
    int minFrequency = 0;
    std::string values = "0";
};

// partition null: the current hierarchy. count > 0 lists the highest
// values, count < 0 the lowest, 0 none; |count| is the last rank listed and
// first the first. minFrequency < 0 asks it (and count and first) first,
// proposing and keeping the answers (when given). Log lines:
//   "C <part> INFOCLU1 <part> <net> <count> <first> <minFrequency> (<n>)"
//     when a network of the partition's dimension is current, else
//   "C <part> INFOCLU2 <part> <count> <first> <minFrequency> (<n>)";
//   "H <hier> INFOHIE <hier> <minFrequency> (<dimension>)".
// Reported constants 1 and 2: the lowest and the highest value.
void ReportPartitionInfo(Session& s, const clu1* partition, int count, int first, int minFrequency,
                         PartitionInfoAnswers* answers = nullptr);

} // namespace vanzo
