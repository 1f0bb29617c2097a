// The definitions of the hierarchy window's edits of a node as their lines
// replay them (H CHTYPE and CHNAME): the window writes the lines itself, so
// they have no menu item. The node names stand in brackets, separated by
// ",", encoded as the log writes them; a name holds its blanks and
// separators. A line whose node is not in the hierarchy changes nothing and
// goes on.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunChangeNodeType(CommandRun& r, std::span<const double> values);
bool RunChangeNodeName(CommandRun& r, std::span<const double> values);

namespace hierarchy_edit_params {

// The type as its lowest 8 bits: 0 plain, 1 Close, 2 Cut, 3 Border.
inline constexpr CommandParam TypeParams[] = {{.ranged = false, .lineArg = 1}};
inline constexpr TextParam NodeName[] = {{.lineArg = 0, .lineOnly = true}};
inline constexpr TextParam OldAndNewNames[] = {{.lineArg = 0, .lineOnly = true},
                                               {.lineArg = 1, .lineOnly = true}};

} // namespace hierarchy_edit_params

inline constexpr CommandDefinition ChangeNodeTypeCommand{.code = ChTypeCode,
                                                         .grammar = "upto, byte",
                                                         .params =
                                                             hierarchy_edit_params::TypeParams,
                                                         .run = &RunChangeNodeType,
                                                         .texts = hierarchy_edit_params::NodeName};
inline constexpr CommandDefinition ChangeNodeNameCommand{.code = ChNameCode,
                                                         .grammar = "upto, upto]",
                                                         .run = &RunChangeNodeName,
                                                         .texts =
                                                             hierarchy_edit_params::OldAndNewNames};

} // namespace vanzo
