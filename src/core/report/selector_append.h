// A new object's title added to its selector and shown there.
#pragma once

#include "platform/ui/controls.h"

#include <string>

namespace vanzo {

void AppendToSelector(ComboBox& selector, const std::string& title);

} // namespace vanzo
