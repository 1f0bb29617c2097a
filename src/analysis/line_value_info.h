// The line-value report of a network (the frequencies of its line values
// over dividing values, with recoding into the class numbers) and the table
// of the relations of a multiple-relations network.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

#include <cstdint>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode LineValuesInfoCode{'N', "INFOLINES"};
inline constexpr CommandCode RecodeLineValuesCode{'N', "RECODEN"};
inline constexpr CommandCode RelationsInfoCode{'N', "INFOMULNET"};

// The class of a value: the number of dividing values below it (0..k), so
// class 0 holds x <= t1 and class c holds tc < x <= t(c+1).
std::int64_t LineValueClass(double x, const std::vector<double>& sorted);
// The number of lines in each class 0..k of the sorted dividing values.
std::vector<std::int64_t> ComputeLineValueClasses(const net1& net,
                                                  const std::vector<double>& sorted);

// Asks the dividing values (a text in LineBuffer is taken as given), reports
// the frequencies; mode 1 then asks whether to recode (asNewNetwork may be
// turned to 0 for a large network) and recodes every value into its class
// number + 1; mode 2 (a replayed line) recodes without asking. True when a
// recoding was done; mode 0 logs INFOLINES.
bool ReportLineValuesInfo(Session& s, int mode, int& asNewNetwork);

// Per relation number from the lowest to the highest: arcs and edges.
struct RelationCount {
    std::int32_t relation = 0;
    std::int64_t arcs = 0;
    std::int64_t edges = 0;
};
std::vector<RelationCount> ComputeRelationCounts(const net1& net);
// The table of the relations with at least minimum lines (minimum below 0:
// asked, proposing 1). False when the question was cancelled or the table
// stopped.
bool ReportMultipleRelationsInfo(Session& s, std::int64_t minimum);

} // namespace vanzo
