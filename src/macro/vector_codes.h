// The V codes of the vector arithmetic, scalars, statistics and coordinate
// transforms, joined to the vector table of the replay.
#pragma once

#include "macro/command_table.h"

#include <span>

namespace vanzo {

std::span<const MacroCommandRow> VectorArithmeticRows();

} // namespace vanzo
