// The log codes of the Draw window's commands that the main window's menus
// name.
#pragma once

#include "core/base/command_code.h"

namespace vanzo {

inline constexpr CommandCode DrawCode{'E', "DRAW"};

} // namespace vanzo
