#include "core/app/windowplacement.h"

#include <algorithm>

namespace sylva {

namespace {

// The part of the available area a first window may take in each direction, in percent.
constexpr int firstWindowShare = 90;

// The start of a span of `length` kept inside [start, start + room), or at its start when the
// span does not fit.
int keepInside(int position, int length, int start, int room) {
    return std::max(start, std::min(position, start + room - length));
}

} // namespace

ScreenRect fitOnScreen(ScreenRect window, FrameMargins frame, ScreenRect available, MinimumSize minimum) {
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    ScreenRect fitted = window;
    fitted.width = std::max(minimum.width, std::min(window.width, available.width - frameWidth));
    fitted.height = std::max(minimum.height, std::min(window.height, available.height - frameHeight));
    fitted.x = keepInside(window.x - frame.left, fitted.width + frameWidth, available.x, available.width) +
               frame.left;
    fitted.y = keepInside(window.y - frame.top, fitted.height + frameHeight, available.y, available.height) +
               frame.top;
    return fitted;
}

ScreenRect firstWindowPlacement(int preferredWidth, int preferredHeight, ScreenRect available,
                                MinimumSize minimum, FrameMargins frame) {
    ScreenRect placed;
    // A screen without room for the preferred width gets a window as wide as itself: the status
    // bar's mode hint and counters need every pixel of a small screen.
    placed.width =
        preferredWidth <= available.width * firstWindowShare / 100 ? preferredWidth : available.width;
    placed.height = std::min(preferredHeight, available.height * firstWindowShare / 100);
    placed.x = available.x + (available.width - placed.width) / 2;
    placed.y = available.y + (available.height - placed.height) / 2;
    return fitOnScreen(placed, frame, available, minimum);
}

} // namespace sylva
