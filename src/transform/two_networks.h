// Operations on two networks: the union of their lines or of their
// vertices, the intersection and difference of their lines (relation by
// relation or across relations) and the extended network of a network and
// the network it was shrunk into.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;
struct clu1;

inline constexpr CommandCode FuseCode{'N', "FUSE"};
inline constexpr CommandCode UnionOfVerticesCode{'N', "ADDNET"};
inline constexpr CommandCode IntersectCode{'N', "INTERSECT"};
inline constexpr CommandCode DifferenceCode{'N', "DIFFERENCE"};
inline constexpr CommandCode CrossIntersectCode{'N', "CROSSINTERSECT"};
inline constexpr CommandCode CrossDifferenceCode{'N', "CROSSDIFFERENCE"};
inline constexpr CommandCode ExtendedNetworkCode{'N', "ADDEXP"};

// The operations of the Networks menu, as its items number them.
enum TwoNetworksOperation {
    CrossIntersection = 1,
    CrossDifference = 2,
    UnionOfLines = 3,
    UnionOfTheVertices = 4,
    ExtendedNetwork = 5,
    RelationIntersection = 11,
    RelationDifference = 22,
};

// The value of an intersection's line by the rule 1..8 (Add, Sub, Mul, Div,
// Min, Max, 1st, 2nd); division by 0 gives 999999999999999.9.
double CombineValues(int combine, double p, double q);

// Every operation makes a new network that becomes the current network.
void FuseNetworks(Session& s, net1& first, net1& second);
// secondIds: the large editions' second VertexID (nullptr when none).
void UnionOfVertices(Session& s, net1& first, net1& second, const clu1* secondIds);
// Both sources keep their rings: the lines are matched in sorted copies.
void IntersectOrDifferenceNetworks(Session& s, net1& first, net1& second, bool intersection,
                                   int combine);
void CrossIntersectOrDifferenceNetworks(Session& s, net1& first, net1& second, bool intersection,
                                        int combine);
// The extended network by the current partition; the second network is
// not changed. False, with a message, when the inputs do not fit.
bool AddExpandNetworks(Session& s, net1& first, net1& second);

// The checks of the menu ("Select two networks first!", the extended
// network's sizes) and the operation. False when nothing was made.
bool TwoNetworksCommand(Session& s, int operation, net1* second, int combine,
                        const clu1* secondIds);

} // namespace vanzo
