// The pictures of the main window's speed buttons, drawn by the program
// itself: a raised button face with a small symbol of the button's role.
#pragma once

#include "platform/color.h"
#include "platform/ui/controls.h"

namespace vanzo {

enum class PictureRole { Info, Load, Save, Edit, Draw };

// The side of every picture in pixels.
inline constexpr int PictureSide = 22;

// Gives the image the picture of the role; tint colours the symbol of Save
// (the disk) and Draw (the lines).
void PaintButtonPicture(Image& image, PictureRole role, Color tint);

} // namespace vanzo
