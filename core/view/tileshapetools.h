// The libraries and generators behind the view's gestures: the size and identity of the library
// or XML object chosen in the dialog bar, and the object line and tree polygon generators run
// with the tile's stored settings.
#pragma once

#include "core/generators/objectline.h"
#include "core/library/objectlibrary.h"
#include "core/model/autogentile.h"
#include "core/view/shapetools.h"
#include "core/view/toolsheets.h"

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
    TileShapeTools(AutogenTile& tile, const ObjectLibrary& library);

    // The window that opens the line and polygon sheets; without one the generators run at once
    // with the stored settings.
    void setSheetOpener(ToolSheetOpener* opener) { opener_ = opener; }

    PlacementTemplate placementFor(DrawMode mode) override;
    void completeLine(ObjectKind kind, std::span<const TilePoint> points) override;
    void completePolygon(std::span<const TilePoint> polygon) override;

    // Kept up to date by the dialog bar.
    DialogBarSelection selection;
    // The current XML object parameters; their key and name are not used.
    LineObjectFields xmlParameters;

  private:
    std::optional<ChosenLibraryClass> chosenClass() const;

    AutogenTile& tile_;
    const ObjectLibrary& library_;
    ToolSheetOpener* opener_ = nullptr;
};

} // namespace sylva
