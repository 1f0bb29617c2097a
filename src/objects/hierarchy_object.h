// Making and disposing hierarchies.
#pragma once

#include "core/model/objects.h"

namespace vanzo {

struct Session;

// Links a new hierarchy at the end of the list with its root "Root" (id 1);
// current refers to it.
void NewHierarchy(Session& s, hier*& head, hier*& current);
// Frees all nodes, unlinks and frees the hierarchy; h := head.
void DisposeHierarchy(Session& s, hier*& head, hier*& h, bool log, bool decrement);

} // namespace vanzo
