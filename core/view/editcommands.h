// The view's commands on the selection and the tile as a whole: selecting by kind, delete, the
// clipboard, undo and redo, turning the selection, zoom fit, vegetation optimisation and forest detection,
// each with its enable rule. Every command that changes objects records an undo step first.
#pragma once

#include "core/document/tiledocument.h"
#include "core/view/toolsheets.h"
#include "core/view/viewgeometry.h"
#include "core/view/viewhost.h"

namespace sylva {

// The command table gives these their numbers.
enum class EditCommand {
    SelectAll,
    SelectHouses,
    SelectRowHouses,
    SelectLibObjects,
    SelectXmlObjects,
    SelectVegetation,
    DeselectAll,
    DeselectHouses,
    DeselectRowHouses,
    DeselectLibObjects,
    DeselectXmlObjects,
    DeselectVegetation,
    Delete,
    Copy,
    Cut,
    Paste,
    Undo,
    Redo,
    RotateLeft,
    RotateRight,
    ZoomFit,
    OptimiseVegetation,
    DetectForests,
    // The toolbar's button for Detect Forests.
    AutoDetectVegetation,
};

class EditCommands {
  public:
    // Forest detection reads the document's bitmap, the one on show.
    EditCommands(TileDocument& document, ViewGeometry& geometry, ViewHost& host);

    // The window that opens the tools' sheets; without one every tool runs at once.
    void setSheetOpener(ToolSheetOpener* opener) { opener_ = opener; }

    bool isEnabled(EditCommand command, bool tileNameSet) const;
    // Runs the command when it is enabled; returns whether it ran.
    bool run(EditCommand command, bool tileNameSet);

  private:
    void select(EditCommand command);
    void optimiseVegetation();
    void detectForests();

    TileDocument& document_;
    ViewGeometry& geometry_;
    ViewHost& host_;
    ToolSheetOpener* opener_ = nullptr;
};

} // namespace sylva
