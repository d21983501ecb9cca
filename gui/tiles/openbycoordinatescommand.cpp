// Open by Coordinates from the dialog to the loaded tile.
#include "gui/tiles/openbycoordinatescommand.h"

#include "gui/tiles/filesearchdialog.h"
#include "gui/tiles/multipletilesdialog.h"
#include "gui/tiles/openbycoordinatesdialog.h"
#include "gui/view/tileview.h"

namespace sylva {

namespace {

// Takes the command from the save question to the loaded tile and gives up with false at the first
// step that does not succeed. Without a subfolder scan the form names one bitmap to try; with it,
// the search results come to openFound, which loads a single match directly and asks only when
// there are several.
bool openFound(TileView& view, const std::vector<std::filesystem::path>& found, Messages& messages,
               QWidget* parent) {
    if (found.empty()) {
        messages.show("No files found!");
        return false;
    }
    if (found.size() == 1) {
        view.openTile(QString::fromStdString(found.front().string()));
        return true;
    }
    MultipleTilesDialog choice(found, parent);
    // Cancel keeps the tile on screen and where it saves.
    if (choice.exec() != QDialog::Accepted) {
        return false;
    }
    // loadTile is given no path, so the document must know the chosen copy and the save targets
    // first.
    view.document().selectChosenCopy(choice.chosen(), choice.selected());
    view.loadTile(false);
    return true;
}

} // namespace

bool runOpenByCoordinates(TileView& view, SimulatorConnection& simulator, Messages& messages,
                          QWidget* parent) {
    TileDocument& document = view.document();
    // Comes before the command changes the settings or the selected bitmap, so stopping here
    // leaves both alone.
    if (!document.askSave()) {
        return false;
    }
    OpenByCoordinatesDialog dialog(
        OpenByCoordinatesForm(document.bitmapPath, document.session().settings.sceneryTextures), simulator,
        messages, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const OpenByCoordinatesForm& form = dialog.form();
    // Stored before any tile is looked for, so the next dialog starts with this folder even if
    // nothing is found.
    document.editableSession().settings.sceneryTextures = form.folder;
    document.saveSettings();
    if (!form.scanSubfolders) {
        if (!document.selectBitmapIfExists(form.directBitmap())) {
            return false;
        }
        view.loadTile(false);
        return true;
    }
    FileSearchDialog search(form.folder, form.searchTarget(), parent);
    if (search.exec() != QDialog::Accepted) {
        return false;
    }
    return openFound(view, search.found(), messages, parent);
}

} // namespace sylva
