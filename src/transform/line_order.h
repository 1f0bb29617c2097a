// Ordering lines: every vertex ring by the other end or by value, the ring
// of all lines by value, arc values replaced by their ranks at their tails,
// and only the k lowest or highest arcs kept at each vertex.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode SortLinesCode{'N', "SORTLINE"};
inline constexpr CommandCode SortLinesAscendingCode{'N', "SORTLINEASC"};
inline constexpr CommandCode SortLinesDescendingCode{'N', "SORTLINEDESC"};
inline constexpr CommandCode SortRingsAscendingCode{'N', "SORTLINEVALVERTEXASC"};
inline constexpr CommandCode SortRingsDescendingCode{'N', "SORTLINEVALVERTEXDESC"};
inline constexpr CommandCode RankArcsCode{'N', "RANKARCS"};
inline constexpr CommandCode KeepExtremeArcsCode{'N', "REMLINVALVERT"};

// Every vertex ring of the current network by the other end, then the
// relation number; equal lines newest first. report: a command of its own
// with its log line; setTitle: the result titled.
void SortLinesAroundVertices(Session& s, bool asNewNetwork, bool report, bool setTitle);
// The ring of all lines by value: order 1 ascending, 2 descending.
void SortLinesByValue(Session& s, bool asNewNetwork, int order);
// Every vertex ring by value: order 1 ascending, 2 descending.
void SortLinesAroundVerticesByValue(Session& s, bool asNewNetwork, int order);
// Each arc's value becomes its rank among the arcs leaving its tail (equal
// values share the first one's rank). False, with nothing done, for a
// network with edges.
bool RankArcValues(Session& s, bool asNewNetwork, int order);
// At each vertex the k outgoing arcs of lowest (order 1) or highest (order 2)
// value stay, with keepTies also those equal to the k-th; k = 0 keeps all.
// False, with nothing done, for a network with edges.
bool KeepExtremeArcsAtVertices(Session& s, bool asNewNetwork, vint k, int order, bool keepTies);

} // namespace vanzo
