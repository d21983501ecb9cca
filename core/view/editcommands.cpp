// Selection, clipboard, history, rotation and whole-tile commands of the editor view.
#include "core/view/editcommands.h"

#include "core/generators/forestdetection.h"
#include "core/generators/vegoptimisation.h"
#include "core/tools/rotatetool.h"

#include <algorithm>
#include <optional>

namespace sylva {

namespace {

// Runs the editor's commands on the selection and the tile. run refuses whatever isEnabled
// rejects, then sends the command on: clipboard and history commands go to the document, object
// changes are passed to edit as functions, and the select and deselect commands are looked up in
// the table below and applied through preview. The two vegetation tools may hand over to a tool
// sheet instead of working at once. Each command that gets past the enable check ends in a redraw.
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
    // A command without a row in the table gives null, which select takes as nothing to do.
    return found == std::end(selectionChoices) ? nullptr : found;
}

// The order in which Delete and Cut empty the lists.
constexpr ObjectKind deleteOrder[] = {ObjectKind::House, ObjectKind::RowHouse, ObjectKind::VegArea,
                                      ObjectKind::LibObject, ObjectKind::XmlObject};

// What a command changes besides what the document reports itself (history, clipboard, the
// objects an undo step puts back). The generators report only when they ran.
DocumentChanges changesOf(EditCommand command) {
    switch (command) {
    case EditCommand::Copy:
    case EditCommand::Undo:
    case EditCommand::Redo:
    case EditCommand::ZoomFit:
    case EditCommand::OptimiseVegetation:
    case EditCommand::DetectForests:
    case EditCommand::AutoDetectVegetation:
        return {};
    case EditCommand::Delete:
    case EditCommand::Cut:
    case EditCommand::Paste:
    case EditCommand::RotateLeft:
    case EditCommand::RotateRight:
        // Delete removes the very objects that are selected, so the selection changes along with
        // the objects.
        return DocumentChange::Objects | DocumentChange::Selection;
    default:
        // What remains are the select and deselect commands, which touch nothing but the flags.
        return DocumentChange::Selection;
    }
}

// Any non-zero flag counts as selected. A tile without a selection comes out unchanged.
void deleteSelected(AutogenTile& tile) {
    for (ObjectKind kind : deleteOrder) {
        std::erase_if(tile.list(kind), [](const AutogenObject& o) { return o.selected != 0; });
    }
}

} // namespace

// The three objects are held by reference and must outlive this one.
EditCommands::EditCommands(TileDocument& document, ViewGeometry& geometry, ViewHost& host)
    : document_(document), geometry_(geometry), host_(host) {}

bool EditCommands::isEnabled(EditCommand command, bool tileNameSet) const {
    switch (command) {
    case EditCommand::Delete:
    case EditCommand::Copy:
    case EditCommand::Cut:
    case EditCommand::RotateLeft:
    case EditCommand::RotateRight:
        // The file name plays no part in this case or the next three: Undo, for instance, is
        // enabled without a name as long as there is a step to undo.
        return document_.tile().anySelected();
    case EditCommand::Paste:
        return document_.hasClipboard();
    case EditCommand::Undo:
        return document_.canUndo();
    case EditCommand::Redo:
        return document_.canRedo();
    default:
        // Covers selecting, zoom fit and the vegetation tools. The tools have further conditions
        // that are tested only when they run, so an enabled tool can still do nothing.
        return tileNameSet;
    }
}

bool EditCommands::run(EditCommand command, bool tileNameSet) {
    if (!isEnabled(command, tileNameSet)) {
        return false;
    }
    switch (command) {
    case EditCommand::Delete:
        document_.edit(changesOf(command), deleteSelected);
        break;
    case EditCommand::Copy:
        // The flag is all that separates Copy from Cut here.
        document_.copySelected(false);
        break;
    case EditCommand::Cut:
        document_.copySelected(true);
        break;
    case EditCommand::Paste:
        document_.paste();
        break;
    case EditCommand::Undo:
        document_.undo();
        break;
    case EditCommand::Redo:
        document_.redo();
        break;
    case EditCommand::RotateLeft:
    case EditCommand::RotateRight: {
        const float step = document_.session().settings.rotate;
        // Both turns share one step from the settings and differ in sign: a step of 15 gives -15
        // for left and 15 for right.
        const float angle = command == EditCommand::RotateLeft ? -step : step;
        document_.edit(changesOf(command), [angle](AutogenTile& tile) { rotateSelected(tile, angle); });
        break;
    }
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
        // A new command without a case of its own would end up here, and select would ignore it if
        // the table has no row for it.
        select(command);
        break;
    }
    // Reached also when a vegetation tool returned early, so true means the command was enabled,
    // not that the tile changed.
    host_.redraw();
    return true;
}

void EditCommands::select(EditCommand command) {
    const SelectionChoice* choice = findSelection(command);
    if (choice == nullptr) {
        return;
    }
    // The captured pointer leads into the constant table, so it stays valid for as long as the
    // function is used.
    document_.preview(DocumentChange::Selection, [choice](AutogenTile& tile) {
        // DeselectHouses clears the flags of the houses alone, while DeselectAll has no kind and
        // takes the overload for the whole tile.
        if (choice->kind) {
            tile.setAllSelected(*choice->kind, choice->value);
        } else {
            tile.setAllSelected(choice->value);
        }
    });
}

void EditCommands::optimiseVegetation() {
    // Only a tile on show is optimised.
    if (geometry_.imageWidth == 0) {
        return;
    }
    // When the sheet opens, the tile is not edited here. Without an opener the settings are not
    // asked and the tool runs directly.
    if (opener_ != nullptr && opensSheetFirst(document_.session().settings, ToolSheet::VegOptimisation)) {
        opener_->openToolSheet(ToolSheet::VegOptimisation, {});
    } else {
        const AreaFillSettings& values = document_.session().settings.vegOptimise;
        document_.edit(DocumentChange::Objects | DocumentChange::Selection,
                       [&values](AutogenTile& tile) { optimiseVegAreas(tile.vegAreas, values); });
    }
}

void EditCommands::detectForests() {
    // Detection reads pixels, so it needs a loaded bitmap besides a visible image. Optimisation
    // works on the existing areas and does without that test.
    if (geometry_.imageWidth == 0 || !document_.bitmap.isLoaded()) {
        return;
    }
    if (opener_ != nullptr && opensSheetFirst(document_.session().settings, ToolSheet::ForestDetection)) {
        opener_->openToolSheet(ToolSheet::ForestDetection, {});
    } else {
        document_.edit(DocumentChange::Objects, [this](AutogenTile& tile) {
            // The namespace must be spelled out: inside the class the plain name finds the member
            // function, which hides the generator.
            sylva::detectForests(document_.bitmap, document_.session().settings.autoVeg, tile.vegAreas);
        });
    }
}

} // namespace sylva
