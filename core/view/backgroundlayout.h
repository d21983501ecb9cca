// What the painted background of the view (the tile bitmap and its eight neighbours, scaled and
// placed) depends on, and how a background painted for one layout serves another: a scroll keeps
// every pixel still on screen and leaves only the uncovered strips to paint.
#pragma once

#include "core/view/clientrect.h"
#include "core/view/viewgeometry.h"

#include <optional>
#include <vector>

namespace sylva {

struct BackgroundLayout {
    int imageWidth = 0;
    int imageHeight = 0;
    float zoom = 1.0f;
    int clientWidth = 0;
    int clientHeight = 0;
    // Where the tile's top left lies in client pixels.
    int offsetX = 0;
    int offsetY = 0;

    static BackgroundLayout of(const ViewGeometry& geometry);

    friend bool operator==(const BackgroundLayout&, const BackgroundLayout&) = default;
};

// How to bring a background painted for one layout to another. The pixels of `kept` (in the new
// layout's client pixels) are those of the old background at `kept` shifted by (-dx, -dy); every
// rectangle of `exposed` must be painted afresh: the strips the scroll uncovered, and the lines of
// the tile's frame where an edge of the old or new client cut them. A full repaint exposes the
// whole client area.
struct BackgroundPlan {
    int dx = 0;
    int dy = 0;
    ClientRect kept;
    std::vector<ClientRect> exposed;

    bool repaintsAll(const BackgroundLayout& layout) const {
        return kept.isEmpty() && !exposed.empty() &&
               exposed.front() == ClientRect::ofSize(layout.clientWidth, layout.clientHeight);
    }
};

// `cached` is the layout the background was painted for; none when it is missing or stale.
BackgroundPlan planBackground(const std::optional<BackgroundLayout>& cached, const BackgroundLayout& wanted);

} // namespace sylva
