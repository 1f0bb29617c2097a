// The definition of Operations > Network + Permutation > Numbering* >
// Travelling Salesman > Run and of the TSP macro row. The item asks the
// repetitions, proposing 1 every time; the diagonal value, the additional
// vertices, their lines' value and the value put for 0 are the options of
// the Options submenu (remembered values its items show), which the line
// carries.
#pragma once

#include "communities/travelling_salesman.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the repetitions, the diagonal value, the additional vertices, the
// value of their lines, the value put for a line value of 0.
bool RunTravellingSalesmanCommand(CommandRun& r, std::span<const double> values);

bool HasNetworkAndPermutationOfEqualSize(const Session& s);

namespace travelling_salesman_params {

inline constexpr Need TspNeeds[] = {
    {&HasNetworkAndPermutationOfEqualSize, "Network and Permutation of equal size needed."},
    {&HasValidPermutation, "This is not a valid Permutation."}};

constexpr CommandParam Option(std::size_t lineArg, std::string_view kept) {
    return {.kind = ParamKind::Whole, .ranged = false, .lineArg = lineArg, .kept = kept};
}

inline constexpr CommandParam Params[] = {
    {.kind = ParamKind::Whole,
     .prompt = "Input number of repetitions",
     .ranged = false,
     .lineArg = 2,
     .proposed = 1},
    Option(3, "r:TspDiagonal"),
    Option(4, "r:TspAdditionalVertices"),
    Option(5, "r:TspAdditionalValue"),
    Option(6, "r:TspZeroValue"),
};

} // namespace travelling_salesman_params

inline constexpr CommandDefinition TravellingSalesmanCommand{
    .code = TravellingSalesmanCode,
    .grammar = "net perm int int int int int",
    .needs = travelling_salesman_params::TspNeeds,
    .caption = "Number of repetitions",
    .params = travelling_salesman_params::Params,
    .run = &RunTravellingSalesmanCommand,
    .result = CommandResult::NewPermutation,
    .dialog = CommandDialog::OneWholeNumber};

} // namespace vanzo
