// The definition of Operations > Network + Partition > Petri > Random and
// the PETRI macro row: the current partition is the marking of the places.
// A network whose lines do not all join a place and a transition makes
// nothing; the menu item ends without a word, a macro line says why.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/petri_net.h"

namespace vanzo {

bool RunPetriRandom(CommandRun& r, std::span<const double> values);

bool HasNetworkAndMarking(const Session& s);

namespace petri_params {

inline constexpr Need MarkingNeeds[] = {
    {&HasNetworkAndMarking, "Network and appropriate partition (marking of places) needed."}};

} // namespace petri_params

inline constexpr CommandDefinition PetriRandomCommand{
    .code = PetriRandomCode,
    .grammar = "net part",
    .needs = petri_params::MarkingNeeds,
    .run = &RunPetriRandom,
    .result = CommandResult::NewPartition,
    .failedLineWarning = "Network and compatible partition (marking of places) needed."};

} // namespace vanzo
