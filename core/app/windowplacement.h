// Where the editor window goes on its screen: a first window that fits the screen it opens on
// (scaled displays leave fewer logical pixels than the preferred size), and a restored window
// that is kept whole on the available area, frame included.
#pragma once

#include "core/platform/screenrect.h"

namespace sylva {

// What the window manager's frame adds around the window, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The smallest size the window's own contents allow.
struct MinimumSize {
    int width = 1;
    int height = 1;
};

// The window moved onto the available area and shrunk only where it, with its frame, is larger,
// though never below its minimum; a window that cannot shrink enough keeps its top left corner
// on the area.
ScreenRect fitOnScreen(ScreenRect window, FrameMargins frame, ScreenRect available, MinimumSize minimum = {});

// The first window: the preferred size, at most a share of the available area's height that
// leaves room for a frame the window may not know yet, and the whole width (frame included) where
// the preferred width exceeds that share of it; never below its minimum, centred on the area.
ScreenRect firstWindowPlacement(int preferredWidth, int preferredHeight, ScreenRect available,
                                MinimumSize minimum = {}, FrameMargins frame = {});

} // namespace sylva
