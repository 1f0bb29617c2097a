// The definitions of the blockmodeling runs, BLOCKMODEL1M (one-mode) and
// BLOCKMODEL2M (two-mode): the RUN buttons of the blockmodeling windows and
// the macro lines run them. The line carries the network only; the model,
// the repetitions and the search are the window's, the kind of start the
// main window's start mode, all as they stand when the run begins.
#pragma once

#include "blockmodel/blockmodel_run.h"
#include "core/frame/command_definition.h"

namespace vanzo {

class BlockmodelingWindow;

// The run in the blockmodeling window of the mode (CommandRun::
// blockmodelingRun); without a connected window it warns and refuses.
template <bool TwoMode> bool RunBlockmodeling(CommandRun& r, std::span<const double> values);

inline constexpr CommandDefinition BlockModel1MCommand{
    .code = BlockModel1MCode, .grammar = "net", .run = &RunBlockmodeling<false>};
inline constexpr CommandDefinition BlockModel2MCommand{
    .code = BlockModel2MCode, .grammar = "net", .run = &RunBlockmodeling<true>};

// The window's run through its definition: the definition's needs, then its
// run on the window's state. False when refused or nothing made.
bool RunBlockmodelingInWindow(Session& s, BlockmodelingWindow& w);

} // namespace vanzo
