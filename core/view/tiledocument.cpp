// Loading and saving the tile the editor shows.
#include "core/view/tiledocument.h"

#include "core/platform/companionfile.h"
#include "core/platform/fileignoringcase.h"
#include "core/platform/textcase.h"
#include "core/tiles/neighbourbitmaps.h"

#include <algorithm>
#include <cctype>

namespace sylva {

namespace {

// Loads, merges and saves the tile on screen and keeps its paths, picture and history in step. The
// select functions only set bitmapPath and saveTargets; loadTile then reads the picture, derives
// agnPath, opens the objects and remembers the result in shown_, while openBitmap does both steps.
// Writing goes through saveTile, also for askSave and saveAs, and it picks saveTargets over
// agnPath whenever there are any.
bool hasAgnExtension(const std::filesystem::path& path) {
    return equalIgnoringCase(path.extension().string(), ".agn");
}

} // namespace

namespace {

// A function makes this choice because the tile is a member built in the constructor's initialiser
// list, where a single expression has to yield it.
AutogenTile makeTile(Messages& messages, const SettingsEnvironment* environment) {
    return environment != nullptr ? AutogenTile(messages, *environment) : AutogenTile(messages);
}

} // namespace

TileDocument::TileDocument(Messages& messages, const SettingsEnvironment* environment)
    : tile(makeTile(messages, environment)) {
    // The editor's choices of classes and objects come from the libraries its settings name.
    if (environment != nullptr) {
        tile.loadLibraries();
    }
}

bool TileDocument::loadTile() {
    // The picture is read into a local, so a failed read leaves the bitmap on screen untouched.
    TileBitmap picture;
    PictureInfo info;
    std::string why;
    if (!loadTileBitmap(picture, bitmapPath, tile.settings.flipBitmap, info, &why)) {
        tile.messages().show(formatMessage("Could not open file\n%s\n%s", {bitmapPath.string(), why}));
        // After an earlier load the paths may already name the tile that failed. Putting both back
        // matters for saving: with the new save targets left in place, the objects on screen would
        // be written into the other tile's files.
        if (shown_) {
            bitmapPath = shown_->bitmapPath;
            saveTargets = shown_->saveTargets;
            return false;
        }
    }
    // Without a readable picture the previous one must not stay under another tile's objects.
    bitmap = std::move(picture);
    // Set only past the early return, so after a failed load saves still go to the file of the
    // tile on screen.
    agnPath = companionFile(bitmapPath, "su.bmp", "an.agn");
    tile.openTile(agnPath);
    neighbours = loadNeighbourBitmaps(bitmapPath, tile.settings.flipBitmap);
    tile.clearHistory();
    // Recorded last, with the save targets of this load, so a later failure returns to a tile that
    // was loaded completely.
    shown_ = Shown{bitmapPath, saveTargets};
    return true;
}

void TileDocument::openBitmap(const std::filesystem::path& path) {
    bitmapPath = path;
    saveTargets.clear();
    loadTile();
}

bool TileDocument::selectBitmapIfExists(const std::filesystem::path& path) {
    bitmapPath = path;
    saveTargets.clear();
    // With the error code, a path that cannot be checked counts as missing instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        tile.messages().show("File not found!");
        return false;
    }
    return true;
}

void TileDocument::selectChosenCopy(const std::filesystem::path& chosen,
                                    const std::vector<std::filesystem::path>& selected) {
    // This names only the picture to load. The chosen copy's own .agn file is saved only when the
    // copy is also among the selected ones.
    bitmapPath = chosen;
    saveTargets.clear();
    for (const std::filesystem::path& copy : selected)
        saveTargets.push_back(companionFile(copy, "su.bmp", "an.agn"));
}

bool TileDocument::askSave() {
    if (!tile.modified) {
        return true;
    }
    switch (tile.messages().askSave("Would you like to save your changes?")) {
    case SaveChoice::Save:
        return saveTile() == 0;
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

int TileDocument::saveTile() {
    if (saveTargets.empty()) {
        return tile.writeTile(agnPath.string());
    }
    int status = 0;
    for (const std::filesystem::path& target : saveTargets) {
        // A failure does not end the loop: if the second of three targets fails, the first and
        // third are still written and the result is -1.
        if (tile.writeTile(target.string()) != 0) {
            status = -1;
        }
    }
    return status;
}

int TileDocument::saveAs(const std::filesystem::path& path) {
    agnPath = path;
    // Emptied before saving, because saveTile would otherwise write to the old targets and ignore
    // the new path.
    saveTargets.clear();
    return saveTile();
}

void TileDocument::mergeAgn(const std::filesystem::path& path) {
    // Both flags are noted before the read, so that a failure can put back exactly these values.
    // After a successful read the tile counts as modified whatever it was before.
    const bool wasModified = tile.modified;
    const bool hadFile = tile.hasFile;
    if (tile.readTile(path.string()) == 0) {
        tile.modified = true;
        return;
    }
    // A file that could not be read leaves the open tile as it was.
    tile.modified = wasModified;
    tile.hasFile = hadFile;
}

std::filesystem::path TileDocument::bitmapForChosenFile(const std::filesystem::path& chosen) {
    if (!hasAgnExtension(chosen)) {
        return chosen;
    }
    // The name is built with one fixed spelling, "Su.bmp", so the file is then looked up ignoring
    // case, which matters where the file system tells "su.bmp" and "Su.bmp" apart.
    return existingPathIgnoringCase(companionFile(chosen, "an.agn", "Su.bmp"));
}

std::filesystem::path TileDocument::neighbourPath(int east, int north) const {
    return neighbourBitmapPath(bitmapPath, {east, north});
}

} // namespace sylva
