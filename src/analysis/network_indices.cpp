/*
 * Computes degree-based indices of a network and writes them as a report with a log line.
 * NetworkIndicesCommand takes the session's current network, opens the command, passes the result
 * of ComputeNetworkIndices to ReportNetworkIndices and closes the command. The computation itself
 * only reads the network and needs no session.
 */
#include "analysis/network_indices.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"

#include <cmath>
#include <vector>

namespace vanzo {

// Needs two passes over the lines, since the products require final degrees. A path 1-2-3 has
// degrees 1, 2, 1, so m = 2, M1 = 1 + 4 + 1 = 6 and M2 = 2 + 2 = 4.
NetworkIndices ComputeNetworkIndices(const net1& net) {
    NetworkIndices r;
    r.n = net.dimen;
    std::vector<std::int64_t> degree(static_cast<std::size_t>(r.n) + 1, 0);
    const lines* entry = net.l;
    // The lines form a ring, so each pass ends on returning to entry; a network without lines has
    // none to enter.
    if (entry != nullptr) {
        const lines* line = entry;
        do {
            ++degree[static_cast<std::size_t>(line->i)];
            ++degree[static_cast<std::size_t>(line->j)];
            ++r.m;
            line = line->nextl;
        } while (line != entry);
    }
    for (vint v = 1; v <= r.n; ++v)
        r.m1 += degree[static_cast<std::size_t>(v)] * degree[static_cast<std::size_t>(v)];
    if (entry != nullptr) {
        const lines* line = entry;
        do {
            const std::int64_t product = degree[static_cast<std::size_t>(line->i)] *
                                         degree[static_cast<std::size_t>(line->j)];
            r.m2 += product;
            // The product is never 0, because the first pass counted this line at both its ends.
            r.randic += 1 / std::sqrt(static_cast<double>(product));
            line = line->nextl;
        } while (line != entry);
    }
    return r;
}

void ReportNetworkIndices(Session& s, const net1& net, const NetworkIndices& r) {
    // Zero vertices are handled apart, as 0 times the logarithm of 0 is not a number.
    const double nLnN =
        r.n > 0 ? static_cast<double>(r.n) * std::log(static_cast<double>(r.n)) : 0.0;
    ReportLine(s, "The number of vertices: n=" + IntToString(r.n));
    ReportLine(s, "n ln n =" + RealToString(nLnN, 0, 5));
    ReportLine(s, "Total adjacency index: m=" + IntToString(r.m));
    ReportLine(s, "The Zagreb group index 1: M1=" + IntToString(r.m1));
    ReportLine(s, "The Zagreb group index 2: M2=" + IntToString(r.m2));
    ReportLine(s, "The Randic connectivity index: Xr=" + RealToString(r.randic, 0, 5));
    // The degrees sum to 2m, so this is the sum of d(d - 1); the path above gives 6 - 4 = 2.
    ReportLine(s, "The Platt index: F=" + IntToString(r.m1 - 2 * r.m));
    ReportLine(s, "");
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, Netindices1NCode.Head(number) + number + " (" + IntToString(r.n) + ")");
}

void NetworkIndicesCommand(Session& s) {
    if (s.CurrentNetwork == nullptr)
        return;
    const net1& net = *s.CurrentNetwork;
    BeginCommandWithoutWorking(s, net.vsebina);
    ReportNetworkIndices(s, net, ComputeNetworkIndices(net));
    EndCommand(s);
}

} // namespace vanzo
