// Making and disposing vectors, and the small helpers of every vector command.
#pragma once

#include "core/model/objects.h"

#include <string_view>

namespace vanzo {

struct Session;

// Links a new vector of n values (all 0) at the end of the list; current refers to it.
void NewVector(Session& s, vec*& head, vec*& current, vint n);
void ZeroReals(std::vector<double>& values, vint n);
// Sets values 1..n to the missing value.
void FillMissingReals(std::vector<double>& values, vint n);
// The first vector titled `caption` while the second-vector selector is shown.
vec* FindSecondVector(const Session& s, bool selectorVisible, std::string_view caption);
// Unlinks and frees the vector; v := head.
void DisposeVector(Session& s, vec*& head, vec*& v, bool log, bool decrement);

} // namespace vanzo
