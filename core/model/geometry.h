// Conversions between the rectangles a tile's files store (centred units, tile units - 0.5)
// and the four-corner records the model holds (tile units).
#pragma once

#include "core/model/autogenobject.h"

namespace sylva {

// A rectangle with a front edge from (x0, y0) along the unit direction (dx, dy). A positive
// width lies on the side of (-dy, dx): for a front edge pointing east, the south side.
struct OrientedRect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float length = 0.0f;
    float width = 0.0f;

    friend bool operator==(const OrientedRect&, const OrientedRect&) = default;
};

// An axis-aligned vegetation rectangle; h is stored negated when w is negative.
struct VegRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    friend bool operator==(const VegRect&, const VegRect&) = default;
};

AutogenObject RectFromRecord(const OrientedRect& r);
// Uses corners 0, 1 and 2 only; a degenerate edge becomes 0.01 long along x.
OrientedRect RecordFromRect(const AutogenObject& object);

AutogenObject MakeRectVegArea(const VegRect& v);
// Uses corner 0, the x of corner 1 and the y of corner 3, so a turned veg area comes back
// axis-aligned.
VegRect VegRecordFromRect(const AutogenObject& object);

// True when at least one corner lies in the closed unit square.
bool touchesTile(const AutogenObject& object);

} // namespace sylva
