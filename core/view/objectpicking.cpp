// Hit testing and selection by click or rubber band.
#include "core/view/objectpicking.h"

#include "core/view/screenpixel.h"

#include <algorithm>
#include <cstdint>

namespace sylva {

namespace {

// Finds objects under a client pixel and changes the selection. hitTest and selectAt share one
// containment test, which rounds an object's corners to pixels and counts how many edges a ray to
// the right crosses. hitTest changes nothing and searches in a fixed order, while selectAt starts
// at the caller's position and toggles what it finds. selectInRect works in tile units and needs
// no pixels.
bool edgeCrossesRay(ScreenPoint a, ScreenPoint b, int sx, int sy) {
    // A level edge is never counted, which also keeps the division below from dividing by zero.
    if (a.y == b.y) {
        return false;
    }
    // The smaller y is excluded and the larger included, so a corner shared by two edges counts
    // once where the outline passes through: at sy 10 an edge from 0 to 10 counts, one from 10 to
    // 20 does not.
    if (!(std::min(a.y, b.y) < sy && sy <= std::max(a.y, b.y) && sx <= std::max(a.x, b.x))) {
        return false;
    }
    // The range test has already shown that sx is not to the right of this upright edge.
    if (a.x == b.x) {
        return true;
    }
    // Truncating integer arithmetic, wide enough for any pixel coordinate.
    const std::int64_t offset = (static_cast<std::int64_t>(sy) - a.y) *
                                (static_cast<std::int64_t>(b.x) - a.x) /
                                (static_cast<std::int64_t>(b.y) - a.y);
    // A point on the edge counts as crossing. From (0,0) to (10,4) at sy 2 the offset is 2 * 10 /
    // 4 = 5, so sx 5 counts and sx 6 does not.
    return a.x + offset >= sx;
}

bool contains(const ViewGeometry& geometry, const AutogenObject& object, int sx, int sy) {
    return quadContains(roundedCorners(geometry, object), sx, sy);
}

ObjectList& pickList(AutogenTile& tile, PickOrder order) {
    switch (order) {
    case PickOrder::Houses:
        return tile.houses;
    case PickOrder::VegAreas:
        return tile.vegAreas;
    case PickOrder::RowHouses:
        return tile.rowHouses;
    case PickOrder::LibObjects:
        return tile.libObjects;
    case PickOrder::XmlObjects:
        break;
    }
    return tile.xmlObjects;
}

PickOrder following(PickOrder order) {
    // Wraps from XmlObjects to Houses: (4 + 1) % 5 = 0. The 5 must match the number of kinds in
    // PickOrder.
    return static_cast<PickOrder>((static_cast<int>(order) + 1) % 5);
}

} // namespace

ScreenQuad roundedCorners(const ViewGeometry& geometry, const AutogenObject& object) {
    // Both axes scale by the image width. An image 1000 wide at zoom 0.5 gives 500 pixels to a
    // tile unit.
    const float scale = static_cast<float>(geometry.imageWidth) * geometry.zoom;
    const int offsetX = geometry.originX - geometry.scrollX;
    const int offsetY = geometry.originY - geometry.scrollY;
    ScreenQuad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        const TilePoint c = object.corners[i];
        quad[i] = {offsetX + saturatedPixel(scale * c.x + 0.5), offsetY + saturatedPixel(scale * c.y + 0.5)};
    }
    return quad;
}

bool quadContains(const ScreenQuad& quad, int sx, int sy) {
    int crossings = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The remainder joins the last corner to the first. The direction in which the corners run
        // does not matter.
        if (edgeCrossesRay(quad[i], quad[(i + 1) % 4], sx, sy)) {
            ++crossings;
        }
    }
    return crossings % 2 == 1;
}

HitResult hitTest(const AutogenTile& tile, const ViewGeometry& geometry, int sx, int sy) {
    const std::array<std::pair<const ObjectList*, PickKind>, 5> order{{
        {&tile.houses, PickKind::House},
        {&tile.vegAreas, PickKind::VegArea},
        {&tile.rowHouses, PickKind::RowHouse},
        {&tile.libObjects, PickKind::LibObject},
        {&tile.xmlObjects, PickKind::XmlObject},
    }};
    // Within a list the earliest object wins, even if a later one also lies under the point.
    for (const auto& [objects, kind] : order) {
        for (const AutogenObject& object : *objects) {
            if (contains(geometry, object, sx, sy)) {
                return {kind, object.selected != 0};
            }
        }
    }
    return {};
}

bool selectAt(AutogenTile& tile, const ViewGeometry& geometry, int sx, int sy, PickOrder& next) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const PickOrder order = next;
        // Advanced before the search, so a hit also leaves it one list further. Starting at
        // RowHouses with a hit in LibObjects, it ends at XmlObjects; after five misses it is back
        // where it began.
        next = following(next);
        for (AutogenObject& object : pickList(tile, order)) {
            if (contains(geometry, object, sx, sy)) {
                object.selected = object.selected != 0 ? 0 : 1;
                return true;
            }
        }
    }
    return false;
}

void selectInRect(AutogenTile& tile, const AutogenObject& band, bool keep) {
    // The bounds are taken from all corners, so the direction in which the band was dragged makes
    // no difference.
    float minX = band.corners[0].x;
    float maxX = minX;
    float minY = band.corners[0].y;
    float maxY = minY;
    for (const TilePoint& c : band.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const auto inside = [&](const TilePoint& c) {
        // A band without width or height has nothing inside, so without keep it clears the whole
        // selection.
        return minX < c.x && c.x < maxX && minY < c.y && c.y < maxY;
    };
    for (ObjectList& objects : tile.kindLists()) {
        for (AutogenObject& object : objects) {
            // Only corners count: an object that surrounds the band or crosses it with its edges
            // alone is not selected.
            if (std::any_of(object.corners.begin(), object.corners.end(), inside)) {
                object.selected = 1;
            } else if (!keep) {
                object.selected = 0;
            }
        }
    }
}

} // namespace sylva
