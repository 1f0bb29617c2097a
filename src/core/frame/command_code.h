// Moved to core/base/command_code.h; this forward stays only until the branches
// started before the move have merged. Include core/base/command_code.h.
#pragma once

#include "core/base/command_code.h"
