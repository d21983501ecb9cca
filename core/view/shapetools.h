// What the view's state machine needs from the libraries and the generators: the size and
// identity of a library or XML object about to be placed, and the generators that consume a
// drawn line or polygon.
#pragma once

#include "core/model/tilepoint.h"
#include "core/view/drawmode.h"

#include <optional>
#include <span>
#include <string>

namespace sylva {

// The object a library or XML placement starts from. Sizes are in tile units.
struct PlacementTemplate {
    float length = 0.0f;
    float depth = 0.0f;
    // Absent when the library has no such object: the object being drawn keeps its key.
    std::optional<std::string> key;
    std::string displayName;
    // XML objects only: the current XML object parameters.
    float scale = 0.0f;
    float pitch = 0.0f;
    float altitude = 0.0f;
    bool altitudeIsAgl = false;
    std::string imageComplexity;
};

class ShapeTools {
  public:
    virtual ~ShapeTools() = default;
    // For DrawMode::LibObject and DrawMode::XmlObject, read when placing starts.
    virtual PlacementTemplate placementFor(DrawMode mode) = 0;
    // Called after the undo step is recorded; the last point repeats the one before it.
    virtual void completeLine(ObjectKind kind, std::span<const TilePoint> points) = 0;
    // Called after the undo step is recorded; the last vertex repeats the first.
    virtual void completePolygon(std::span<const TilePoint> polygon) = 0;
};

} // namespace sylva
