// Finding objects under the mouse: the containment test on rounded client pixels, the hit test
// that decides what a smart press does, the click selection that steps through overlapping
// kinds, and the rubber band selection.
#pragma once

#include "core/model/autogentile.h"
#include "core/view/viewgeometry.h"

#include <array>

namespace sylva {

// The kinds as the hit test reports them.
enum class PickKind : int { None = 0, House = 1, RowHouse = 2, VegArea = 3, LibObject = 4, XmlObject = 5 };

struct HitResult {
    PickKind kind = PickKind::None;
    bool selected = false;

    friend bool operator==(const HitResult&, const HitResult&) = default;
};

// Which list click selection tries first; each attempt moves on to the next.
enum class PickOrder : int { Houses = 0, VegAreas = 1, RowHouses = 2, LibObjects = 3, XmlObjects = 4 };

using ScreenQuad = std::array<ScreenPoint, 4>;

// The object's corners in client pixels, rounded to the nearest pixel.
ScreenQuad roundedCorners(const ViewGeometry& geometry, const AutogenObject& object);

// Odd number of edge crossings of the ray to the right of the point.
bool quadContains(const ScreenQuad& quad, int sx, int sy);

// Tries houses, vegetation areas, row houses, library objects, XML objects; the first object
// under the point wins.
HitResult hitTest(const AutogenTile& tile, const ViewGeometry& geometry, int sx, int sy);

// Toggles the first object under the point, trying the lists from `next` on and advancing it
// with every attempt, so repeated clicks on one spot step through the kinds. Returns whether an
// object was toggled.
bool selectAt(AutogenTile& tile, const ViewGeometry& geometry, int sx, int sy, PickOrder& next);

// Selects every object with a corner strictly inside the bounding box of the band's corners;
// the others are deselected unless `keep` is set.
void selectInRect(AutogenTile& tile, const AutogenObject& band, bool keep);

} // namespace sylva
