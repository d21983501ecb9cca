// Library lookups for placing objects and the generators that consume drawn lines and polygons.
#include "core/view/tileshapetools.h"

#include "core/generators/polygontreeplacer.h"

#include <algorithm>

namespace sylva {

namespace {

// Library sizes are metres; a tile counts as 1000 m.
constexpr float metre = 0.001f;

} // namespace

TileShapeTools::TileShapeTools(TileDocument& document) : document_(document) {}

std::optional<ChosenLibraryClass> TileShapeTools::chosenClass() const {
    const LibraryClass* found = document_.libraries.findClass(selection.className);
    if (found == nullptr) {
        return std::nullopt;
    }
    return ChosenLibraryClass{found->width, found->depth, found->guid};
}

PlacementTemplate TileShapeTools::placementFor(DrawMode mode) {
    PlacementTemplate placement;
    if (const LibraryClass* owner = document_.libraries.findClass(selection.className)) {
        placement.length = owner->width * metre;
        placement.depth = owner->depth * metre;
        placement.key = owner->guid;
    }
    if (mode != DrawMode::XmlObject) {
        placement.displayName = selection.className;
        return placement;
    }
    if (const LibraryClass* owner = document_.libraries.findClass(selection.className)) {
        const auto item =
            std::find_if(owner->items.begin(), owner->items.end(),
                         [this](const LibraryItem& i) { return i.name == selection.objectName; });
        if (item != owner->items.end()) {
            placement.key = item->guid;
            placement.length = item->length * metre;
            placement.depth = item->width * metre;
        }
    }
    placement.displayName = selection.objectName;
    const XmlObjectParams& parameters = document_.xmlParams;
    placement.scale = parameters.scale;
    placement.pitch = parameters.pitch;
    placement.altitude = parameters.altitude;
    placement.altitudeIsAgl = parameters.altitudeIsAgl;
    placement.imageComplexity = parameters.complexity;
    return placement;
}

void TileShapeTools::completeLine(ObjectKind kind, std::span<const TilePoint> points) {
    const XmlObjectParams& parameters = document_.xmlParams;
    LineObjectFields fields;
    fields.scale = parameters.scale;
    fields.pitch = parameters.pitch;
    fields.altitude = parameters.altitude;
    fields.altitudeIsAgl = parameters.altitudeIsAgl;
    fields.imageComplexity = parameters.complexity;
    ObjectLineValues stored;
    stored.length = -1.0f;
    placeObjectLine(document_.tile, kind, points, fields, stored, lineSettingsOf(document_.settings, kind),
                    chosenClass());
}

void TileShapeTools::completePolygon(std::span<const TilePoint> polygon) {
    placePolygonTrees(document_.tile.vegAreas, polygon,
                      polygonTreeValues(document_.settings.polyTree, 0.0f, 0.0f));
}

} // namespace sylva
