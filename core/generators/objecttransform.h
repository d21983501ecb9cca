// Turning and shifting one object by its corners; shared by object lines, the rotate tool and
// the Rotate Left / Rotate Right commands.
#pragma once

#include "core/model/autogenobject.h"

namespace sylva {

// The point an object turns about: the mean of its four corners, or one of the corners.
enum class Pivot { Centre, Corner0, Corner1, Corner2, Corner3 };

// Turns all four corners about the pivot by angle degrees; positive angles turn from east
// toward south, clockwise on the map. A corner on the pivot stays where it is.
void rotateObject(AutogenObject& object, float angle, Pivot pivot = Pivot::Centre);

// Adds (dx, dy) to all four corners.
void moveObject(AutogenObject& object, float dx, float dy);

// The mean of the four corners.
TilePoint objectCentre(const AutogenObject& object);

} // namespace sylva
