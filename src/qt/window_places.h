// Where a window without a place of its own opens: beside the main window,
// on the desktop, not on top of the main window nor of a window already
// standing at that spot.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace vanzo {

// main: the main window's outer rectangle; size: the new window's outer
// size; desk: the desktop area; taken: the top left corners of the windows
// shown already. The right side of the main window comes first, then its
// left side, then below it; when none has room, the side with the most.
// A spot already taken (a corner within half a step) moves the window down
// and across by a step.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& desk,
                   const std::vector<QPoint>& taken);

} // namespace vanzo
