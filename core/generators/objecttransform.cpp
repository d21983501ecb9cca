/*
 * Turns and shifts an object in place by rewriting its four corners. A turn fixes its pivot first,
 * then takes each corner through radius and angle in double precision before storing floats.
 */
#include "core/generators/objecttransform.h"

#include <algorithm>
#include <cmath>

namespace sylva {

namespace {

constexpr double pi = 3.1415927;
constexpr double radiansPerDegree = 0.017453292;

TilePoint pivotPoint(const AutogenObject& object, Pivot pivot) {
    if (pivot == Pivot::Centre) {
        return objectCentre(object);
    }
    // Centre is 0, so Corner2, with value 3, gives index 2.
    return object.corners[static_cast<int>(pivot) - 1];
}

} // namespace

TilePoint objectCentre(const AutogenObject& object) {
    const auto& c = object.corners;
    return {(c[0].x + c[1].x + c[2].x + c[3].x) / 4.0f, (c[0].y + c[1].y + c[2].y + c[3].y) / 4.0f};
}

void rotateObject(AutogenObject& object, float angle, Pivot pivot) {
    // Taken once before the loop, since the mean would drift as corners move.
    const TilePoint centre = pivotPoint(object, pivot);
    const double turn = angle * radiansPerDegree;
    for (TilePoint& corner : object.corners) {
        // Double precision keeps y / r within [-1, 1]: the squares of floats are exact there.
        const double x = corner.x - centre.x;
        const double y = corner.y - centre.y;
        const double r = std::sqrt(x * x + y * y);
        if (r <= 0.0) {
            continue;
        }
        const double sine = std::clamp(y / r, -1.0, 1.0);
        // asin covers only the half with x >= 0, so a negative x is mirrored: offset (-1, 0) has
        // angle pi, and 90 degrees more gives (0, -1).
        const double phi = (x >= 0.0 ? std::asin(sine) : pi - std::asin(sine)) + turn;
        corner.x = static_cast<float>(r * std::cos(phi) + centre.x);
        corner.y = static_cast<float>(r * std::sin(phi) + centre.y);
    }
}

void moveObject(AutogenObject& object, float dx, float dy) {
    for (TilePoint& corner : object.corners) {
        corner.x += dx;
        corner.y += dy;
    }
}

} // namespace sylva
