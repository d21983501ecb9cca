// Reusing the scaled bitmaps across a scroll.
#include "core/view/backgroundlayout.h"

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
    return plan;
}

} // namespace sylva
