// A blockmodeling run: fits the model a blockmodeling window holds to the
// current network by repetitions of the local search, writes the model,
// the search and the result into a scratch text file that is copied into
// the Report at the end, makes the distinct best solutions new partitions
// and logs "C <first partition> BLOCKMODEL1M <network> (<n>)" (BLOCKMODEL2M
// for the two-mode run).
#pragma once

#include "blockmodel/block_search.h"
#include "core/base/command_code.h"

#include <cstdint>
#include <string>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode BlockModel1MCode{'C', "BLOCKMODEL1M"};
inline constexpr CommandCode BlockModel2MCode{'C', "BLOCKMODEL2M"};

// What one blockmodeling window holds for its runs.
struct BlockmodelingState {
    BlockModel model;
    BlockParameters params;
    // The caption of the repetitions button; the number before its first
    // blank is the run's count of repetitions.
    std::string repetitionsCaption = "100 repetitions";
};

// What the main window settles for a run.
struct BlockRunSettings {
    // The start mode ("Random Start" or "Optimize Partition"): the one
    // criterion of a random start, on the menu path and on replay.
    bool randomStart = false;
    bool shortReport = true;       // "Short Report" checked
    bool restrictedOptions = true; // "Restricted Options" checked
};

// The whole number before the first blank of the caption (0 when none).
std::int64_t RepetitionsFromCaption(const std::string& caption);

// The run on the current network (RunBlockModel2M: a two-mode network).
// False, with a message and nothing made, when the network, the given
// partition or the memory do not allow the run.
bool RunBlockModel1M(Session& s, Random& random, const BlockmodelingState& state,
                     const BlockRunSettings& settings);
bool RunBlockModel2M(Session& s, Random& random, const BlockmodelingState& state,
                     const BlockRunSettings& settings);

} // namespace vanzo
