// How well a partition divides a network into communities: modularity (with
// a resolution), signed modularity (positive lines against negative ones,
// weighted by alpha) and the VOS quality. Every line counts once, whatever
// its direction; loops count like any line with equal ends. The Info
// commands of Operations > Network + Partition > Info write them out.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode ModularityInfoCode{'N', "INFOMODULARITY"};
inline constexpr CommandCode VosQualityInfoCode{'N', "INFOVOSQUALITY"};

struct QualityResult {
    double value = 0;  // the measure
    vint clusters = 0; // K: the clusters that occur, missing values as one more
};

// cluster[v] := 1..K numbered by first appearance in vertex order; 0 is a
// cluster of its own; all missing values together form cluster K. Returns K.
vint QualityClusters(const clu1& partition, IntArray& cluster);

// Totals that a measure divides by may be 0 (no lines, or values that cancel
// out); the measure is then 0.
QualityResult ComputeModularity(const net1& net, const clu1& partition, double resolution);
QualityResult ComputeSignedModularity(const net1& net, const clu1& partition, double resolution,
                                      double alpha);
QualityResult ComputeVosQuality(const net1& net, const clu1& partition, double resolution);

// The Info commands on the current network and partition (the callers check
// that the network has lines and the dimensions agree): the Report block, the
// reported constant and the log line. ReportModularity takes the signed
// measure when the network has a negative line; alpha is logged either way.
vint ReportModularity(Session& s, double resolution, double alpha);
vint ReportVosQuality(Session& s, double resolution);

} // namespace vanzo
