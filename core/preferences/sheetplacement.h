// Where a tool's sheet opens: beside the shape it previews, so the preview stays in sight, and
// within the screen. Right of the shape first, then left, below and above; where none has room,
// the side with the most room, pushed onto the screen.
#pragma once

#include "core/platform/screenrect.h"

namespace sylva {

struct ScreenSpot {
    int x = 0;
    int y = 0;

    friend bool operator==(const ScreenSpot&, const ScreenSpot&) = default;
};

// The top-left corner for a sheet of `width` × `height` beside `shape`, on `screen`.
ScreenSpot sheetBesideShape(const ScreenRect& shape, int width, int height, const ScreenRect& screen);

} // namespace sylva
