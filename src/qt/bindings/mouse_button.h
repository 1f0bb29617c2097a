// A Qt mouse button as the model's.
#pragma once

#include "platform/ui/control.h"

#include <Qt>

namespace vanzo {

inline MouseButton ToMouseButton(Qt::MouseButton b) {
    return b == Qt::RightButton    ? MouseButton::Right
           : b == Qt::MiddleButton ? MouseButton::Middle
                                   : MouseButton::Left;
}

} // namespace vanzo
