// Scalars (vectors of dimension 1) summarising the current vector's used
// values: with IgnoreMissing off the missing values are left out. Each
// scalar is made current; nothing happens without a current vector.
#pragma once

#include "core/base/edition.h"

namespace vanzo {

struct Session;

void MinScalar(Session& s);
void MaxScalar(Session& s);
void NumberScalar(Session& s);
void SumScalar(Session& s);
void MeanScalar(Session& s);
void MedianScalar(Session& s);
// Divisor: the number of used values.
void StdDevScalar(Session& s);
// Value i of the current vector. False, after a warning, when i is not
// within 1..the vector's dimension.
bool IthValueScalar(Session& s, vint i);

} // namespace vanzo
