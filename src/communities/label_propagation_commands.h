// The definitions of label propagation, standard and fast, from a random
// start or optimising the current partition, plain and signed: the
// Network > Create Partition > Label Propagation items, their signed twins
// under Network > Signed Network > Create Partition, and the LABPROP,
// LABPROPOPT, FLABPROP and FLABPROPOPT macro rows with and without SIGNED.
// A signed form and its plain twin propose and keep the same values.
#pragma once

#include "communities/community_commands.h"
#include "communities/label_propagation.h"
#include "core/frame/command_definition.h"

#include <cstdint>
#include <limits>

namespace vanzo {

// values: the maximum number of iterations, the tie rule and the iteration
// from which loops count (the standard forms), or the maximum (the fast ones).
bool RunStandardLabelPropagation(CommandRun& r, std::span<const double> values);
bool RunStandardLabelPropagationOptimize(CommandRun& r, std::span<const double> values);
bool RunStandardLabelPropagationSigned(CommandRun& r, std::span<const double> values);
bool RunStandardLabelPropagationOptimizeSigned(CommandRun& r, std::span<const double> values);
bool RunFastLabelPropagationRandom(CommandRun& r, std::span<const double> values);
bool RunFastLabelPropagationOptimize(CommandRun& r, std::span<const double> values);
bool RunFastLabelPropagationSigned(CommandRun& r, std::span<const double> values);
bool RunFastLabelPropagationOptimizeSigned(CommandRun& r, std::span<const double> values);

// A whole number kept as its text (a value the settings file keeps as a token).
std::string WholeNumberText(const Session& s, double x);

bool HasNegativeLineIn(const Session& s);

namespace label_propagation_params {

inline constexpr double MaxWhole32 = std::numeric_limits<std::int32_t>::max();

inline constexpr CommandParam Iterations(std::size_t arg, std::string_view kept) {
    return {.prompt = "Maximum number of iterations",
            .low = 1,
            .high = MaxWhole32,
            .refusal = "Input maximum number of iterations.",
            .lineArg = arg,
            .kept = kept};
}
inline constexpr CommandParam TieRule(std::string_view prompt, std::size_t arg,
                                      std::string_view kept) {
    return {.prompt = prompt,
            .low = TieRandom,
            .high = TieLarger,
            .refusal = "In case of selecting between two clusters with equal sizes:\n 0: select "
                       "one cluster by random\n 1: always select smaller cluster\n 2: always "
                       "select larger cluster",
            .lineArg = arg,
            .kept = kept,
            .keptText = &WholeNumberText};
}
inline constexpr CommandParam LoopsFrom(std::size_t arg, std::string_view kept, bool keptAsText) {
    return {.prompt = " \nStart including loops with iteration",
            .low = 1,
            .high = MaxWhole32,
            .refusal = "Input iteration number from which on loops are included in optimization.",
            .lineArg = arg,
            .kept = kept,
            .keptText = keptAsText ? &WholeNumberText : nullptr};
}
// The fast forms' one-field box takes any 32-bit whole number.
inline constexpr CommandParam FastIterations(std::size_t arg, std::string_view kept) {
    return {.kind = ParamKind::Whole32,
            .prompt = "Maximum number of iterations",
            .ranged = false,
            .lineArg = arg,
            .kept = kept};
}

// The line gives the loop iteration, the maximum and the tie rule; the dialog
// asks the maximum, the tie rule and the loop iteration.
inline constexpr CommandParam RandomStartParams[] = {
    Iterations(2, "r:LabelPropagationIterations"),
    TieRule("In case of equal counts select:\n  0: random cluster, 1: smaller cluster, 2: larger "
            "cluster  ",
            3, "r:LabelPropagationTie"),
    LoopsFrom(1, "r:LabelPropagationLoops", true)};
inline constexpr CommandParam OptimizeParams[] = {
    Iterations(3, "r:LabelPropagationOptimizeIterations"),
    TieRule("In case of equal counts select:\n 0: random cluster, 1: smaller cluster, 2: larger "
            "cluster  ",
            4, "r:LabelPropagationOptimizeTie"),
    LoopsFrom(2, "r:LabelPropagationOptimizeLoops", false)};
inline constexpr CommandParam FastRandomStartParams[] = {
    FastIterations(1, "r:FastLabelPropagationIterations")};
inline constexpr CommandParam FastOptimizeParams[] = {
    FastIterations(2, "r:FastLabelPropagationOptimizeIterations")};

// Without lines the random start ends without a word.
inline constexpr Need RandomStartNeeds[] = {{&HasNonEmptyNetwork, ""}};
inline constexpr Need OptimizeNeeds[] = {Needs::NetworkAndPartition};

// The menu sends a network with negative lines to the signed items and one
// without to the plain ones.
inline constexpr Need PlainMenuNeeds[] = {
    {&HasNoNegativeLine,
     "There are some negative lines in this network.\nUse special Label Propagation algorithm "
     "available for Signed networks:\nNetwork / Signed Network / Create Partition / Label "
     "Propagation."}};
inline constexpr Need SignedMenuNeeds[] = {
    {&HasNegativeLineIn, "There are no negative lines in this network.\nUse ordinary Label "
                         "Propagation algorithm:\n Network / Create Partition / Label "
                         "Propagation."}};

inline constexpr std::string_view StandardCaption = "Standard Label Propagation";
inline constexpr std::string_view StandardOptimizeCaption =
    "Optimizing with Standard Label Propagation";
inline constexpr std::string_view FastCaption = "Fast Label Propagation";
inline constexpr std::string_view FastOptimizeCaption = "Optimizing with Fast Label Propagation";

constexpr CommandDefinition Standard(CommandCode code, bool optimize,
                                     bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = optimize ? "net part int int int" : "net int int int",
            .needs = optimize ? std::span<const Need>(OptimizeNeeds) : RandomStartNeeds,
            .caption = optimize ? StandardOptimizeCaption : StandardCaption,
            .params = optimize ? std::span<const CommandParam>(OptimizeParams) : RandomStartParams,
            .run = run,
            .result = CommandResult::NewPartition};
}
constexpr CommandDefinition Fast(CommandCode code, bool optimize,
                                 bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = optimize ? "net part int" : "net int",
            .needs = optimize ? std::span<const Need>(OptimizeNeeds) : RandomStartNeeds,
            .caption = optimize ? FastOptimizeCaption : FastCaption,
            .params = optimize ? std::span<const CommandParam>(FastOptimizeParams)
                               : FastRandomStartParams,
            .run = run,
            .result = CommandResult::NewPartition,
            .dialog = CommandDialog::OneWholeNumber};
}

} // namespace label_propagation_params

inline constexpr CommandDefinition LabelPropagationCommand =
    label_propagation_params::Standard(LabelPropagationCode, false, &RunStandardLabelPropagation);
inline constexpr CommandDefinition LabelPropagationOptimizeCommand =
    label_propagation_params::Standard(LabelPropagationOptimizeCode, true,
                                       &RunStandardLabelPropagationOptimize);
inline constexpr CommandDefinition LabelPropagationSignedCommand =
    label_propagation_params::Standard(LabelPropagationSignedCode, false,
                                       &RunStandardLabelPropagationSigned);
inline constexpr CommandDefinition LabelPropagationOptimizeSignedCommand =
    label_propagation_params::Standard(LabelPropagationOptimizeSignedCode, true,
                                       &RunStandardLabelPropagationOptimizeSigned);
inline constexpr CommandDefinition FastLabelPropagationCommand =
    label_propagation_params::Fast(FastLabelPropagationCode, false, &RunFastLabelPropagationRandom);
inline constexpr CommandDefinition FastLabelPropagationOptimizeCommand =
    label_propagation_params::Fast(FastLabelPropagationOptimizeCode, true,
                                   &RunFastLabelPropagationOptimize);
inline constexpr CommandDefinition FastLabelPropagationSignedCommand =
    label_propagation_params::Fast(FastLabelPropagationSignedCode, false,
                                   &RunFastLabelPropagationSigned);
inline constexpr CommandDefinition FastLabelPropagationOptimizeSignedCommand =
    label_propagation_params::Fast(FastLabelPropagationOptimizeSignedCode, true,
                                   &RunFastLabelPropagationOptimizeSigned);

} // namespace vanzo
