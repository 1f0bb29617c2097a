#include "analysis/network_indices.h"

#include "core/command_frame.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/session.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace vanzo {

void ReportNetworkIndices(Session& s) {
    if (s.CurrentNetwork == nullptr)
        return;
    const net1& net = *s.CurrentNetwork;
    BeginCommandWithoutWorking(s, net.vsebina);
    const vint n = net.dimen;
    // Each line adds 1 at each end, so a loop adds 2 to its vertex;
    // multiple lines count separately.
    std::vector<std::int64_t> degree(static_cast<std::size_t>(n) + 1, 0);
    std::int64_t m = 0;
    const lines* entry = net.l;
    if (entry != nullptr) {
        const lines* line = entry;
        do {
            ++degree[static_cast<std::size_t>(line->i)];
            ++degree[static_cast<std::size_t>(line->j)];
            ++m;
            line = line->nextl;
        } while (line != entry);
    }
    std::int64_t m1 = 0;
    for (vint v = 1; v <= n; ++v)
        m1 += degree[static_cast<std::size_t>(v)] * degree[static_cast<std::size_t>(v)];
    std::int64_t m2 = 0;
    double randic = 0;
    if (entry != nullptr) {
        const lines* line = entry;
        do {
            const std::int64_t product = degree[static_cast<std::size_t>(line->i)] *
                                         degree[static_cast<std::size_t>(line->j)];
            m2 += product;
            randic += 1 / std::sqrt(static_cast<double>(product));
            line = line->nextl;
        } while (line != entry);
    }
    const double nLnN = n > 0 ? static_cast<double>(n) * std::log(static_cast<double>(n)) : 0.0;
    ReportLine(s, "The number of vertices: n=" + IntToString(n));
    ReportLine(s, "n ln n =" + RealToString(nLnN, 0, 5));
    ReportLine(s, "Total adjacency index: m=" + IntToString(m));
    ReportLine(s, "The Zagreb group index 1: M1=" + IntToString(m1));
    ReportLine(s, "The Zagreb group index 2: M2=" + IntToString(m2));
    ReportLine(s, "The Randic connectivity index: Xr=" + RealToString(randic, 0, 5));
    ReportLine(s, "The Platt index: F=" + IntToString(m1 - 2 * m));
    ReportLine(s, "");
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, "N " + number + " NETINDICES1 " + number + " (" + IntToString(n) + ")");
    EndCommand(s);
}

} // namespace vanzo
