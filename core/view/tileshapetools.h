// The libraries and generators behind the view's gestures: the size and identity of the library
// or XML object chosen in the dialog bar, and the object line and tree polygon generators run
// with the tile's stored settings.
#pragma once

#include "core/document/tiledocument.h"
#include "core/generators/objectline.h"
#include "core/view/shapetools.h"

#include <optional>
#include <string>

namespace sylva {

// The texts of the dialog bar's "Classes" and "XML Objects" combo boxes.
struct DialogBarSelection {
    std::string className;
    std::string objectName;
};

class TileShapeTools final : public ShapeTools {
  public:
    // New XML objects take the document's XML object parameters as they are at placing.
    explicit TileShapeTools(TileDocument& document);

    PlacementTemplate placementFor(DrawMode mode) override;
    void completeLine(ObjectKind kind, std::span<const TilePoint> points) override;
    void completePolygon(std::span<const TilePoint> polygon) override;

    // Kept up to date by the dialog bar.
    DialogBarSelection selection;

  private:
    std::optional<ChosenLibraryClass> chosenClass() const;

    TileDocument& document_;
};

} // namespace sylva
