// A rectangle of a screen in pixels, its origin at the top left, as the window system places
// windows: the editor's window and the sheets it opens beside a shape.
#pragma once

namespace sylva {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

} // namespace sylva
