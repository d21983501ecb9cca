// Objects for tests, built from their corners in tile units.
#pragma once

#include "core/model/autogenobject.h"

namespace sylva::test {

// Any four corners, in the order given.
inline AutogenObject quad(TilePoint a, TilePoint b, TilePoint c, TilePoint d) {
    AutogenObject object;
    object.corners = {a, b, c, d};
    return object;
}

// An upright rectangle from (x0, y0) to (x1, y1), front edge along y0.
inline AutogenObject box(float x0, float y0, float x1, float y1) {
    return quad({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1});
}

// An upright square of `side` whose first corner is (x, y).
inline AutogenObject squareAt(float x, float y, float side) {
    return box(x, y, x + side, y + side);
}

} // namespace sylva::test
