// Transforms, scroll ranges and zoom rules of the editor view.
#include "core/view/viewgeometry.h"

#include "core/view/screenpixel.h"

#include <algorithm>
#include <limits>

namespace sylva {

// Converts positions between tile units, bitmap pixels and client pixels, and changes the zoom and
// scroll that define the mapping. One tile unit spans the image width times zoom on both axes; the
// scroll position is subtracted from the result and the centring origin added. The conversions
// read the current fields, so a zoom change has to convert what it wants to keep in place before
// it writes zoom. Afterwards updateScrollRanges must bring the scroll maxima and origins into
// line.
ScreenPointF ViewGeometry::tileToScreenF(TilePoint p) const {
    const float scale = static_cast<float>(imageWidth) * zoom;
    return {scale * p.x - static_cast<float>(scrollX - originX),
            scale * p.y - static_cast<float>(scrollY - originY)};
}

ScreenPoint ViewGeometry::tileToScreen(TilePoint p) const {
    const ScreenPointF f = tileToScreenF(p);
    return {saturatedPixel(f.x), saturatedPixel(f.y)};
}

ScreenPoint ViewGeometry::screenToPixel(int sx, int sy) const {
    return {saturatedPixel(static_cast<float>(scrollX + sx - originX) / zoom),
            saturatedPixel(static_cast<float>(scrollY + sy - originY) / zoom)};
}

ScreenPoint ViewGeometry::pixelToScreen(int px, int py) const {
    return {originX + saturatedPixel(static_cast<float>(px) * zoom) - scrollX,
            originY + saturatedPixel(static_cast<float>(py) * zoom) - scrollY};
}

TilePoint ViewGeometry::screenToTile(int sx, int sy) const {
    const float extent = static_cast<float>(imageWidth) * zoom;
    if (extent <= 0.0f) {
        return {};
    }
    return {static_cast<float>(scrollX - originX + sx) / extent,
            static_cast<float>(scrollY - originY + sy) / extent};
}

// Splits the spare room evenly: client 800 and extent 500 give 150. An image as large as the
// client area or larger gives 0 and is placed by scrolling instead.
static int centringOrigin(int client, float extent) {
    const int origin = static_cast<int>((static_cast<float>(client) - extent) * 0.5);
    return origin < 1 ? 0 : origin;
}

// Derives the limits and origins while scrollX and scrollY keep their values. Width 1000 at zoom 2
// in a client of 800 gives a maximum of 1200 and origin 0.
void ViewGeometry::updateScrollRanges() {
    const float width = static_cast<float>(imageWidth) * zoom;
    const float height = zoom * static_cast<float>(imageHeight);
    maxScrollX = std::max(0, static_cast<int>(width - static_cast<float>(clientWidth)));
    maxScrollY = std::max(0, static_cast<int>(height - static_cast<float>(clientHeight)));
    originX = centringOrigin(clientWidth, width);
    originY = centringOrigin(clientHeight, height);
}

void ViewGeometry::setClientSize(int width, int height) {
    clientWidth = std::max(0, width);
    clientHeight = std::max(0, height);
    updateScrollRanges();
}

void ViewGeometry::setImageSize(int width, int height) {
    imageWidth = std::max(0, width);
    imageHeight = std::max(0, height);
    updateScrollRanges();
}

void ViewGeometry::setZoom(float newZoom) {
    // Taken with the old zoom; after the change pixelToScreen tells how far this pixel has
    // drifted. On a wide image with scrollX 100, client width 400 and zoom 1 it is pixel 300; at
    // zoom 2 it lands at 500, so scrollX becomes 100 + 500 - 200 = 400.
    const ScreenPoint centre = screenToPixel(clientWidth / 2, clientHeight / 2);
    zoom = newZoom;
    updateScrollRanges();
    const ScreenPoint s = pixelToScreen(centre.x, centre.y);
    // A positive origin means the image fits on this axis, so there is nothing to scroll.
    scrollY = originY > 0 ? 0 : scrollY + s.y - clientHeight / 2;
    scrollX = originX > 0 ? 0 : scrollX + s.x - clientWidth / 2;
}

void ViewGeometry::zoomIn() {
    setZoom(static_cast<float>(std::min(zoom + 0.5, 30.0)));
}

void ViewGeometry::zoomOut() {
    setZoom(static_cast<float>(std::max(zoom - 0.5, 0.25)));
}

bool ViewGeometry::wheel(int delta, ScreenPoint lastMouse) {
    if (delta > 0) {
        zoomIn();
    } else if (delta < 0 && zoom > minZoom) {
        zoomOut();
    } else {
        return false;
    }
    // Moves the view by a quarter of the mouse's distance from the centre: at x 600 in a client of
    // 800, scrollX grows by 50.
    scrollX += (lastMouse.x - clientWidth / 2) / 4;
    scrollY += (lastMouse.y - clientHeight / 2) / 4;
    updateScrollRanges();
    return true;
}

void ViewGeometry::resetZoom() {
    zoom = 1.0f;
    scrollX = 0;
    scrollY = 0;
    updateScrollRanges();
}

bool ViewGeometry::zoomFit() {
    const int side = std::min(clientWidth, clientHeight);
    if (imageWidth <= 0 || side <= 0) {
        return false;
    }
    scrollX = 0;
    scrollY = 0;
    zoom = static_cast<float>(side) / static_cast<float>(imageWidth);
    updateScrollRanges();
    return true;
}

bool ViewGeometry::outgrowsPixelArithmetic(float newZoom) const {
    // The tile and its neighbours span three zoomed sides, and the scroll position one more.
    constexpr double largestSide = std::numeric_limits<int>::max() / 4;
    return static_cast<double>(std::max(imageWidth, imageHeight)) * newZoom > largestSide;
}

bool ViewGeometry::zoomToRect(TilePoint corner0, TilePoint corner2) {
    const ScreenPoint lt = tileToScreen(corner0);
    const ScreenPoint rb = tileToScreen(corner2);
    if (rb.x == lt.x || rb.y == lt.y) {
        return false;
    }
    // Integer division: a client of 800 over a band of 300 gives 2, and over 900 gives 0, which is
    // refused below.
    const float zx = static_cast<float>(clientWidth / (rb.x - lt.x)) * zoom;
    const float zy = static_cast<float>(clientHeight / (rb.y - lt.y)) * zoom;
    const float newZoom = std::min(zx, zy);
    if (!(newZoom > 0.0f) || outgrowsPixelArithmetic(newZoom)) {
        return false;
    }
    // Must precede the change of zoom, because screenToPixel divides by the current one.
    const ScreenPoint topLeft = screenToPixel(lt.x, lt.y);
    zoom = newZoom;
    scrollY = saturatedPixel(zoom * static_cast<float>(topLeft.y));
    scrollX = saturatedPixel(zoom * static_cast<float>(topLeft.x));
    updateScrollRanges();
    return true;
}

bool ViewGeometry::scroll(ScrollAxis axis, ScrollAction action, int thumbPosition) {
    // A reference, so the cases write straight to scrollX or scrollY.
    int& position = axis == ScrollAxis::Horizontal ? scrollX : scrollY;
    const int maximum = axis == ScrollAxis::Horizontal ? maxScrollX : maxScrollY;
    const int before = position;
    switch (action) {
    case ScrollAction::LineUp:
        if (position > 0) {
            --position;
        }
        break;
    case ScrollAction::LineDown:
        if (position < maximum) {
            ++position;
        }
        break;
    case ScrollAction::PageUp:
        position = std::max(0, position - pageStep);
        break;
    case ScrollAction::PageDown:
        position = std::min(position + pageStep, maximum);
        break;
    case ScrollAction::Thumb:
        position = thumbPosition;
        break;
    }
    return position != before;
}

} // namespace sylva
