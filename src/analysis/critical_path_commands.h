// The definition of Network > Acyclic Network > Create (Sub)Network >
// Critical Path Method - CPM (CPM). The menu item asks "Forget values on
// lines?" and, above the Limit for Large Network, whether to compute the
// critical path only; the macro line carries the answers as its two words:
// "L" (line values) or "1", "S" (critical path only) or "D" (with the delay
// times). The menu item ends without a word on a network without lines and
// warns of a cycle; a macro line runs on a network without lines and says
// "Cannot execute CPM!" of a cycle.
#pragma once

#include "analysis/critical_path.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: 1 to forget the line values, 1 for the critical path only.
bool RunCriticalPath(CommandRun& r, std::span<const double> values);
// The menu's two questions, the second only on a large network.
bool AskCriticalPath(Session& s, std::span<double> values, bool replayed);

namespace critical_path_params {

inline constexpr CommandParam Params[] = {
    {.kind = ParamKind::YesNo,
     .prompt = "Forget values on lines?",
     .ranged = false,
     .lineArg = 1,
     .lineLetter = 'L',
     .lineLetterSaysNo = true,
     .lineLetterOfWord = true},
    {.kind = ParamKind::YesNo,
     .prompt = "Network is large: Compute Critical Path only?",
     .ranged = false,
     .lineArg = 2,
     .lineLetter = 'S',
     .lineLetterOfWord = true},
};
inline constexpr Need NetworkNeeds[] = {Needs::Network};

} // namespace critical_path_params

inline constexpr CommandDefinition CriticalPathMethodCommand{
    .code = CriticalPathCode,
    .grammar = "net word word",
    .needs = critical_path_params::NetworkNeeds,
    .caption = "Critical Path Method - CPM",
    .params = critical_path_params::Params,
    .run = &RunCriticalPath,
    .result = CommandResult::NetworksPartitionsAndVectorsRefilled,
    .failedWarning = "Network is not acyclic.",
    .failedLineMessage = "Cannot execute CPM!",
    .asks = &AskCriticalPath};

} // namespace vanzo
