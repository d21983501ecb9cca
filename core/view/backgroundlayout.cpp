// Reusing the scaled bitmaps across a scroll.
#include "core/view/backgroundlayout.h"

#include "core/view/screenpixel.h"

#include <algorithm>

namespace sylva {

BackgroundLayout BackgroundLayout::of(const ViewGeometry& g) {
    return {g.imageWidth,          g.imageHeight,        g.zoom, g.clientWidth, g.clientHeight,
            g.originX - g.scrollX, g.originY - g.scrollY};
}

namespace {

bool sameScale(const BackgroundLayout& a, const BackgroundLayout& b) {
    return a.imageWidth == b.imageWidth && a.imageHeight == b.imageHeight && a.zoom == b.zoom &&
           a.clientWidth == b.clientWidth && a.clientHeight == b.clientHeight;
}

// A rectangle in long pixels, cut to the client.
ClientRect clippedTo(const ClientRect& client, long long left, long long top, long long right,
                     long long bottom) {
    const auto clampX = [&](long long v) {
        return static_cast<int>(std::clamp<long long>(v, client.left, client.right));
    };
    const auto clampY = [&](long long v) {
        return static_cast<int>(std::clamp<long long>(v, client.top, client.bottom));
    };
    const ClientRect r{clampX(left), clampY(top), clampX(right), clampY(bottom)};
    return r.isEmpty() ? ClientRect{} : r;
}

// The tile's frame is a polyline one pixel outside the tile. Where the image's edge cut it, the
// raster engine drew its ends a little differently from a paint that cuts it elsewhere or not at
// all, so unless it lies wholly inside the old client and the new, its four lines are painted
// again: thin strips along them.
void addFrameLines(BackgroundPlan& plan, const BackgroundLayout& wanted, const ClientRect& client) {
    const long long side = saturatedPixel(static_cast<float>(wanted.imageWidth) * wanted.zoom);
    if (side <= 0) {
        return;
    }
    const long long a = wanted.offsetX;
    const long long c = wanted.offsetY;
    const auto inside = [&](const ClientRect& r) {
        return a - 1 >= r.left && c - 1 >= r.top && a + side < r.right && c + side < r.bottom;
    };
    if (inside(client) && inside(client.shifted(plan.dx, plan.dy))) {
        return;
    }
    const ClientRect lines[] = {clippedTo(client, a - 2, c - 2, a + side + 2, c + 1),
                                clippedTo(client, a - 2, c + side - 1, a + side + 2, c + side + 2),
                                clippedTo(client, a - 2, c - 2, a + 1, c + side + 2),
                                clippedTo(client, a + side - 1, c - 2, a + side + 2, c + side + 2)};
    for (const ClientRect& line : lines) {
        if (!line.isEmpty()) {
            plan.exposed.push_back(line);
        }
    }
}

} // namespace

BackgroundPlan planBackground(const std::optional<BackgroundLayout>& cached, const BackgroundLayout& wanted) {
    const ClientRect client = ClientRect::ofSize(wanted.clientWidth, wanted.clientHeight);
    BackgroundPlan plan;
    if (client.isEmpty()) {
        return plan;
    }
    if (!cached || !sameScale(*cached, wanted)) {
        plan.exposed.push_back(client);
        return plan;
    }
    // Offsets may be far apart after a jump of the scroll bar; long arithmetic keeps the shift
    // honest before it is compared with the client size.
    const long long dx = static_cast<long long>(wanted.offsetX) - cached->offsetX;
    const long long dy = static_cast<long long>(wanted.offsetY) - cached->offsetY;
    if (dx <= -client.right || dx >= client.right || dy <= -client.bottom || dy >= client.bottom) {
        plan.exposed.push_back(client);
        return plan;
    }
    plan.dx = static_cast<int>(dx);
    plan.dy = static_cast<int>(dy);
    plan.kept = client.intersected(client.shifted(plan.dx, plan.dy));
    // A band across the full width above or below what is kept, then the strip beside it.
    if (plan.kept.top > 0) {
        plan.exposed.push_back({0, 0, client.right, plan.kept.top});
    }
    if (plan.kept.bottom < client.bottom) {
        plan.exposed.push_back({0, plan.kept.bottom, client.right, client.bottom});
    }
    if (plan.kept.left > 0) {
        plan.exposed.push_back({0, plan.kept.top, plan.kept.left, plan.kept.bottom});
    }
    if (plan.kept.right < client.right) {
        plan.exposed.push_back({plan.kept.right, plan.kept.top, client.right, plan.kept.bottom});
    }
    if (plan.dx != 0 || plan.dy != 0) {
        addFrameLines(plan, wanted, client);
    }
    return plan;
}

} // namespace sylva
