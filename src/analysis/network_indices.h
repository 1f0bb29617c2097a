// Degree-based indices of the current network: Zagreb M1 and M2, Randic
// and Platt, over every line with direction ignored.
#pragma once

namespace vanzo {

struct Session;

// Log "N <net> NETINDICES1 <net> (<n>)".
void ReportNetworkIndices(Session& s);

} // namespace vanzo
