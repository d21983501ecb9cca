// Library lookups for placing objects and the generators that consume drawn lines and polygons.
#include "core/view/tileshapetools.h"

#include "core/generators/polygontreeplacer.h"

#include <algorithm>

namespace sylva {

namespace {

// Library sizes are metres; a tile counts as 1000 m.
constexpr float metre = 0.001f;

} // namespace

// The document is kept by reference and must outlive this object. Its libraries, settings and XML
// parameters are read afresh on each call, so a change to them counts from the next gesture on.
TileShapeTools::TileShapeTools(TileDocument& document) : document_(document) {}

// Looks the class up by the name in the dialog bar and gives nothing when the libraries lack it.
// The sizes stay as the library states them; only placementFor scales them to tile units.
std::optional<ChosenLibraryClass> TileShapeTools::chosenClass() const {
    const LibraryClass* found = document_.session().libraries.findClass(selection.className);
    if (found == nullptr) {
        return std::nullopt;
    }
    return ChosenLibraryClass{found->width, found->depth, found->guid};
}

// Fills the placement in layers. The chosen class gives size and key first; for an XML object, the
// item of that class with the chosen name then replaces them, and the XML parameters are added.
// Without a matching class the sizes stay 0 and the key stays absent.
PlacementTemplate TileShapeTools::placementFor(DrawMode mode) {
    PlacementTemplate placement;
    if (const LibraryClass* owner = document_.session().libraries.findClass(selection.className)) {
        // Metres to tile units: a class 20 m wide gets the length 0.02.
        placement.length = owner->width * metre;
        placement.depth = owner->depth * metre;
        placement.key = owner->guid;
    }
    // All other modes end here, with the class name as display name and the XML parameters left at
    // their defaults.
    if (mode != DrawMode::XmlObject) {
        placement.displayName = selection.className;
        return placement;
    }
    if (const LibraryClass* owner = document_.session().libraries.findClass(selection.className)) {
        const auto item =
            std::find_if(owner->items.begin(), owner->items.end(),
                         [this](const LibraryItem& i) { return i.name == selection.objectName; });
        if (item != owner->items.end()) {
            placement.key = item->guid;
            // The pairing differs from the class above: an item's length stays the length and its
            // width becomes the depth, while a class gives its width as length and its depth as
            // depth.
            placement.length = item->length * metre;
            placement.depth = item->width * metre;
        }
    }
    placement.displayName = selection.objectName;
    placement.scale = document_.session().xmlParams.scale;
    placement.pitch = document_.session().xmlParams.pitch;
    placement.altitude = document_.session().xmlParams.altitude;
    placement.altitudeIsAgl = document_.session().xmlParams.altitudeIsAgl;
    placement.imageComplexity = document_.session().xmlParams.complexity;
    return placement;
}

// Copies the same five parameters that placementFor gives a single XML object, so a parameter
// added to one belongs in the other too.
LineObjectFields TileShapeTools::lineFields() const {
    LineObjectFields fields;
    fields.scale = document_.session().xmlParams.scale;
    fields.pitch = document_.session().xmlParams.pitch;
    fields.altitude = document_.session().xmlParams.altitude;
    fields.altitudeIsAgl = document_.session().xmlParams.altitudeIsAgl;
    fields.imageComplexity = document_.session().xmlParams.complexity;
    return fields;
}

void TileShapeTools::completeLine(ObjectKind kind, std::span<const TilePoint> points) {
    const std::optional<ToolSheet> sheet = lineSheetFor(kind);
    // The order of the tests matters: the sheet is read only after it is known to exist. A kind
    // without a sheet, such as vegetation areas, goes straight to the generator.
    if (opener_ != nullptr && sheet && opensSheetFirst(document_.session().settings, *sheet)) {
        opener_->openToolSheet(*sheet, points);
        // With the sheet opened, nothing is placed here; the opener has received the points and
        // the generator below must not run as well.
        return;
    }
    ObjectLineValues stored;
    stored.length = -1.0f;
    // The function captures locals and parameters by reference, so the edit has to run it before
    // this method returns.
    document_.edit(DocumentChange::Objects, [&](AutogenTile& tile) {
        placeObjectLine(tile, kind, points, lineFields(), stored,
                        lineSettingsOf(document_.session().settings, kind), chosenClass());
    });
}

void TileShapeTools::completePolygon(std::span<const TilePoint> polygon) {
    if (opener_ != nullptr && opensSheetFirst(document_.session().settings, ToolSheet::PolygonTrees)) {
        opener_->openToolSheet(ToolSheet::PolygonTrees, polygon);
        return;
    }
    const PolygonTreeValues values = polygonTreeValues(document_.session().settings.polyTree, 0.0f, 0.0f);
    // This generator gets only the vegetation areas, whereas the one for lines gets the whole
    // tile.
    document_.edit(DocumentChange::Objects,
                   [&](AutogenTile& tile) { placePolygonTrees(tile.vegAreas, polygon, values); });
}

} // namespace sylva
