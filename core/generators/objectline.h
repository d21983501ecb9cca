// Object lines: a row of houses, row houses, library objects or XML objects laid along a
// polyline drawn in the view, each object turned to follow the line.
#pragma once

#include "core/model/autogentile.h"
#include "core/platform/timeseed.h"

#include <span>
#include <string>

namespace sylva {

// The shape of a line's objects. Sizes are metres, variations per cent (direction: degrees).
// A negative width puts the objects on the left of the line, a negative distance centres them
// on it; a negative length asks for the stored line settings of the kind instead.
struct ObjectLineValues {
    float length = 15.0f;
    float width = 20.0f;
    float distance = 20.0f;
    float direction = 0.0f;
    float variationLength = 0.0f;
    float variationWidth = 0.0f;
    float variationDistance = 0.0f;
    float variationDirection = 0.0f;
};

// Which side of the line the stored settings put the objects on.
enum class LineSide { Right = 0, Left = 1, Centred = 2 };

// One kind's stored line settings.
struct ObjectLineSetting {
    ObjectLineValues values;
    LineSide side = LineSide::Right;
};

// The stored line settings of every kind that can be laid in a line. For library objects the
// length and width are the width and depth of the class chosen in the dialog bar (0 without
// one), their size variations are 0, and libObjectKey is that class's GUID.
struct ObjectLineSettings {
    ObjectLineSetting houses;
    ObjectLineSetting rowHouses;
    ObjectLineSetting libObjects;
    ObjectLineSetting xmlObjects;
    std::string libObjectKey;
};

// What every object of a line carries besides its shape; the XML fields are the tile's current
// XML object parameters.
struct LineObjectFields {
    std::string key;
    std::string displayName;
    float scale = 1.0f;
    float pitch = 0.0f;
    float altitude = 0.0f;
    bool altitudeIsAgl = true;
    std::string imageComplexity = "NORMAL";
};

// The explicit values of a stored setting: the side becomes the sign of the width or centring.
ObjectLineValues lineValuesFor(const ObjectLineSetting& setting);

// Lays the line into the target's list (houses, row houses, library objects or XML objects;
// any other kind makes nothing), dropping objects off the tile. The points are the view's line
// points: the last one repeats the one before it. Reseeds the shared generator once from the
// clock; each object then draws width, length, rotation and spacing in this order. Returns the
// number of objects added.
int placeObjectLine(AutogenTile& tile, ObjectKind target, std::span<const TilePoint> points,
                    const LineObjectFields& fields, const ObjectLineValues& values,
                    const SeedSource& clock = currentTimeSeed);

// The same, taking the target kind's stored settings when values.length is negative.
int placeObjectLine(AutogenTile& tile, ObjectKind target, std::span<const TilePoint> points,
                    const LineObjectFields& fields, const ObjectLineValues& values,
                    const ObjectLineSettings& settings, const SeedSource& clock = currentTimeSeed);

} // namespace sylva
