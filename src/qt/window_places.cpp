/*
 * Chooses the outer rectangle for a new window in one pass. The free room around the main window
 * selects a branch, which sets the corner, perhaps a smaller size, and the sideways direction of
 * later steps. The corner is then held on the desktop and stepped away from taken corners.
 */
#include "qt/window_places.h"

#include <algorithm>
#include <cstdlib>

namespace vanzo {

QRect PlaceBeside(const QRect& main, const QSize& size, const QRect& desk,
                  const std::vector<QPoint>& taken, bool canShrink) {
    constexpr int gap = 4;
    constexpr int step = 24;
    // QRect's right() and bottom() name the last pixel inside, so these are pixel counts: a
    // desktop ending at 1919 and a main window ending at 999 leave 1919 - 999 - 4 = 916.
    const int right = desk.right() - main.right() - gap;
    const int left = main.left() - desk.left() - gap;
    const int below = desk.bottom() - main.bottom() - gap;
    QSize sized = size;
    QPoint at;
    int dx = step;
    if (size.width() <= right) {
        at = {main.right() + 1 + gap, main.top()};
    } else if (size.width() <= left) {
        at = {main.left() - gap - size.width(), main.top()};
        dx = -step;
    } else if (size.height() <= below && size.width() <= desk.width()) {
        at = {main.left(), main.bottom() + 1 + gap};
    } else if (canShrink && std::max(right, left) * 2 >= size.width()) {
        sized.setWidth(std::max(right, left));
        if (right >= left) {
            at = {main.right() + 1 + gap, main.top()};
        } else {
            at = {desk.left(), main.top()};
            dx = -step;
        }
    } else if (canShrink && below * 2 >= size.height() && desk.width() * 2 >= size.width()) {
        sized = {std::min(size.width(), desk.width()), below};
        at = {main.left(), main.bottom() + 1 + gap};
    } else if (right >= left) {
        at = {desk.right() + 1 - size.width(), main.top()};
        dx = -step;
    } else {
        at = {desk.left(), main.top()};
    }
    auto inside = [&](QPoint p) {
        // For a window larger than the desktop the upper bound would fall below the lower one,
        // which std::clamp does not allow; the inner max pins such a window to the left or top
        // edge.
        p.setX(std::clamp(p.x(), desk.left(),
                          std::max(desk.left(), desk.right() + 1 - sized.width())));
        p.setY(std::clamp(p.y(), desk.top(),
                          std::max(desk.top(), desk.bottom() + 1 - sized.height())));
        return p;
    };
    at = inside(at);
    // Window managers move a window by its frame: a corner within half a
    // step counts as the same spot.
    auto isTaken = [&](QPoint p) {
        return std::any_of(taken.begin(), taken.end(), [&](QPoint t) {
            return std::abs(t.x() - p.x()) < step / 2 && std::abs(t.y() - p.y()) < step / 2;
        });
    };
    // Near an edge inside() can hand back the same corner, so the tries are limited; after 16 the
    // last corner is used even if taken.
    for (int k = 0; k < 16 && isTaken(at); ++k) {
        at = inside(at + QPoint(dx, step));
    }
    return {at, sized};
}

} // namespace vanzo
