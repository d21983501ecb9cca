// Selection, clipboard, history, rotation and whole-tile commands of the editor view.
#include "core/view/editcommands.h"

#include "core/generators/forestdetection.h"
#include "core/generators/vegoptimisation.h"
#include "core/tools/rotatetool.h"

#include <algorithm>
#include <optional>

namespace sylva {

namespace {

struct SelectionChoice {
    EditCommand command;
    std::optional<ObjectKind> kind; // none: every kind
    int value;
};

constexpr SelectionChoice selectionChoices[] = {
    {EditCommand::SelectAll, std::nullopt, 1},
    {EditCommand::SelectHouses, ObjectKind::House, 1},
    {EditCommand::SelectRowHouses, ObjectKind::RowHouse, 1},
    {EditCommand::SelectLibObjects, ObjectKind::LibObject, 1},
    {EditCommand::SelectXmlObjects, ObjectKind::XmlObject, 1},
    {EditCommand::SelectVegetation, ObjectKind::VegArea, 1},
    {EditCommand::DeselectAll, std::nullopt, 0},
    {EditCommand::DeselectHouses, ObjectKind::House, 0},
    {EditCommand::DeselectRowHouses, ObjectKind::RowHouse, 0},
    {EditCommand::DeselectLibObjects, ObjectKind::LibObject, 0},
    {EditCommand::DeselectXmlObjects, ObjectKind::XmlObject, 0},
    {EditCommand::DeselectVegetation, ObjectKind::VegArea, 0},
};

const SelectionChoice* findSelection(EditCommand command) {
    const auto* found = std::find_if(std::begin(selectionChoices), std::end(selectionChoices),
                                     [command](const SelectionChoice& c) { return c.command == command; });
    return found == std::end(selectionChoices) ? nullptr : found;
}

// The order in which Delete and Cut empty the lists.
constexpr ObjectKind deleteOrder[] = {ObjectKind::House, ObjectKind::RowHouse, ObjectKind::VegArea,
                                      ObjectKind::LibObject, ObjectKind::XmlObject};

} // namespace

EditCommands::EditCommands(AutogenTile& tile, ViewGeometry& geometry, ViewHost& host,
                           const TileBitmap& bitmap)
    : tile_(tile), geometry_(geometry), host_(host), bitmap_(bitmap) {}

bool EditCommands::isEnabled(EditCommand command, bool tileNameSet) const {
    switch (command) {
    case EditCommand::Delete:
    case EditCommand::Copy:
    case EditCommand::Cut:
    case EditCommand::RotateLeft:
    case EditCommand::RotateRight:
        return tile_.anySelected();
    case EditCommand::Paste:
        return tile_.hasClipboard();
    case EditCommand::Undo:
        return tile_.canUndo();
    case EditCommand::Redo:
        return tile_.canRedo();
    default:
        return tileNameSet;
    }
}

bool EditCommands::run(EditCommand command, bool tileNameSet) {
    if (!isEnabled(command, tileNameSet)) {
        return false;
    }
    switch (command) {
    case EditCommand::Delete:
        tile_.pushUndo();
        deleteSelected();
        break;
    case EditCommand::Copy:
        tile_.copySelected(false);
        break;
    case EditCommand::Cut:
        tile_.pushUndo();
        tile_.copySelected(false);
        deleteSelected();
        break;
    case EditCommand::Paste:
        tile_.pushUndo();
        tile_.paste();
        break;
    case EditCommand::Undo:
        tile_.undo();
        break;
    case EditCommand::Redo:
        tile_.redo();
        break;
    case EditCommand::RotateLeft:
    case EditCommand::RotateRight:
        tile_.pushUndo();
        rotateSelected(tile_,
                       command == EditCommand::RotateLeft ? -tile_.settings.rotate : tile_.settings.rotate);
        break;
    case EditCommand::ZoomFit:
        geometry_.zoomFit();
        break;
    case EditCommand::OptimiseVegetation:
        optimiseVegetation();
        break;
    case EditCommand::DetectForests:
    case EditCommand::AutoDetectVegetation:
        detectForests();
        break;
    default:
        select(command);
        break;
    }
    host_.redraw();
    return true;
}

void EditCommands::select(EditCommand command) {
    const SelectionChoice* choice = findSelection(command);
    if (choice == nullptr) {
        return;
    }
    if (choice->kind) {
        tile_.setAllSelected(*choice->kind, choice->value);
    } else {
        tile_.setAllSelected(choice->value);
    }
}

void EditCommands::deleteSelected() {
    for (ObjectKind kind : deleteOrder) {
        std::erase_if(tile_.list(kind), [](const AutogenObject& o) { return o.selected != 0; });
    }
}

void EditCommands::optimiseVegetation() {
    // Only a tile on show is optimised.
    if (geometry_.imageWidth == 0) {
        return;
    }
    tile_.pushUndo();
    if (opener_ != nullptr && opensSheetFirst(tile_.settings, ToolSheet::VegOptimisation)) {
        opener_->openToolSheet(ToolSheet::VegOptimisation, {});
    } else {
        optimiseVegAreas(tile_);
    }
}

void EditCommands::detectForests() {
    if (geometry_.imageWidth == 0 || !bitmap_.isLoaded()) {
        return;
    }
    tile_.pushUndo();
    if (opener_ != nullptr && opensSheetFirst(tile_.settings, ToolSheet::ForestDetection)) {
        opener_->openToolSheet(ToolSheet::ForestDetection, {});
    } else {
        sylva::detectForests(tile_, bitmap_);
    }
}

} // namespace sylva
