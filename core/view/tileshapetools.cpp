// Library lookups for placing objects and the generators that consume drawn lines and polygons.
#include "core/view/tileshapetools.h"

#include "core/generators/polygontreeplacer.h"

#include <algorithm>

namespace sylva {

namespace {

// Library sizes are metres; a tile counts as 1000 m.
constexpr float metre = 0.001f;

} // namespace

TileShapeTools::TileShapeTools(AutogenTile& tile, const ObjectLibrary& library,
                               const XmlObjectParams& xmlParameters)
    : tile_(tile), library_(library), xmlParameters_(xmlParameters) {}

std::optional<ChosenLibraryClass> TileShapeTools::chosenClass() const {
    const LibraryClass* found = library_.findClass(selection.className);
    if (found == nullptr) {
        return std::nullopt;
    }
    return ChosenLibraryClass{found->width, found->depth, found->guid};
}

PlacementTemplate TileShapeTools::placementFor(DrawMode mode) {
    PlacementTemplate placement;
    if (const LibraryClass* owner = library_.findClass(selection.className)) {
        placement.length = owner->width * metre;
        placement.depth = owner->depth * metre;
        placement.key = owner->guid;
    }
    if (mode != DrawMode::XmlObject) {
        placement.displayName = selection.className;
        return placement;
    }
    if (const LibraryClass* owner = library_.findClass(selection.className)) {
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
    placement.scale = xmlParameters_.scale;
    placement.pitch = xmlParameters_.pitch;
    placement.altitude = xmlParameters_.altitude;
    placement.altitudeIsAgl = xmlParameters_.altitudeIsAgl;
    placement.imageComplexity = xmlParameters_.complexity;
    return placement;
}

LineObjectFields TileShapeTools::lineFields() const {
    LineObjectFields fields;
    fields.scale = xmlParameters_.scale;
    fields.pitch = xmlParameters_.pitch;
    fields.altitude = xmlParameters_.altitude;
    fields.altitudeIsAgl = xmlParameters_.altitudeIsAgl;
    fields.imageComplexity = xmlParameters_.complexity;
    return fields;
}

void TileShapeTools::completeLine(ObjectKind kind, std::span<const TilePoint> points) {
    const std::optional<ToolSheet> sheet = lineSheetFor(kind);
    if (opener_ != nullptr && sheet && opensSheetFirst(tile_.settings, *sheet)) {
        opener_->openToolSheet(*sheet, points);
        return;
    }
    ObjectLineValues stored;
    stored.length = -1.0f;
    placeObjectLine(tile_, kind, points, lineFields(), stored, chosenClass());
}

void TileShapeTools::completePolygon(std::span<const TilePoint> polygon) {
    if (opener_ != nullptr && opensSheetFirst(tile_.settings, ToolSheet::PolygonTrees)) {
        opener_->openToolSheet(ToolSheet::PolygonTrees, polygon);
        return;
    }
    placePolygonTrees(tile_, polygon, polygonTreeValues(tile_.settings.polyTree, 0.0f, 0.0f));
}

} // namespace sylva
