// The editor view's coordinate systems, zoom and scrolling: tile units, bitmap pixels and client
// pixels, kept apart from any widget so the arithmetic is exact and testable without a display.
#pragma once

#include "core/model/tilepoint.h"

namespace sylva {

struct ScreenPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A position in client pixels before truncation, for drawing with sub-pixel care.
struct ScreenPointF {
    float x = 0.0f;
    float y = 0.0f;
};

enum class ScrollAxis { Horizontal, Vertical };

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Thumb };

class ViewGeometry {
  public:
    static constexpr float minZoom = 0.25f;
    static constexpr float maxZoom = 30.0f;
    static constexpr float zoomStep = 0.5f;
    static constexpr int pageStep = 50;

    int imageWidth = 0;
    int imageHeight = 0;
    float zoom = 1.0f;
    int scrollX = 0;
    int scrollY = 0;
    int maxScrollX = 0;
    int maxScrollY = 0;
    int originX = 0;
    int originY = 0;
    int clientWidth = 0;
    int clientHeight = 0;

    ScreenPointF tileToScreenF(TilePoint p) const;
    ScreenPoint tileToScreen(TilePoint p) const;
    ScreenPoint screenToPixel(int sx, int sy) const;
    ScreenPoint pixelToScreen(int px, int py) const;
    // The tile point under a client pixel, in tile units (no bitmap: the origin).
    TilePoint screenToTile(int sx, int sy) const;

    // Recomputes the scroll maxima and the centring origins from the client size.
    void updateScrollRanges();
    void setClientSize(int width, int height);
    void setImageSize(int width, int height);
    // Changes the zoom keeping the bitmap pixel under the client centre there.
    void setZoom(float newZoom);

    void zoomIn();
    void zoomOut();
    // Returns whether anything changed (a zero delta, or backwards at the smallest zoom, does nothing).
    bool wheel(int delta, ScreenPoint lastMouse);
    void resetZoom();
    // Fits the bitmap's width to the smaller client side. Refused (returns false) while no bitmap
    // is shown or the client area is empty, since the zoom would be infinite or zero.
    bool zoomFit();
    // Applies a Zoom Area rubber band given by its corners 0 and 2 in tile units. A rectangle that
    // would give a zoom of 0 or below (wider than the client area, or dragged leftwards or upwards)
    // is refused and changes nothing; so is one whose zoom would make the image too large for
    // integer client pixels (the zoom commands' limits do not apply here, and each drag may
    // multiply the zoom by the client size). Returns whether the zoom was applied.
    bool zoomToRect(TilePoint corner0, TilePoint corner2);

    // A scroll bar action on one axis; returns whether the position changed.
    bool scroll(ScrollAxis axis, ScrollAction action, int thumbPosition = 0);

  private:
    bool outgrowsPixelArithmetic(float newZoom) const;
};

} // namespace sylva
