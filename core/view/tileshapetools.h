// The libraries and generators behind the view's gestures: the size and identity of the library
// or XML object chosen in the dialog bar, and the object line and tree polygon generators run
// with the document's stored settings.
#pragma once

#include "core/document/tiledocument.h"
#include "core/generators/objectline.h"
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
    // New XML objects take the document's XML object parameters as they are at placing.
    explicit TileShapeTools(TileDocument& document);

    // The window that opens the line and polygon sheets; without one the generators run at once
    // with the stored settings.
    void setSheetOpener(ToolSheetOpener* opener) { opener_ = opener; }

    PlacementTemplate placementFor(DrawMode mode) override;
    // The current XML object parameters as the objects of a line carry them, without a key.
    LineObjectFields lineFields() const;
    void completeLine(ObjectKind kind, std::span<const TilePoint> points) override;
    void completePolygon(std::span<const TilePoint> polygon) override;

    // Kept up to date by the dialog bar.
    DialogBarSelection selection;

  private:
    std::optional<ChosenLibraryClass> chosenClass() const;

    TileDocument& document_;
    ToolSheetOpener* opener_ = nullptr;
};

} // namespace sylva
