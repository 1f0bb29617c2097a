// Networks changed by the values of the current vector or of a scalar (a
// vector of dimension 1): coordinates and loops from a vector, line values
// multiplied by the values of their ends or computed from them, lines
// removed inside clusters by a value per cluster, a vector as a one-row or
// one-column two-mode network, and line-value arithmetic with a scalar.
// asNew makes the change on a copy that becomes the current network.
#pragma once

#include "core/base/command_code.h"
#include "core/model/objects.h"

#include <cstdint>
#include <optional>

namespace vanzo {

struct Session;

inline constexpr CommandCode PutCoordinateCode{'N', "PUTCOORD"};
inline constexpr CommandCode PutLoopsCode{'N', "PUTLOOPS"};
inline constexpr CommandCode VectorTimesNetworkCode{'N', "VECNET"};
inline constexpr CommandCode VectorTimesTwoModeCode{'N', "VEC2MNET"};
inline constexpr CommandCode VectorsToLineValuesCode{'N', "NETVECT"};
inline constexpr CommandCode RemoveLinesByVectorCode{'N', "REMLINCLUV"};
inline constexpr CommandCode VectorToRowCode{'N', "VEC2MROW"};
inline constexpr CommandCode VectorToColumnCode{'N', "VEC2MCOL"};
inline constexpr CommandCode MultiplyByScalarCode{'N', "MULMATRIXSCALAR"};
inline constexpr CommandCode AddScalarCode{'N', "ADDMATRIXSCALAR"};
inline constexpr CommandCode SubtractScalarCode{'N', "SUBTRACTMATRIXSCALAR"};
inline constexpr CommandCode DivideByScalarCode{'N', "DIVIDEMATRIXSCALAR"};
inline constexpr CommandCode MinWithScalarCode{'N', "MINMATRIXSCALAR"};
inline constexpr CommandCode MaxWithScalarCode{'N', "MAXMATRIXSCALAR"};

// What a vector's values become: the x, y or z coordinate, the radius
// (lower values nearer the centre, or higher), the angle in degrees, or the
// angle stretched to 0-360. The number is the line's.
enum class VertexCoordinate {
    X = 1,
    Y = 2,
    Z = 3,
    RadiusLowerHigher = 4,
    RadiusHigherLower = 5,
    Angle = 6,
    StretchedAngle = 7,
};
// The coordinate numbered k (1..7); none for any other number.
std::optional<VertexCoordinate> VertexCoordinateNumbered(std::int64_t k);
constexpr int VertexCoordinateNumber(VertexCoordinate what) {
    return static_cast<int>(what);
}
constexpr bool IsRadius(VertexCoordinate what) {
    return what == VertexCoordinate::RadiusLowerHigher ||
           what == VertexCoordinate::RadiusHigherLower;
}

// False, with nothing done, for a network without vertex records.
bool PutCoordinate(Session& s, VertexCoordinate what, bool asNew);
void PutLoops(Session& s, bool asNew, bool asEdges);
// rows: the values of the initial (first-mode) ends multiply the lines,
// else those of the terminal (second-mode) ends. Always a new network.
void VectorTimesNetwork(Session& s, bool rows);
void VectorTimesTwoModeNetwork(Session& s, bool rows);
// operation 1 sum, 2 difference, 3 product, 4 quotient, 5 min, 6 max,
// 7 initial, 8 terminal.
void VectorsToLineValues(Session& s, const vec& first, const vec& second, int operation,
                         bool asNew);
// Lines inside cluster c (1..the vector's dimension) whose value is lower
// (higher) than the vector's value c are removed.
void RemoveLinesInsideClustersByVector(Session& s, bool asNew, bool lower);
// False, with a message, when the memory for the network is not there.
bool VectorToTwoModeNetwork(Session& s, bool row);

enum class ScalarOperation { Multiply = 1, Add, Subtract, Divide, Min, Max };
void LineValuesWithScalar(Session& s, ScalarOperation operation, bool asNew);

} // namespace vanzo
