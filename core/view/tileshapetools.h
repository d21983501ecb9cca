// The libraries and generators behind the view's gestures: the size and identity of the library
// or XML object chosen in the dialog bar, and the object line and tree polygon generators run
// with the tile's stored settings.
#pragma once

#include "core/generators/objectline.h"
#include "core/library/objectlibrary.h"
#include "core/library/xmlobjectparams.h"
#include "core/model/autogentile.h"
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
    // The parameters belong to the document; new XML objects take them as they are at placing.
    TileShapeTools(AutogenTile& tile, const ObjectLibrary& library, const XmlObjectParams& xmlParameters);

    PlacementTemplate placementFor(DrawMode mode) override;
    void completeLine(ObjectKind kind, std::span<const TilePoint> points) override;
    void completePolygon(std::span<const TilePoint> polygon) override;

    // Kept up to date by the dialog bar.
    DialogBarSelection selection;

  private:
    std::optional<ChosenLibraryClass> chosenClass() const;

    AutogenTile& tile_;
    const ObjectLibrary& library_;
    const XmlObjectParams& xmlParameters_;
};

} // namespace sylva
