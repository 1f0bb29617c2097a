// Cores of two-mode networks: the (k1, k2)-core is the largest subnetwork in
// which every row (first-mode vertex) has at least k1 and every column at
// least k2 neighbours; the valued core uses sums of line values instead.
// Also a review of the cores from (k1, k2) upwards and the border of the
// pairs whose core has rows and columns.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode TwoModeCoreCode{'C', "CORE2M"};
inline constexpr CommandCode ValuedTwoModeCoreCode{'C', "CORE2MS"};
inline constexpr CommandCode TwoModeCoreReviewCode{'N', "CORE2MOVER"};
inline constexpr CommandCode TwoModeCoreBorderCode{'V', "CORE2MBORDER"};

// A peeled core: which vertices were removed (a flag of its own, so that a
// weighted degree may take any value), the passes made, rows and columns left.
struct TwoModeCore {
    std::vector<char> removed; // 1..n
    RealArray degree;          // 1..n, counted inside the core for the survivors
    vint passes = 0, rows = 0, columns = 0;
};
// Rows are the first dimen2 vertices. Weighted: the sums of line values
// against the thresholds, else the numbers of lines.
TwoModeCore PeelTwoModeCore(const net1& net, double k1, double k2, bool weighted);

void MakeTwoModeCorePartition(Session& s, vint k1, vint k2);
void MakeValuedTwoModeCorePartition(Session& s, double t1, double t2);
void ReportTwoModeCoreReview(Session& s, vint k1, vint k2);
void TwoModeCoreBorderCommand(Session& s);

} // namespace vanzo
