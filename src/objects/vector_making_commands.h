// The definitions of the commands that make a vector from a dimension or a
// cell: Vector > Create Constant Vector (CONSTANTVEC), the identity vector
// of a macro line (IDVEC) and Vector > Create Scalar > Select i-th Cell from
// Vector (ITHSCALAR). A played macro asks a line's dimension again.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_value_commands.h"

#include <optional>
#include <string>

namespace vanzo {

bool RunConstantVector(CommandRun& r, std::span<const double> values);
bool RunIdentityVector(CommandRun& r, std::span<const double> values);
bool RunIthScalar(CommandRun& r, std::span<const double> values);
// The largest dimension of a vector or cluster a dialog accepts.
std::int64_t LargestObjectDimension(const Session& s);
// The current network's size, proposed as the dimension when there is one.
std::optional<std::int64_t> NetworkSizeIfAny(const Session& s);
// The dimension as kept: at most the largest 32-bit number.
std::string KeptVectorDimension(const Session& s, double n);
// The constant as kept: 6 decimals, small values in scientific form.
std::string KeptVectorConstant(const Session& s, double x);
// The current vector's dimension (0 without one).
std::int64_t CurrentVectorDimension(const Session& s);

namespace vector_making_params {

// The line carries any dimension (the procedure refuses what cannot be
// held); a played macro asks it again in its own words.
constexpr CommandParam Dimension(std::size_t lineArg) {
    return {.prompt = "Dimension",
            .low = 1,
            .refusal = "Input Dimension of Partition [1..{high}].",
            .lineArg = lineArg,
            .kept = "r:ConstantVectorDimension",
            .runsTyped = true,
            .keptText = &KeptVectorDimension,
            .reaskPrompt = "Dimension of Vector",
            .lineUnranged = true,
            .sizedHigh = &LargestObjectDimension,
            .proposedBy = &NetworkSizeIfAny};
}
inline constexpr CommandParam ConstantParams[] = {Dimension(1),
                                                  {.kind = ParamKind::Real,
                                                   .prompt = "Constant",
                                                   .ranged = false,
                                                   .refusal = "Input Constant.",
                                                   .lineArg = 0,
                                                   .kept = "r:ConstantVectorValue",
                                                   .proposedDecimals = 6,
                                                   .runsTyped = true,
                                                   .keptText = &KeptVectorConstant,
                                                   .keptWhenPlayed = true}};
inline constexpr CommandParam IdentityParams[] = {Dimension(0)};
inline constexpr CommandParam CellParams[] = {{.prompt = "Cell Number [1..{high}]",
                                               .low = 1,
                                               .refusal = "Cell Number [1..{high}] needed!",
                                               .lineArg = 1,
                                               .kept = "r:IthCell",
                                               .sizedHigh = &CurrentVectorDimension}};

} // namespace vector_making_params

inline constexpr CommandDefinition ConstantVectorCommand{.code = ConstantVecCode,
                                                         .grammar = "sreal dim",
                                                         .caption = "Create Constant Vector",
                                                         .params =
                                                             vector_making_params::ConstantParams,
                                                         .run = &RunConstantVector,
                                                         .result = CommandResult::NewVector,
                                                         .asksWhenPlayed = true};
inline constexpr CommandDefinition IdentityVectorCommand{.code = IdVecCode,
                                                         .grammar = "dim",
                                                         .caption = "Create Identity Vector",
                                                         .params =
                                                             vector_making_params::IdentityParams,
                                                         .run = &RunIdentityVector,
                                                         .result = CommandResult::NewVector,
                                                         .asksWhenPlayed = true};
// The cell out of range: the line is refused in the dialog's words.
inline constexpr CommandDefinition IthScalarCommand{.code = IthScalarCode,
                                                    .grammar = "vec sint",
                                                    .needs = vector_params::VectorNeeds,
                                                    .caption = "Select Cell",
                                                    .params = vector_making_params::CellParams,
                                                    .run = &RunIthScalar,
                                                    .result = CommandResult::NewVector,
                                                    .dialog = CommandDialog::OneWholeNumber};

} // namespace vanzo
