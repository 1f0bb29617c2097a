// The definitions of the Vectors menu's commands on the first vector with
// the second: Add, Subtract, Multiply, Divide, Min, Max, Fuse Vectors,
// Linear Regression, Transform > Cartesian -> Polar, Polar -> Cartesian and
// Info, and their V macro rows (ADDV, SUBV, MULV, DIVV, MINV, MAXV, FUSEV,
// LINREG, CARTPOL, CARTPOLN, POLCART, POLCARTN, INFO2VEC). The menu item
// takes the current vector and the one the second selector shows; the line
// names both. The item and the line word a refusal each their own way.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_coordinates.h"

namespace vanzo {

bool HasTwoVectors(const Session& s, std::span<vec* const> vectors);
// Of one dimension, or one of them a scalar.
bool HasElementwiseVectors(const Session& s, std::span<vec* const> vectors);
bool HasTwoVectorsOfOneDimension(const Session& s, std::span<vec* const> vectors);

bool RunAddVectors(CommandRun& r, std::span<const double>);
bool RunSubtractVectors(CommandRun& r, std::span<const double>);
bool RunMultiplyVectors(CommandRun& r, std::span<const double>);
bool RunDivideVectors(CommandRun& r, std::span<const double>);
bool RunMinOfVectors(CommandRun& r, std::span<const double>);
bool RunMaxOfVectors(CommandRun& r, std::span<const double>);
bool RunFuseVectors(CommandRun& r, std::span<const double>);
bool RunLinearRegression(CommandRun& r, std::span<const double>);
bool RunPearsonCorrelation(CommandRun& r, std::span<const double>);
template <void (*Transform)(Session&, const vec&, const vec&, bool), bool Normalized>
bool RunCoordinates(CommandRun& r, std::span<const double>) {
    Transform(r.s, *r.vectors[0], *r.vectors[1], Normalized);
    return true;
}

namespace vector_pair_params {

inline constexpr ObjectParam Vectors[] = {{CommandObject::Vector, 0},
                                          {CommandObject::SecondVector, 1}};

inline constexpr Need ElementwiseNeeds[] = {
    {.message = "Select two Vectors of same dimensions\n(or one Scalar) first.",
     .lineMessage = "Vectors must be of same dimensions\n(or one Vector and one Scalar).",
     .holdsForVectors = &HasElementwiseVectors}};
inline constexpr Need FuseNeeds[] = {
    {.message = "Select two Vectors first.", .holdsForVectors = &HasTwoVectors}};
constexpr const char* LineSameDimensions = "Vectors must be of same dimensions!";
inline constexpr Need StatisticsNeeds[] = {
    {.message = "Select two vectors of same dimensions first!",
     .lineMessage = LineSameDimensions,
     .holdsForVectors = &HasTwoVectorsOfOneDimension}};
inline constexpr Need CoordinatesNeeds[] = {
    {.message = "Select two vectors of same dimensions first.",
     .lineMessage = LineSameDimensions,
     .holdsForVectors = &HasTwoVectorsOfOneDimension}};

constexpr CommandDefinition OfTwo(CommandCode code, std::span<const Need> needs,
                                  bool (*run)(CommandRun&, std::span<const double>),
                                  CommandResult result = CommandResult::NewVector) {
    return {.code = code,
            .grammar = "vec vec2",
            .needs = needs,
            .run = run,
            .result = result,
            .vectors = Vectors};
}

} // namespace vector_pair_params

inline constexpr CommandDefinition AddVectorsCommand =
    vector_pair_params::OfTwo(AddvVCode, vector_pair_params::ElementwiseNeeds, &RunAddVectors);
inline constexpr CommandDefinition SubtractVectorsCommand =
    vector_pair_params::OfTwo(SubvVCode, vector_pair_params::ElementwiseNeeds, &RunSubtractVectors);
inline constexpr CommandDefinition MultiplyVectorsCommand =
    vector_pair_params::OfTwo(MulvVCode, vector_pair_params::ElementwiseNeeds, &RunMultiplyVectors);
inline constexpr CommandDefinition DivideVectorsCommand =
    vector_pair_params::OfTwo(DivvVCode, vector_pair_params::ElementwiseNeeds, &RunDivideVectors);
inline constexpr CommandDefinition MinOfVectorsCommand =
    vector_pair_params::OfTwo(MinvVCode, vector_pair_params::ElementwiseNeeds, &RunMinOfVectors);
inline constexpr CommandDefinition MaxOfVectorsCommand =
    vector_pair_params::OfTwo(MaxvVCode, vector_pair_params::ElementwiseNeeds, &RunMaxOfVectors);
inline constexpr CommandDefinition FuseVectorsCommand =
    vector_pair_params::OfTwo(FuseVCode, vector_pair_params::FuseNeeds, &RunFuseVectors);

// The estimates and the errors; false (a line stops) when a vector does not vary.
inline constexpr CommandDefinition LinearRegressionCommand =
    vector_pair_params::OfTwo(LinRegCode, vector_pair_params::StatisticsNeeds, &RunLinearRegression,
                              CommandResult::VectorsRefilled);
inline constexpr CommandDefinition PearsonCorrelationCommand =
    vector_pair_params::OfTwo(Info2VecCode, vector_pair_params::StatisticsNeeds,
                              &RunPearsonCorrelation, CommandResult::Report);

// Twins of the Draw window's square or not: the menu item asks which, the
// line's code tells it.
inline constexpr CommandDefinition CartesianToPolarCommand = vector_pair_params::OfTwo(
    CartPolCode, vector_pair_params::CoordinatesNeeds, &RunCoordinates<&CartesianToPolar, false>,
    CommandResult::VectorsRefilled);
inline constexpr CommandDefinition CartesianToPolarNormalizedCommand = vector_pair_params::OfTwo(
    CartpolnVCode, vector_pair_params::CoordinatesNeeds, &RunCoordinates<&CartesianToPolar, true>,
    CommandResult::VectorsRefilled);
inline constexpr CommandDefinition PolarToCartesianCommand = vector_pair_params::OfTwo(
    PolCartCode, vector_pair_params::CoordinatesNeeds, &RunCoordinates<&PolarToCartesian, false>,
    CommandResult::VectorsRefilled);
inline constexpr CommandDefinition PolarToCartesianNormalizedCommand = vector_pair_params::OfTwo(
    PolcartnVCode, vector_pair_params::CoordinatesNeeds, &RunCoordinates<&PolarToCartesian, true>,
    CommandResult::VectorsRefilled);

} // namespace vanzo
