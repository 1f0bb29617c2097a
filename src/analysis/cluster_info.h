// The Info report of a cluster: its size and its smallest and largest member.
#pragma once

#include "core/objects.h"

namespace vanzo {

struct Session;

// Log "S <cl> INFOCLS <cl> (<members>)".
void ReportClusterInfo(Session& s, const skupina& cluster);

} // namespace vanzo
