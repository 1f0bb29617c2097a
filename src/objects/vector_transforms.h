// Commands that make a new vector from the current vector, value by value:
// by a constant, by a function, normalized, standardized or reordered; and
// the constant vector. Each result is appended to the vector list and made
// current; a command without a current vector does nothing.
#pragma once

#include "core/base/edition.h"

#include <string>

namespace vanzo {

struct MemoryStatus;
struct Session;

void MultiplyVectorByConstant(Session& s, double x);
// An element divided by 0 gives the Options window's division results.
void DivideVectorByConstant(Session& s, double x);
void AddConstantToVector(Session& s, double x);
void AbsoluteVector(Session& s);
void CumulateVector(Session& s);
void InvertVector(Session& s);
void SqrtAbsVector(Session& s);
void TruncateVector(Session& s);
// False (with a message, nothing made) when a value is too large.
bool ExpVector(Session& s);
// False when a value is not positive.
bool LnVector(Session& s);
// False when a value is not positive or p * ln(x) exceeds 25.
bool PowerVector(Session& s, double p);
// kind: "Sum", "Max", "Dim" or "DimMinus1".
void NormalizeVector(Session& s, const std::string& kind);
void StandardizeVector(Session& s);
// Along the current permutation: value i := value perm[i]. False, with
// "This is not a valid Permutation.", when there is no current permutation
// or one of its values is no position of the vector.
bool ReorderVector(Session& s);
// False, after a warning, for a negative dimension or one whose values
// would not fit the free memory.
bool CreateConstantVector(Session& s, vint n, double x);
// Whether n values fit the free memory (true when the figures are unknown).
bool VectorFitsInMemory(vint n, const MemoryStatus& m);

} // namespace vanzo
