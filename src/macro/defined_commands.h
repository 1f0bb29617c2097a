// Every command that has a definition, for the checks that walk them against
// the macro tables and the menus.
#pragma once

#include "core/frame/command_definition.h"

#include <span>

namespace vanzo {

std::span<const CommandDefinition* const> CommandDefinitions();

} // namespace vanzo
