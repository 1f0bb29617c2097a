// The definitions of Operations > Network + Partition > Petri > Random and
// Complete and their PETRI and PETRIH macro rows: the current partition is
// the marking of the places. A network whose lines do not all join a place
// and a transition makes nothing; the menu item ends without a word, a
// macro line says why. Complete asks the maximum depth (0 or below: no
// limit) every time; a played macro asks it again, proposing the line's.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/petri_net.h"

namespace vanzo {

bool RunPetriRandom(CommandRun& r, std::span<const double> values);
// values: the maximum depth.
bool RunPetriComplete(CommandRun& r, std::span<const double> values);

bool HasNetworkAndMarking(const Session& s);

namespace petri_params {

inline constexpr Need MarkingNeeds[] = {
    {&HasNetworkAndMarking, "Network and appropriate partition (marking of places) needed."}};

inline constexpr CommandParam DepthParams[] = {{.kind = ParamKind::Whole,
                                                .prompt = "Input maximum depth (0-no limit)",
                                                .ranged = false,
                                                .lineArg = 2}};

} // namespace petri_params

inline constexpr CommandDefinition PetriRandomCommand{
    .code = PetriRandomCode,
    .grammar = "net part",
    .needs = petri_params::MarkingNeeds,
    .run = &RunPetriRandom,
    .result = CommandResult::NewPartition,
    .failedLineWarning = "Network and compatible partition (marking of places) needed."};

inline constexpr CommandDefinition PetriCompleteCommand{
    .code = PetriCompleteCode,
    .grammar = "net part int",
    .needs = petri_params::MarkingNeeds,
    .caption = "Maximum depth",
    .params = petri_params::DepthParams,
    .run = &RunPetriComplete,
    .result = CommandResult::NewHierarchy,
    .dialog = CommandDialog::OneWholeNumber,
    .asksWhenPlayed = true,
    .failedLineWarning = "Network and appropriate partition (marking of places) needed!"};

} // namespace vanzo
