// Making and disposing clusters.
#pragma once

#include "core/model/objects.h"

namespace vanzo {

struct Session;

// Links a new cluster without members at the end of the list; current refers to it.
void NewCluster(Session& s, skupina*& head, skupina*& current);
// Frees the member ring, unlinks and frees the cluster; cluster := head.
// With log a command of its own with a log line; with decrement the
// cluster counter is lowered.
void DisposeCluster(Session& s, skupina*& head, skupina*& cluster, bool log, bool decrement);

} // namespace vanzo
