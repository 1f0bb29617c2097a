// The definitions of Operations > Network + Permutation > Numbering* >
// Seriation and Clumping > 1-Mode, 2-Mode, and their P macro rows (SERIAT1M,
// SERIAT2M, CLUMPING1M, CLUMPING2M). Each starts from the current
// permutation of a network with lines and makes a new current permutation;
// the seriations ask the most repetitions, 10000 proposed every time. And
// Numbering* > R-Enumeration, unweighted and weighted (RENUM, RENUMW): the
// most steps, 50 proposed every time; it reads all lines of each vertex.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/network_partitions.h"
#include "partitionops/seriation.h"
#include "transform/vertex_renumbering_commands.h"

namespace vanzo {

// Besides a missing object, this refuses a network whose l is null and a permutation of another
// size: a network of dimen 10 needs a permutation of dimen 10.
bool HasLinesAndPermutationOfItsSize(const Session& s);

// Reads values[0] without looking at the size of the span, so a definition that runs it must have
// a parameter; the same holds for RunSeriateTwoMode and RunREnumeration.
bool RunSeriateOneMode(CommandRun& r, std::span<const double> values);
bool RunSeriateTwoMode(CommandRun& r, std::span<const double> values);
bool RunClumpOneMode(CommandRun& r, std::span<const double> values);
bool RunClumpTwoMode(CommandRun& r, std::span<const double> values);
template <bool Weighted> bool RunREnumeration(CommandRun& r, std::span<const double> values);

namespace seriation_params {

inline constexpr Need ValidPermutation{&HasValidPermutation, "This is not a valid Permutation."};
// The builders below take these lists as spans, which do not own their elements, so each list must
// outlive whatever keeps the span; at namespace scope it does.
inline constexpr Need OneModeNeeds[] = {
    {&HasLinesAndPermutationOfItsSize, "Network and initial Permutation needed."},
    ValidPermutation};
// No entry tests for two modes. That comes out only when the routine returns false and the run
// function shows its warning.
inline constexpr Need TwoModeNeeds[] = {
    {&HasLinesAndPermutationOfItsSize, "2-Mode Network and initial Permutation needed."},
    ValidPermutation};
// The 2-mode seriation reads no vertex numbers from the permutation.
inline constexpr Need TwoModeSeriationNeeds[] = {
    {&HasLinesAndPermutationOfItsSize, "2-Mode Network and initial Permutation needed."}};

// lineArg counts from 0: in "net perm int" the network is 0, the permutation 1 and this number 2.
// As the sole parameter it reaches the run functions as values[0].
inline constexpr CommandParam RepetitionsParams[] = {{.kind = ParamKind::Whole,
                                                      .prompt = "Maximum number of repetitions",
                                                      .ranged = false,
                                                      .lineArg = 2,
                                                      .proposed = 10000}};

// The int in the grammar and the lineArg of RepetitionsParams stand for the same macro argument,
// so they must change together.
constexpr CommandDefinition Seriation(CommandCode code, std::span<const Need> needs,
                                      std::string_view caption,
                                      bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net perm int",
            .needs = needs,
            .caption = caption,
            .params = RepetitionsParams,
            .run = run,
            .result = CommandResult::NewPermutation,
            .dialog = CommandDialog::OneWholeNumber};
}

// There is no number to ask, so the grammar ends at perm and the clumping run functions leave
// their values unread.
constexpr CommandDefinition Clumping(CommandCode code, std::span<const Need> needs,
                                     bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net perm",
            .needs = needs,
            .run = run,
            .result = CommandResult::NewPermutation};
}

inline constexpr Need REnumerationNeeds[] = {
    {&HasNetworkAndPermutationOfItsSize, "Network and Permutation of equal size needed."},
    ValidPermutation};
// The kind follows the width of vint because RunREnumeration casts the number to it: a 4-byte vint
// takes Whole32, any other Whole. Casting a double that does not fit the integer type is undefined
// in C++, so keep kind and cast in step.
inline constexpr CommandParam StepsParams[] = {
    {.kind = sizeof(vint) == 4 ? ParamKind::Whole32 : ParamKind::Whole,
     .prompt = "Maximum number of steps",
     .ranged = false,
     .lineArg = 2,
     .proposed = 50}};

// A plain function pointer can carry no extra data, so the weighted choice is fixed by which
// instantiation run points to.
template <bool Weighted> constexpr CommandDefinition REnumeration(CommandCode code) {
    return {.code = code,
            .grammar = "net perm int",
            .needs = REnumerationNeeds,
            .caption = "R-Enumeration",
            .params = StepsParams,
            .run = &RunREnumeration<Weighted>,
            .result = CommandResult::NewPermutation,
            .dialog = CommandDialog::OneWholeNumber};
}

} // namespace seriation_params

inline constexpr CommandDefinition SeriationOneModeCommand = seriation_params::Seriation(
    SeriationOneModeCode, seriation_params::OneModeNeeds, "1-Mode Seriation", &RunSeriateOneMode);
inline constexpr CommandDefinition SeriationTwoModeCommand =
    seriation_params::Seriation(SeriationTwoModeCode, seriation_params::TwoModeSeriationNeeds,
                                "2-Mode Seriation", &RunSeriateTwoMode);
inline constexpr CommandDefinition ClumpingOneModeCommand = seriation_params::Clumping(
    ClumpingOneModeCode, seriation_params::OneModeNeeds, &RunClumpOneMode);
// Takes the full list, so ValidPermutation applies here though it does not for the two-mode
// seriation.
inline constexpr CommandDefinition ClumpingTwoModeCommand = seriation_params::Clumping(
    ClumpingTwoModeCode, seriation_params::TwoModeNeeds, &RunClumpTwoMode);

inline constexpr CommandDefinition REnumerationCommand =
    seriation_params::REnumeration<false>(REnumerationCode);
// The code and the template argument are given separately and nothing ties them together: a
// mismatched pair would still compile.
inline constexpr CommandDefinition REnumerationWeightedCommand =
    seriation_params::REnumeration<true>(REnumerationWeightedCode);

} // namespace vanzo
