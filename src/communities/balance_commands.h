// The definitions of structural balance partitioning: the plain form
// (BALANCE), relaxed balance (BALANCE1M, and BALANCE1P with diagonal blocks
// only positive or null), prespecified balance (BALANCE1M_PRE) and the
// two-mode forms (BALANCE2M, BALANCE2M_PRE). The RUN button of the Options
// window's signed page runs the one its boxes and the network's modes pick,
// with the page's values ("o:" options, kept under their "Form9." keys);
// Network > Signed Network > Info > Structural Balance Inconsistency runs the
// plain form with 0 repetitions, asking alpha. Every line carries the network,
// the start partition and six numbers: repetitions, alpha, three options and
// the penalty; its code word after "BALANCE" picks the form.
#pragma once

#include "communities/balance.h"
#include "communities/block_balance.h"
#include "communities/morale_commands.h"
#include "core/frame/command_definition.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

// values: alpha, repetitions and the minimum size of clusters.
bool RunStructuralBalance(CommandRun& r, std::span<const double> values);
// values (all the others): repetitions, alpha, the three options of the
// line, penalty. Relaxed: null blocks, minimum size, their location.
// Prespecified: minimum size (the others unused). Two-mode: null blocks,
// minimum row and column sizes. Two-mode prespecified: unused, minimum row
// and column sizes. The prespecified forms get the second and third
// partition (objects) and the current and second vector (vectors), used by
// the constraints the page's boxes turn on.
template <bool Diagonal> bool RunRelaxedBalance(CommandRun& r, std::span<const double> values);
bool RunPrespecifiedBalance(CommandRun& r, std::span<const double> values);
bool RunTwoModeBalance(CommandRun& r, std::span<const double> values);
bool RunTwoModePrespecifiedBalance(CommandRun& r, std::span<const double> values);

// A one-mode network and a partition of its size.
bool HasOneModeNetworkAndPartitionOfItsSize(const Session& s);
// Every vertex of the second mode in a cluster above the first mode's.
bool HasPartitionFittingTwoModes(const Session& s);

// The form a line's code word names by its characters after "BALANCE":
// "2M_PRE", "1M_PRE", then "2M", "1M", "1P"; any other rest is the plain form.
const CommandDefinition* BalanceByVariant(std::string_view code);

namespace balance_params {

inline constexpr char Grammar[] = "net part int real int int int real";
inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

inline constexpr Need PlainNeeds[] = {{&HasOneModeNetworkAndPartitionOfItsSize,
                                       "1-Mode Network and Partition of equal size needed."}};
// The RUN button's checks before it runs a form, in their order.
inline constexpr Need RunNeeds[] = {Needs::NetworkAndPartitionOfEqualSize,
                                    {&HasNoZeroInPartition, morale_params::ValueZero}};
inline constexpr Need TwoModeRunNeeds[] = {
    Needs::NetworkAndPartitionOfEqualSize,
    {&HasNoZeroInPartition, morale_params::ValueZero},
    {&HasPartitionFittingTwoModes, "Partition is not compatible with selected 2-mode network."}};

inline constexpr std::string_view AlphaRefusal =
    "Input Importance of Neg/Pos errors (alpha) [0.00..1.00]";

// The plain form's alpha, asked by Structural Balance Inconsistency in its
// one-field box and kept with 2 decimals; the run gets it as typed.
inline constexpr CommandParam PlainParams[] = {
    {.kind = ParamKind::Real,
     .prompt = "Real number between 0.00 and 1.00",
     .low = 0,
     .high = 1,
     .refusal = AlphaRefusal,
     .lineArg = 3,
     .kept = "o:alpha",
     .keptDecimals = 2,
     .runsTyped = true},
    {.kind = ParamKind::Whole32, .ranged = false, .lineArg = 2, .kept = "o:Edit10"},
    {.kind = ParamKind::Whole32, .ranged = false, .lineArg = 5, .kept = "o:Edit11"},
};

// A value of the page the line carries; an empty place: the page has none
// for it (0). The line may not carry a negative option or penalty.
inline constexpr CommandParam Option(std::size_t arg, std::string_view kept) {
    return {.kind = ParamKind::Whole32,
            .low = 0,
            .high = Unbounded,
            .refusal = "Negative numbers are not allowed in this line.",
            .lineArg = arg,
            .kept = kept};
}
inline constexpr CommandParam Repetitions{
    .kind = ParamKind::Whole32, .ranged = false, .lineArg = 2, .kept = "o:Edit10"};
inline constexpr CommandParam Alpha{.kind = ParamKind::Real32,
                                    .low = 0,
                                    .high = 1,
                                    .refusal = AlphaRefusal,
                                    .lineArg = 3,
                                    .kept = "o:alpha"};
inline constexpr CommandParam Penalty{.kind = ParamKind::Real32,
                                      .low = 0,
                                      .high = Unbounded,
                                      .refusal = "Negative numbers are not allowed in this line.",
                                      .lineArg = 7,
                                      .kept = "o:Edit14"};

inline constexpr CommandParam RelaxedParams[] = {
    Repetitions, Alpha, Option(4, "o:Edit13"), Option(5, "o:Edit11"), Option(6, "o:RadioGroup2"),
    Penalty};
inline constexpr CommandParam PrespecifiedParams[] = {
    Repetitions, Alpha, Option(4, "o:Edit11"), Option(5, ""), Option(6, ""), Penalty};
inline constexpr CommandParam TwoModeParams[] = {Repetitions,           Alpha,
                                                 Option(4, "o:Edit13"), Option(5, "o:Edit11"),
                                                 Option(6, "o:Edit12"), Penalty};
inline constexpr CommandParam TwoModePrespecifiedParams[] = {
    Repetitions, Alpha, Option(4, ""), Option(5, "o:Edit11"), Option(6, "o:Edit12"), Penalty};

// The relaxed forms' location of the null blocks, refused after the ranges.
std::optional<std::string> LocationRefusal(const Session& s, std::span<const double> values);

// The constraints' objects: the second and third partition and the current
// and second vector, as the main window's selectors show them.
inline constexpr ObjectParam ConstraintPartitions[] = {
    {.object = CommandObject::SecondPartition, .takenFromSelectors = true},
    {.object = CommandObject::ThirdPartition, .takenFromSelectors = true}};
inline constexpr ObjectParam ConstraintVectors[] = {
    {.object = CommandObject::Vector, .takenFromSelectors = true},
    {.object = CommandObject::SecondVector, .takenFromSelectors = true}};

// A block form; a prespecified one gets the constraints' objects.
constexpr CommandDefinition BlockForm(
    CommandCode code, std::span<const CommandParam> params,
    bool (*run)(CommandRun&, std::span<const double>), bool prespecified,
    std::optional<std::string> (*lineRefusal)(const Session&, std::span<const double>) = nullptr) {
    return {.code = code,
            .grammar = Grammar,
            .params = params,
            .run = run,
            .result = CommandResult::PartitionsRefilled,
            .objects = prespecified ? std::span<const ObjectParam>(ConstraintPartitions)
                                    : std::span<const ObjectParam>(),
            .vectors = prespecified ? std::span<const ObjectParam>(ConstraintVectors)
                                    : std::span<const ObjectParam>(),
            .lineRefusal = lineRefusal};
}

} // namespace balance_params

// The row of BALANCE matches every code word that starts with it
// (PickingRow, by BalanceByVariant).
inline constexpr CommandDefinition StructuralBalanceCommand{
    .code = BalanceCode,
    .grammar = balance_params::Grammar,
    .needs = balance_params::PlainNeeds,
    .caption = "Importance of Neg/Pos Error (Alpha) [0.00..1.00]",
    .params = balance_params::PlainParams,
    .run = &RunStructuralBalance,
    .result = CommandResult::PartitionsRefilled,
    .dialog = CommandDialog::OneRealNumber,
    .lineRangesFirst = true,
    .prefixLength = BalanceCode.word.size()};

inline constexpr CommandDefinition RelaxedBalanceCommand =
    balance_params::BlockForm(RelaxedBalanceCode, balance_params::RelaxedParams,
                              &RunRelaxedBalance<false>, false, &balance_params::LocationRefusal);
inline constexpr CommandDefinition RelaxedBalanceDiagonalCommand =
    balance_params::BlockForm(RelaxedBalanceDiagonalCode, balance_params::RelaxedParams,
                              &RunRelaxedBalance<true>, false, &balance_params::LocationRefusal);
inline constexpr CommandDefinition PrespecifiedBalanceCommand = balance_params::BlockForm(
    PrespecifiedBalanceCode, balance_params::PrespecifiedParams, &RunPrespecifiedBalance, true);
inline constexpr CommandDefinition TwoModeBalanceCommand = balance_params::BlockForm(
    TwoModeBalanceCode, balance_params::TwoModeParams, &RunTwoModeBalance, false);
inline constexpr CommandDefinition TwoModePrespecifiedBalanceCommand = balance_params::BlockForm(
    TwoModePrespecifiedBalanceCode, balance_params::TwoModePrespecifiedParams,
    &RunTwoModePrespecifiedBalance, true);

} // namespace vanzo
