// Moved to core/base/edition.h; this forward stays only until the branches
// started before the move have merged. Include core/base/edition.h.
#pragma once

#include "core/base/edition.h"
