// The definitions of Operations > Network + Scalar > Line Values: the line
// values of the current network with the scalar (the current vector of
// dimension 1), and their N macro rows (MULMATRIXSCALAR .. MAXMATRIXSCALAR).
// Above the Limit for Large Network the menu item asks whether to make a new
// network; the macro line's last number tells it (1 new). And Vector > Make
// 2-Mode Network > Row, Col (VEC2MROW, VEC2MCOL): a new network from the
// current vector.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/vector_network_changes.h"

namespace vanzo {

bool HasNetworkAndScalar(const Session& s);
bool HasScalarNotZero(const Session& s);

template <ScalarOperation Operation>
bool RunLineValuesWithScalar(CommandRun& r, std::span<const double> values) {
    LineValuesWithScalar(r.s, Operation, values.back() != 0);
    return true;
}

template <bool Row> bool RunVectorToTwoModeNetwork(CommandRun& r, std::span<const double>) {
    return VectorToTwoModeNetwork(r.s, Row);
}

namespace scalar_params {

bool HasVectorForNetwork(const Session& s);
inline constexpr Need VectorNeeds[] = {{&HasVectorForNetwork, ""}};

template <bool Row> constexpr CommandDefinition TwoModeOfVector(CommandCode code) {
    return {.code = code,
            .grammar = "vec",
            .needs = VectorNeeds,
            .run = &RunVectorToTwoModeNetwork<Row>,
            .result = CommandResult::NetworkAsNew};
}

inline constexpr Need ScalarNeeds[] = {
    {&HasNetworkAndScalar, "Network and Scalar (Vector with dimension 1) needed."}};
// The Divide by Scalar item refuses a scalar of 0 before it asks.
inline constexpr Need NotZero{&HasScalarNotZero, "Scalar should not be 0."};

template <ScalarOperation Operation> constexpr CommandDefinition WithScalar(CommandCode code) {
    return {.code = code,
            .grammar = "net vec one",
            .needs = ScalarNeeds,
            .run = &RunLineValuesWithScalar<Operation>,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = 2};
}

} // namespace scalar_params

inline constexpr CommandDefinition MultiplyByScalarCommand =
    scalar_params::WithScalar<ScalarOperation::Multiply>(MultiplyByScalarCode);
inline constexpr CommandDefinition AddScalarCommand =
    scalar_params::WithScalar<ScalarOperation::Add>(AddScalarCode);
inline constexpr CommandDefinition SubtractScalarCommand =
    scalar_params::WithScalar<ScalarOperation::Subtract>(SubtractScalarCode);
inline constexpr CommandDefinition DivideByScalarCommand =
    scalar_params::WithScalar<ScalarOperation::Divide>(DivideByScalarCode);
inline constexpr CommandDefinition MinWithScalarCommand =
    scalar_params::WithScalar<ScalarOperation::Min>(MinWithScalarCode);
inline constexpr CommandDefinition MaxWithScalarCommand =
    scalar_params::WithScalar<ScalarOperation::Max>(MaxWithScalarCode);

inline constexpr CommandDefinition VectorToRowCommand =
    scalar_params::TwoModeOfVector<true>(VectorToRowCode);
inline constexpr CommandDefinition VectorToColumnCommand =
    scalar_params::TwoModeOfVector<false>(VectorToColumnCode);

} // namespace vanzo
