// The rank of the lines between two vertices among all lines of the current
// network ordered by decreasing value.
#pragma once

#include "core/edition.h"

namespace vanzo {

struct Session;

// Lists every line from u to v (and every edge joining v and u) with its
// rank. Log, when one was found, after "P <k> SELECT" when a permutation is
// current: "N <net> INFOLINERANK <net> <u> <v> (<n>)"; otherwise the
// warning "Line from <u> to <v> does not exist.".
void ReportLineRank(Session& s, vint u, vint v);

} // namespace vanzo
