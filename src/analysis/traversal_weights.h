// Traversal weights of acyclic citation networks: how many search paths use
// each arc and each vertex, by Search Path Count (SPC), Search Path Link
// Count (SPLC) or Search Path Node Pair (SPNP), with one of four
// normalisations. The arc weights become the line values (of the network or
// of a copy), the vertex weights a vector.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <functional>

namespace vanzo {

struct Session;

inline constexpr CommandCode CitationSpcCode{'V', "CITSPC"};
inline constexpr CommandCode CitationSplcCode{'V', "CITSPLC"};
inline constexpr CommandCode CitationSpnpCode{'V', "CITSPNP"};

enum CitationMethod { SearchPathCount = 0, SearchPathLinkCount = 1, SearchPathNodePair = 2 };
enum CitationNormalization {
    NormalizeByFlow = 0,
    LogarithmicWeights = 1,
    WithoutNormalization = 2,
    NormalizeByMax = 3,
};

// The counts of one method over a topological order. Counts that pass the
// range of reals are held at the largest real, so that weights made of them
// stay numbers.
struct SearchPathCounts {
    bool acyclic = false;
    RealArray in, out; // incoming and outgoing paths, 1..n
    double flow = 0;   // the number of search paths
};

// progress(percent), when set, every 1,000,000 vertices forwards and every
// 100,000 backwards.
SearchPathCounts ComputeSearchPathCounts(const net1& net, int method,
                                         const std::function<void(double)>& progress = {});

// The weight of an arc from u to w (or of vertex u when w = u) from the
// counts: in(u) / D * out(w) with D the flow for the flow normalisation and 1
// otherwise, or log10 in(u) + log10 out(w) for the logarithmic one; before
// the division by the largest weight. Held at the largest real.
double RawCitationWeight(const SearchPathCounts& c, int normalization, vint u, vint w);

// The command on the current network; false (nothing made) when it is not
// acyclic. Three new vectors, the weights the current one.
bool CitationWeightsCommand(Session& s, int method, int normalization, bool asNewNetwork);

} // namespace vanzo
