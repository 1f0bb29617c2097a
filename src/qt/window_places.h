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
// shown already; canShrink: whether the window lays its contents out anew
// when it is made smaller. Returns the window's outer rectangle.
//
// The right side of the main window comes first, then its left side, then
// below it, each at the window's full size. When none has room, a window
// that can shrink is made narrower to fill the roomier side (or lower, to
// fill the room below), as long as that leaves at least half its size.
// Only when that fails too does the window stand at the roomier side's edge
// of the desktop, over part of the main window.
// A spot already taken (a corner within half a step) moves the window down
// and across by a step.
QRect PlaceBeside(const QRect& main, const QSize& size, const QRect& desk,
                  const std::vector<QPoint>& taken, bool canShrink);

} // namespace vanzo
