// Where a tool's sheet opens: beside the shape it previews, so the preview stays in sight, and
// within the screen. Right of the shape first, then left, below and above; where none has room,
// the side with the most room, pushed onto the screen.
#pragma once

namespace sylva {

struct ScreenBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
};

struct ScreenSpot {
    int x = 0;
    int y = 0;

    friend bool operator==(const ScreenSpot&, const ScreenSpot&) = default;
};

// The top-left corner for a sheet of `width` × `height` beside `shape`, on `screen`.
ScreenSpot sheetBesideShape(const ScreenBox& shape, int width, int height, const ScreenBox& screen);

} // namespace sylva
