// The view's commands on the selection and the tile as a whole: selecting by kind, delete, the
// clipboard, undo and redo, turning the selection, zoom fit, vegetation optimisation and forest detection,
// each with its enable rule. Every command that changes objects records an undo step first.
#pragma once

#include "core/model/autogentile.h"
#include "core/tiles/tilebitmap.h"
#include "core/view/toolsheets.h"
#include "core/view/viewgeometry.h"
#include "core/view/viewhost.h"

namespace sylva {

enum class EditCommand : int {
    SelectAll = 57642,
    SelectHouses = 32798,
    SelectRowHouses = 32799,
    SelectLibObjects = 32909,
    SelectXmlObjects = 32910,
    SelectVegetation = 32800,
    DeselectAll = 32801,
    DeselectHouses = 32802,
    DeselectRowHouses = 32803,
    DeselectLibObjects = 32911,
    DeselectXmlObjects = 32912,
    DeselectVegetation = 32804,
    Delete = 32816,
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    Undo = 57643,
    Redo = 57644,
    RotateLeft = 32825,
    RotateRight = 32824,
    ZoomFit = 32822,
    OptimiseVegetation = 32814,
    DetectForests = 32815,
    // The toolbar's button for Detect Forests.
    AutoDetectVegetation = 32790,
};

class EditCommands {
  public:
    // The bitmap is the one on show, read by forest detection.
    EditCommands(AutogenTile& tile, ViewGeometry& geometry, ViewHost& host, const TileBitmap& bitmap);

    // The window that opens the tools' sheets; without one every tool runs at once.
    void setSheetOpener(ToolSheetOpener* opener) { opener_ = opener; }

    bool isEnabled(EditCommand command, bool tileNameSet) const;
    // Runs the command when it is enabled; returns whether it ran.
    bool run(EditCommand command, bool tileNameSet);

  private:
    void select(EditCommand command);
    void deleteSelected();
    void optimiseVegetation();
    void detectForests();

    AutogenTile& tile_;
    ViewGeometry& geometry_;
    ViewHost& host_;
    const TileBitmap& bitmap_;
    ToolSheetOpener* opener_ = nullptr;
};

} // namespace sylva
