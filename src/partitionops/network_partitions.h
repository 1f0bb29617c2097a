// Partitions (and for R-enumeration a permutation) computed from the current
// network, most with the current partition or permutation: greedy and
// influence expansion, refinement by components, p-cliques, R-enumeration,
// partitions by equal vertex labels, by equal descriptions, by the two modes
// and by a regular expression on the labels, and the bow-tie classes.
// The direction is the session's DirectionMode (0 input, 1 output, 2 all).
#pragma once

#include "core/base/command_code.h"
#include "core/model/direction_modes.h"
#include "core/model/network.h"

#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode GreedyPartitionCode{'C', "GREEDY"};
inline constexpr CommandCode InfluencePartitionCode{'C', "INFLUENCE"};
inline constexpr CommandCode RefinePartitionCode{'C', "REFINE"};
inline constexpr CommandCode PCliquesCode{'C', "PCLIQUES"};
inline constexpr CommandCode REnumerationCode{'P', "RENUM"};
inline constexpr CommandCode REnumerationWeightedCode{'P', "RENUMW"};
inline constexpr CommandCode LabelsPartitionCode{'C', "NAMEC"};
inline constexpr CommandCode ShapesPartitionCode{'C', "SHAPEC"};
inline constexpr CommandCode ModesPartitionCode{'C', "TWOMODEC"};
inline constexpr CommandCode RegexPartitionCode{'C', "REGEXPC"};
inline constexpr CommandCode BowTieCode{'C', "BOWTIE"};

// The most backtracking steps the label search may take per label.
inline constexpr std::uint32_t LabelMatchLimit = 1000000;

// ---- The work (arrays 1..n).

// goOn, when set, is called after every round with the rounds done; false
// stops the work and the result is empty.
std::vector<vint> ComputeGreedyPartition(const net1& net, const std::vector<vint>& c, vint n,
                                         DirectionModes direction, vint depth,
                                         const std::function<bool(vint)>& goOn = {});
std::vector<vint> ComputeInfluencePartition(const net1& net, const std::vector<vint>& c,
                                            DirectionModes direction);
// The p-cliques classes; the network is only read (its relation numbers,
// labels and marks stay as they are).
std::vector<vint> ComputePCliques(const net1& net, double threshold, bool strong);
// Its two steps: the classes of the peripheral vertices (0 for the rest),
// then the groups of the biconnected components.
std::vector<vint> PeripheralClasses(const net1& net);
void GroupPCliques(const net1& net, double threshold, bool strong,
                   const std::vector<std::vector<vint>>& bicomponents, std::vector<vint>& r);
// The member lists of the biconnected components of at least minSize
// vertices, in the order the search closes them.
std::vector<std::vector<vint>> BicomponentMembers(const net1& net, vint minSize);
// 1 LSCC, 2 IN, 3 OUT, 4 TUBES, 5 TENDRILS, 0 others.
std::vector<vint> ComputeBowTie(const net1& net);
// The criterion of a numbering (q[v] the position of v).
double NumberingCriterion(const net1& net, const std::vector<vint>& q);

// ---- The commands; each makes one new current partition (permutation).

void GreedyPartition(Session& s, vint depth);
void InfluencePartition(Session& s);
void RefinePartition(Session& s);
void PCliquesPartition(Session& s, double threshold);
void NumberByREnumeration(Session& s, vint maxSteps, bool weighted);
void PartitionByLabels(Session& s);
void PartitionByShapes(Session& s);
void PartitionByModes(Session& s);
void PartitionByRegularExpression(Session& s, const std::string& pattern);
void BowTiePartition(Session& s);

} // namespace vanzo
