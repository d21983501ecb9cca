/*
 * Converts between the files' centred rectangles and the model's four corners, in both directions.
 * The two units differ only by a shift of 0.5, so lengths and directions need no scaling. The sign
 * of a width or height carries the side on which the rectangle lies, and each pair of functions
 * must treat it alike for a round trip to work.
 */
#include "core/model/geometry.h"

#include <cmath>

namespace sylva {
namespace {

constexpr float centre = 0.5f;
// Stands in for an edge of no length, so a direction can still be formed.
constexpr float degenerateEdge = 0.01f;

TilePoint toTile(float x, float y) {
    return {x + centre, y + centre};
}

TilePoint toCentred(const TilePoint& p) {
    return {p.x - centre, p.y - centre};
}

float norm(const TilePoint& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

AutogenObject RectFromRecord(const OrientedRect& r) {
    const float x1 = r.x0 + r.length * r.dx;
    const float y1 = r.y0 + r.length * r.dy;
    AutogenObject object;
    object.corners[0] = toTile(r.x0, r.y0);
    object.corners[1] = toTile(x1, y1);
    // (-dy, dx) is the front direction turned a quarter. From (-0.25, -0.25) with direction (1,
    // 0), length 0.5 and width 0.25, the corners are (0.25, 0.25), (0.75, 0.25), (0.75, 0.5) and
    // (0.25, 0.5).
    object.corners[2] = toTile(x1 - r.width * r.dy, y1 + r.width * r.dx);
    object.corners[3] = toTile(r.x0 - r.width * r.dy, r.y0 + r.width * r.dx);
    return object;
}

OrientedRect RecordFromRect(const AutogenObject& object) {
    const TilePoint p0 = toCentred(object.corners[0]);
    const TilePoint p1 = toCentred(object.corners[1]);
    const TilePoint p2 = toCentred(object.corners[2]);
    TilePoint d{p1.x - p0.x, p1.y - p0.y};
    TilePoint w{p2.x - p1.x, p2.y - p1.y};
    float length = norm(d);
    float width = norm(w);
    // One substitution is enough: an edge with x = 0.01 is at least 0.01 long.
    if (length == 0.0f) {
        // Without this the division by length below would be 0/0 and the direction NaN.
        d.x = degenerateEdge;
        length = norm(d);
    }
    if (width == 0.0f) {
        w.x = degenerateEdge;
        width = norm(w);
    }
    // The cross product gives the side: d (0.5, 0) with w (0, -0.25) yields -0.125, so width
    // becomes -0.25.
    if (w.y * d.x - w.x * d.y < 0.0f)
        width = -width;
    return {p0.x, p0.y, d.x / length, d.y / length, length, width};
}

AutogenObject MakeRectVegArea(const VegRect& v) {
    // Undoes the stored negation: w -0.5 with h -0.25 gives a real height of 0.25.
    const float h = v.w < 0.0f ? -v.h : v.h;
    AutogenObject object;
    object.corners[0] = toTile(v.x, v.y);
    object.corners[1] = toTile(v.x + v.w, v.y);
    object.corners[2] = toTile(v.x + v.w, v.y + h);
    object.corners[3] = toTile(v.x, v.y + h);
    return object;
}

VegRect VegRecordFromRect(const AutogenObject& object) {
    const TilePoint& c0 = object.corners[0];
    const TilePoint& c1 = object.corners[1];
    const TilePoint& c3 = object.corners[3];
    float h = c3.y - c0.y;
    if (c1.x < c0.x)
        h = -h;
    return {c0.x - centre, c0.y - centre, c1.x - c0.x, h};
}

bool touchesTile(const AutogenObject& object) {
    for (const TilePoint& p : object.corners) {
        // A corner exactly on 0 or 1 counts as inside; a NaN coordinate fails the comparisons.
        if (p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f)
            return true;
    }
    return false;
}

} // namespace sylva
