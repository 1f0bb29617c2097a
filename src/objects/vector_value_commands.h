// The definitions of the commands on the current vector that ask nothing:
// Vector > Create Scalar > Min .. Standard deviation, Vector > Transform >
// Absolute .. Ln and Normalize > Sum .. Standardize, and their V macro rows
// (MINSCALAR .. STDEVSCALAR, ABS1VEC .. STAND1VEC); and the transforms by a
// constant that ask it, Multiply by, Divide by, Add Constant and Power
// (MUL1VEC, DIV1VEC, ADDCONSTVEC, POWER1VEC); and Operations > Vector +
// Permutation > Reorder Vector (REORVECT). Each makes a new vector,
// which becomes current; the menu item ends without a word when there is no
// vector.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_scalars.h"
#include "objects/vector_transforms.h"

namespace vanzo {

bool HasVector(const Session& s);

void NormalizeVectorBySum(Session& s);
void NormalizeVectorByMax(Session& s);
void NormalizeVectorByDimension(Session& s);
void NormalizeVectorByDimensionMinus1(Session& s);

bool RunMultiplyVector(CommandRun& r, std::span<const double> values);
bool RunDivideVector(CommandRun& r, std::span<const double> values);
bool RunAddConstantToVector(CommandRun& r, std::span<const double> values);
bool RunPowerVector(CommandRun& r, std::span<const double> values);
bool IsNotZero(std::span<const double> values);
bool HasVectorAndPermutationOfItsSize(const Session& s);
bool HasValidPermutationOfVector(const Session& s);

namespace vector_params {

inline constexpr Need VectorNeeds[] = {{&HasVector, ""}};

constexpr CommandDefinition OnVector(CommandCode code,
                                     bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "vec",
            .needs = VectorNeeds,
            .run = run,
            .result = CommandResult::NewVector};
}

// A constant asked in the one-field box, proposed the same every time and
// shown with 6 decimals; a played macro asks it again, proposing the line's.
constexpr CommandParam Constant(std::string_view prompt, double proposed, std::size_t lineArg,
                                std::string_view reaskPrompt = {}) {
    return {.kind = ParamKind::Real,
            .prompt = prompt,
            .ranged = false,
            .lineArg = lineArg,
            .proposedDecimals = 6,
            .proposed = proposed,
            .reaskPrompt = reaskPrompt};
}
inline constexpr CommandParam MultiplyParams[] = {Constant("Multiply vector by", 1, 2)};
inline constexpr CommandParam DivideParams[] = {Constant("Divide vector by", 1, 2)};
inline constexpr CommandParam AddConstantParams[] = {
    Constant("Constant to add to vector values", 0, 1)};
// The menu's prompt has always ended with a blank; the macro's has not.
inline constexpr CommandParam PowerParams[] = {Constant("Exponent ", 1, 2, "Exponent")};

constexpr CommandDefinition ByConstant(CommandCode code, std::string_view grammar,
                                       std::string_view caption,
                                       std::span<const CommandParam> params,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = grammar,
            .needs = VectorNeeds,
            .caption = caption,
            .params = params,
            .run = run,
            .result = CommandResult::NewVector,
            .dialog = CommandDialog::OneRealNumber,
            .asksWhenPlayed = true};
}

// Reordering: the line warns in its own words; the menu item tests the
// permutation's values too.
inline constexpr Need ReorderNeeds[] = {
    {&HasVectorAndPermutationOfItsSize, "Cannot reorder vector!"}};
inline constexpr Need ReorderMenuNeeds[] = {
    {&HasVectorAndPermutationOfItsSize, "Cannot Reorder."},
    {&HasValidPermutationOfVector, "This is not a valid Permutation."}};

} // namespace vector_params

// Scalars: a vector of one value.
inline constexpr CommandDefinition MinScalarCommand =
    vector_params::OnVector(MinscalarVCode, &RunOperation<&MinScalar>);
inline constexpr CommandDefinition MaxScalarCommand =
    vector_params::OnVector(MaxscalarVCode, &RunOperation<&MaxScalar>);
inline constexpr CommandDefinition NumberScalarCommand =
    vector_params::OnVector(NumberscalarVCode, &RunOperation<&NumberScalar>);
inline constexpr CommandDefinition SumScalarCommand =
    vector_params::OnVector(SumscalarVCode, &RunOperation<&SumScalar>);
inline constexpr CommandDefinition MeanScalarCommand =
    vector_params::OnVector(AveragescalarVCode, &RunOperation<&MeanScalar>);
inline constexpr CommandDefinition MedianScalarCommand =
    vector_params::OnVector(MedianscalarVCode, &RunOperation<&MedianScalar>);
inline constexpr CommandDefinition StdDevScalarCommand =
    vector_params::OnVector(StdevscalarVCode, &RunOperation<&StdDevScalar>);

// Transforms value by value.
inline constexpr CommandDefinition AbsoluteVectorCommand =
    vector_params::OnVector(Abs1vecVCode, &RunOperation<&AbsoluteVector>);
inline constexpr CommandDefinition SqrtAbsVectorCommand =
    vector_params::OnVector(Sqrt1vecVCode, &RunOperation<&SqrtAbsVector>);
inline constexpr CommandDefinition TruncateVectorCommand =
    vector_params::OnVector(Trunc1vecVCode, &RunOperation<&TruncateVector>);
inline constexpr CommandDefinition InvertVectorCommand =
    vector_params::OnVector(Inv1vecVCode, &RunOperation<&InvertVector>);
inline constexpr CommandDefinition CumulateVectorCommand =
    vector_params::OnVector(CumulvecVCode, &RunOperation<&CumulateVector>);
inline constexpr CommandDefinition ExpVectorCommand =
    vector_params::OnVector(Exp1vecVCode, &RunCheckedOperation<&ExpVector>);
inline constexpr CommandDefinition LnVectorCommand =
    vector_params::OnVector(Ln1vecVCode, &RunCheckedOperation<&LnVector>);

// Normalized and standardized.
inline constexpr CommandDefinition NormalizeBySumCommand =
    vector_params::OnVector(Norsum1vecVCode, &RunOperation<&NormalizeVectorBySum>);
inline constexpr CommandDefinition NormalizeByMaxCommand =
    vector_params::OnVector(Normax1vecVCode, &RunOperation<&NormalizeVectorByMax>);
inline constexpr CommandDefinition NormalizeByDimensionCommand =
    vector_params::OnVector(Nordim1vecVCode, &RunOperation<&NormalizeVectorByDimension>);
inline constexpr CommandDefinition NormalizeByDimensionMinus1Command = vector_params::OnVector(
    Nordimminus11vecVCode, &RunOperation<&NormalizeVectorByDimensionMinus1>);
inline constexpr CommandDefinition StandardizeVectorCommand =
    vector_params::OnVector(Stand1vecVCode, &RunOperation<&StandardizeVector>);

// Transforms by a constant. The Divide by item ends without a word on an
// accepted 0; a macro line divides by it.
inline constexpr CommandDefinition MultiplyVectorCommand =
    vector_params::ByConstant(Mul1VecCode, "vec word sreal", "Multiply by",
                              vector_params::MultiplyParams, &RunMultiplyVector);
inline constexpr CommandDefinition DivideVectorCommand = vector_params::ByConstant(
    Div1VecCode, "vec word sreal", "Divide by", vector_params::DivideParams, &RunDivideVector);
inline constexpr CommandDefinition AddConstantToVectorCommand =
    vector_params::ByConstant(AddConstVecCode, "vec sreal", "Add Constant",
                              vector_params::AddConstantParams, &RunAddConstantToVector);
inline constexpr CommandDefinition PowerVectorCommand = vector_params::ByConstant(
    Power1VecCode, "vec word sreal", "Power", vector_params::PowerParams, &RunPowerVector);

inline constexpr CommandDefinition ReorderVectorCommand{.code = ReorVectCode,
                                                        .grammar = "vec perm",
                                                        .needs = vector_params::ReorderNeeds,
                                                        .run = &RunCheckedOperation<&ReorderVector>,
                                                        .result = CommandResult::NewVector};

} // namespace vanzo
