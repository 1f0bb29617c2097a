// The pictures of the main window's speed buttons and menu items, drawn by
// the program itself: a small symbol of the role, on a raised button face
// for the buttons and on a clear ground for the menus.
#pragma once

#include "platform/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture.h"

namespace vanzo {

enum class PictureRole { Info, Load, Save, Edit, Draw, Label, Dispose, Matrix, Hierarchy, About };

// The side of every button picture in pixels.
inline constexpr int PictureSide = 22;
// The side of the menu pictures.
inline constexpr int MenuPictureSide = 16;

// The picture of the role, side pixels square; tint colours the symbol of
// Save (the disk) and Draw (the lines). face: on a raised button face, else
// on a clear ground.
Picture RolePicture(PictureRole role, Color tint, bool face, int side = PictureSide);

// Gives the image the button picture of the role.
void PaintButtonPicture(Image& image, PictureRole role, Color tint);

} // namespace vanzo
