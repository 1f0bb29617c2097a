// Products of networks: the matrix product of the line values of two
// networks (one-mode, or two-mode with the first's columns matched to the
// second's rows), its diagonal alone, and the one-mode networks of the rows
// or the columns of a two-mode network.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;
struct clu1;

inline constexpr CommandCode MultiplyNetworksCode{'N', "MULTIPLYNET"};
inline constexpr CommandCode MultiplyLoopsCode{'V', "MULTIPLYNETDIAG"};
inline constexpr CommandCode AffiliationValuedCode{'N', "AFFILMULT"};
inline constexpr CommandCode AffiliationCode{'N', "AFFIL"};
inline constexpr CommandCode AffiliationRelationsCode{'N', "AFFILMRN"};

// Product types: 1 both one-mode of one size; 21 both two-mode, the first's
// columns matched to the second's rows, one-mode result of the first's rows;
// 22 the same matching, two-mode result of the first's rows and the
// second's columns.
enum ProductType { OneModeProduct = 1, RowsProduct = 21, TwoModeProduct = 22 };

// Whether the two networks have the shapes the type needs. A two-mode input
// must have all its lines between rows and columns.
bool ProductFits(const net1& first, const net1& second, int type);

// The refusal texts of the menus and the replay.
inline constexpr const char* CannotMultiply = "Selected two Networks cannot be multiplied.";
inline constexpr const char* NotTwoModeValued = "Selected Network is not a 2-Mode Network.";
inline constexpr const char* NotTwoModeLines = "Selected network is not a 2-Mode network.";

// Both sort the rings of their inputs by other end and leave them sorted.
// False, with a message and nothing made, when the shapes do not fit the
// type or the result would not fit in memory. secondIds: the large
// editions' VertexID of the second network (nullptr when none).
bool MultiplyNetworks(Session& s, net1& first, net1& second, int type, const clu1* secondIds);
// The diagonal as a new current vector (types 1 and 21).
bool MultiplyNetworksLoopsOnly(Session& s, net1& first, net1& second, int type);

// combination 1 product, 2 minimum, 3 maximum. False (nothing made, no
// message) when the current network is not two-mode; false with a message
// when the result would not fit in memory.
bool TwoModeToOneModeValued(Session& s, bool rows, bool includeLoops, int combination);
// One edge per shared neighbour (multipleLines), or one edge per pair
// counting the shared neighbours; relations from the current partition
// when fromPartition.
bool TwoModeToOneModeMultipleLines(Session& s, bool rows, bool includeLoops, bool multipleLines,
                                   bool fromPartition);

} // namespace vanzo
