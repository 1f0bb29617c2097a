// The rank of the lines between two vertices among all lines of the current
// network ordered by decreasing value.
#pragma once

#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

struct LineRankOptions {
    vint from = 0, to = 0;
    // Called now and then while the lines are sorted; may be empty.
    std::function<void()> progress;
};

struct LineRankResult {
    vint totalLines = 0;
    // Every line from `from` to `to` (and every edge joining them), with its
    // rank, in rank order.
    struct Ranked {
        vint rank;
        const lines* line;
    };
    std::vector<Ranked> found;
};

LineRankResult ComputeLineRank(const net1& net, const LineRankOptions& options);

// The lines with their ranks; log, when one was found, after "P <k> SELECT"
// when a permutation is current: "N <net> INFOLINERANK <net> <u> <v> (<n>)";
// otherwise the warning "Line from <u> to <v> does not exist.".
void ReportLineRank(Session& s, const net1& net, const LineRankOptions& options,
                    const LineRankResult& result);

// The command of INFOLINERANK on the current network.
void LineRankCommand(Session& s, vint u, vint v);

} // namespace vanzo
