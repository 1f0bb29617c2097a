// The Info report of an acyclic network: sources, sinks, maximum degrees,
// weak components and the relinking index.
#pragma once

namespace vanzo {

struct Session;

// The warning "Network is not acyclic." (no frame, no log) when the current
// network has a cycle; edges count as lines from their lower to their
// higher end. Log "N <net> NETINDICES <net> (<n>)". Reported constant 1:
// the relinking index, computed only when no vertex has more than 2 leaving
// lines (and its denominator is not 0).
void ReportAcyclicInfo(Session& s);

} // namespace vanzo
