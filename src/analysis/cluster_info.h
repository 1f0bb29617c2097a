// The Info report of a cluster: its size and its smallest and largest member.
#pragma once

#include "core/model/objects.h"

namespace vanzo {

struct Session;

// The members of the ring; lowest and highest are 0 for an empty cluster.
struct ClusterInfo {
    vint members = 0;
    vint lowest = 0, highest = 0;
};

ClusterInfo ComputeClusterInfo(const skupina& cluster);

// Log "S <cl> INFOCLS <cl> (<members>)".
void ReportClusterInfo(Session& s, const skupina& cluster, const ClusterInfo& info);

// The command of Cluster > Info and INFOCLS.
void ClusterInfoCommand(Session& s, const skupina& cluster);

} // namespace vanzo
