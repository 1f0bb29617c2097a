// Commands that make a new vector from two vectors, value by value, or by
// joining them. A vector of dimension 1 (a scalar) stands for every element
// of the other operand. Each result is made current.
#pragma once

#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

enum class MinMaxKind { Min, Max };

void AddVectors(Session& s, const vec& a, const vec& b);
void SubtractVectors(Session& s, const vec& a, const vec& b);
void MultiplyVectors(Session& s, const vec& a, const vec& b);
// b_i = 0 gives DivideByZeroResult, or ZeroByZeroResult when a_i is 0 too.
void DivideVectors(Session& s, const vec& a, const vec& b);
void MinMaxOfVectors(Session& s, const vec& a, const vec& b, MinMaxKind kind);
// a's values, then b's.
void FuseVectors(Session& s, const vec& a, const vec& b);

// Whether two vectors may be combined element by element: equal dimensions,
// or one of them a scalar (neither empty).
bool ElementwiseOperands(const vec& a, const vec& b);

} // namespace vanzo
