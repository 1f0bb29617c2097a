// The search for every copy of a small connected network (the fragment) in
// a second network, by backtracking over the fragment's lines in the order
// of a breadth-first walk. The copies are counted at every vertex (a
// partition) and, as asked, made a hierarchy, a subnetwork and a vector.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode FragmentSubLabeledCode{'C', "FRAGSL"};
inline constexpr CommandCode FragmentIndLabeledCode{'C', "FRAGNSL"};
inline constexpr CommandCode FragmentSubCode{'C', "FRAGSNL"};
inline constexpr CommandCode FragmentIndCode{'C', "FRAGNSNL"};

// The search is exponential in the fragment's size: it stops after this
// many candidate lines were tried, and the Report says so.
inline constexpr std::int64_t FragmentSearchStepLimit = 500000000;

struct FragmentOptions {
    bool notInduced = false, labeled = false, values = false, relations = false;
    bool onlyCluster = false, extract = true, sameOnce = true, retainAll = false;
    bool repeating = false, hierarchy = true, negative = false;
    std::int64_t mode = 1;
    std::int64_t stepLimit = FragmentSearchStepLimit;
};

// The checks of the Find button, then the search of the current network in
// second; firstPartition labels the fragment, secondPartition the searched
// network (labeled only). False when a check or the search refused.
bool SearchFragments(Session& s, const FragmentOptions& o, net1* second, clu1* secondPartition);

// The search itself, its results and its log line; false when it refused
// (a loop in the searched network, a fragment that is not connected).
bool FindFragmentCopies(Session& s, net1& fragment, net1& network, clu1* firstPartition,
                        clu1* secondPartition, const FragmentOptions& o);

} // namespace vanzo
