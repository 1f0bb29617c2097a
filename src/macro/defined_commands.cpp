#include "macro/defined_commands.h"

#include "analysis/degree_commands.h"
#include "communities/community_commands.h"

namespace vanzo {

namespace {

constexpr const CommandDefinition* Definitions[] = {
    &LouvainCommand,         &LouvainMultiLevelCommand, &VosSingleCommand,    &VosMultiLevelCommand,
    &DegreePartitionCommand, &CorePartitionCommand,     &DegreeVectorCommand,
};

} // namespace

std::span<const CommandDefinition* const> CommandDefinitions() {
    return Definitions;
}

} // namespace vanzo
