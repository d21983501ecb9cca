// Object lines: a row of houses, row houses, library objects or XML objects laid along a
// polyline drawn in the view, each object turned to follow the line.
#pragma once

#include "core/model/autogentile.h"
#include "core/platform/timeseed.h"
#include "core/settings/settings.h"

#include <optional>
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

// The class chosen in the dialog bar for library object lines.
struct ChosenLibraryClass {
    float width = 0.0f; // metres, the objects' length along the line
    float depth = 0.0f; // metres, the objects' width
    std::string guid;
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

// The stored line settings of a kind; houses for any kind without a line of its own.
const ObjectLineSettings& lineSettingsOf(const Settings& settings, ObjectKind target);

// The explicit values of the target kind's stored line: the side (0 right, 1 left, 2 centred)
// becomes the sign of the width or of the distance. A library object line takes its length and
// width from the chosen class (0 without one) and varies neither.
ObjectLineValues storedLineValues(const ObjectLineSettings& line, ObjectKind target,
                                  const std::optional<ChosenLibraryClass>& libraryClass);

// Lays the line into the target's list (houses, row houses, library objects or XML objects;
// any other kind makes nothing), dropping objects off the tile. The points are the view's line
// points: the last one repeats the one before it. Reseeds the shared generator once from the
// clock; each object then draws width, length, rotation and spacing in this order. Only objects
// that can reach the tile are made, at most as many as it holds cells of a metre. Returns the
// number of objects added.
int placeObjectLine(AutogenTile& tile, ObjectKind target, std::span<const TilePoint> points,
                    const LineObjectFields& fields, const ObjectLineValues& values,
                    const SeedSource& clock = currentTimeSeed);

// The same, taking the stored line settings of the target kind when values.length is negative;
// a library object line then carries the chosen class's GUID as its key.
int placeObjectLine(AutogenTile& tile, ObjectKind target, std::span<const TilePoint> points,
                    const LineObjectFields& fields, const ObjectLineValues& values,
                    const ObjectLineSettings& stored, const std::optional<ChosenLibraryClass>& libraryClass,
                    const SeedSource& clock = currentTimeSeed);

} // namespace sylva
