// The definitions of the lines that select the VertexID objects a command
// used (P SELECT and SELECT2, written before the command's own line). They
// have no menu item. The standard edition has no VertexID objects and logs
// the line as read; in the large editions the line's token 2 is mapped:
// SELECT makes that VertexID current, SELECT2 keeps it as the second
// network's, the current one staying current. A number that names no
// object leaves nothing selected, and the line goes on.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/vertex_id_codes.h"

namespace vanzo {

bool RunSelectVertexIds(CommandRun& r, std::span<const double> values);
bool RunSelectSecondVertexIds(CommandRun& r, std::span<const double> values);

namespace vertex_id_selection_params {

inline constexpr ObjectParam Named[] = {{.object = CommandObject::VertexIdsOfToken2}};
inline constexpr ObjectParam NamedAside[] = {
    {.object = CommandObject::VertexIdsOfToken2, .mappedAside = true}};

} // namespace vertex_id_selection_params

inline constexpr CommandDefinition SelectVertexIdsCommand{.code = SelectVertexIdCode,
                                                          .run = &RunSelectVertexIds,
                                                          .objects =
                                                              vertex_id_selection_params::Named};
inline constexpr CommandDefinition SelectSecondVertexIdsCommand{
    .code = SelectSecondVertexIdCode,
    .run = &RunSelectSecondVertexIds,
    .objects = vertex_id_selection_params::NamedAside};

} // namespace vanzo
