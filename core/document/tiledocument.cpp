// Loading, saving and editing the tile of the editor or of the batch command line.
#include "core/document/tiledocument.h"

#include "core/library/xmlcompiler.h"
#include "core/library/xmlobjectsfile.h"
#include "core/model/agnmessages.h"
#include "core/model/tilelimits.h"
#include "core/platform/atomicfile.h"
#include "core/platform/companionfile.h"
#include "core/platform/fileignoringcase.h"
#include "core/platform/openfailure.h"
#include "core/platform/textcase.h"
#include "core/tiles/neighbourbitmaps.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace sylva {

namespace {

// Keeps one tile together with the paths it is read from and saved to, its undo history and its
// saved state. Opening runs through loadTile, showTile, openTile, readTile and readCompanionFiles;
// saving through saveTile, writeToSaveTargets, writeTile and writeCompanionFiles. Editing goes
// through edit, preview, undo or redo, which share changing to gather notifications and report a
// flipped modified flag. loads_ grows with each read so that a Draft begun earlier gives up, and
// ownXmlObjectsFiles_ remembers which XML files the tile may delete.
bool hasAgnExtension(const std::filesystem::path& path) {
    return equalIgnoringCase(path.extension().string(), ".agn");
}

// Everything a tile load or an undo step may have replaced.
constexpr DocumentChanges everyObject = DocumentChange::Objects | DocumentChange::Selection;

} // namespace

// Builds on the shared form and then keeps the writable pointer. Only a document made this way can
// save settings, copy, cut or refresh the custom library.
TileDocument::TileDocument(Session& session) : TileDocument(std::as_const(session), session.messages()) {
    editable_ = &session;
}

TileDocument::TileDocument(const Session& shared, Messages& messages)
    : session_(shared), messages_(messages) {
    tile_.params = session_.autogenDefaults;
}

Session& TileDocument::editableSession() {
    if (editable_ == nullptr)
        throw std::logic_error("a document sharing its session cannot change it");
    return *editable_;
}

IniStatus TileDocument::saveSettings() {
    Session& session = editableSession();
    session.autogenDefaults = tile_.params;
    return session.saveSettings();
}

// The flag is read before and after the change, so listeners hear of Modified only when it flips.
// The batch opens first and closes last, so the notifications of one call go out together: the
// first edit of an unmodified tile reports its objects, History and Modified at once.
template <typename Change> void TileDocument::changing(DocumentChanges changes, Change change) {
    const ChangeBatch batch(*this);
    const bool wasModified = isModified();
    change();
    notify(changes);
    if (isModified() != wasModified)
        notify(DocumentChange::Modified);
}

void TileDocument::markChanged() {
    changing({}, [this] { changedOutsideHistory_ = true; });
}

void TileDocument::markSaved() {
    changing({}, [this] {
        changedOutsideHistory_ = false;
        savedStep_ = history_.step();
    });
}

// The snapshot is pushed before the change runs, so undo returns to the state before it. A step is
// pushed whatever the change does, even nothing.
void TileDocument::edit(DocumentChanges changes, const TileChange& change) {
    changing(changes | DocumentChange::History, [&] {
        history_.push(tile_.snapshot());
        change(tile_);
    });
}

// Leaves no undo step. A Draft taken beforehand holds the state to return to, and its commit turns
// a run of previews into one step.
void TileDocument::preview(DocumentChanges changes, const TileChange& change) {
    changing(changes, [&] { change(tile_); });
}

void TileDocument::setParameters(const AutogenParameters& parameters) {
    tile_.params = parameters;
}

TileDocument::Draft::Draft(TileDocument& document)
    : document_(document), before_(document.tile_.snapshot()), load_(document.loads_) {}

// A load since the draft began has replaced the tile its snapshot came from, so neither commit nor
// cancel may use it: a draft begun when loads_ was 4 is over once it is 5. open_ also keeps the
// snapshot from being moved out twice.
bool TileDocument::Draft::stillOpen() const {
    return open_ && load_ == document_.loads_;
}

void TileDocument::Draft::commit() {
    if (!stillOpen())
        return;
    open_ = false;
    document_.changing(DocumentChange::History, [this] { document_.history_.push(std::move(before_)); });
}

void TileDocument::Draft::cancel() {
    if (!stillOpen())
        return;
    open_ = false;
    document_.preview(everyObject, [this](AutogenTile& tile) { tile.restore(std::move(before_)); });
}

BitmapStatus TileDocument::readBitmap(TileBitmap& picture) const {
    PictureInfo info;
    return loadTileBitmap(picture, bitmapPath, session_.settings.flipBitmap, info);
}

void TileDocument::showTile(TileBitmap picture) {
    const ChangeBatch batch(*this);
    // Without a readable picture the previous one must not stay under another tile's objects.
    bitmap = std::move(picture);
    agnPath = companionFile(bitmapPath, "su.bmp", "an.agn");
    // Without an .agn file the tile is a new one, empty but for what its companion files hold.
    static_cast<void>(openTile(agnPath));
    neighbours = loadsNeighbours ? loadNeighbourBitmaps(bitmapPath, session_.settings.flipBitmap)
                                 : decltype(neighbours){};
    clearHistory();
    shown_ = Shown{bitmapPath, saveTargets};
}

bool TileDocument::loadTile() {
    TileBitmap picture;
    const BitmapStatus read = readBitmap(picture);
    if (!read) {
        messages_.showError(formatMessage("Could not open file\n%s\n%s", {bitmapPath.string(), read.reason}));
        // With a tile already on show, the paths go back to it, so that they match the objects
        // still in memory. With none, loading goes on without a readable picture and the method
        // returns true.
        if (shown_) {
            bitmapPath = shown_->bitmapPath;
            saveTargets = shown_->saveTargets;
            return false;
        }
    }
    showTile(std::move(picture));
    return true;
}

bool TileDocument::openBitmap(const std::filesystem::path& path) {
    bitmapPath = path;
    saveTargets.clear();
    return loadTile();
}

bool TileDocument::selectBitmapIfExists(const std::filesystem::path& path) {
    // The computed name ends in "Su.bmp"; the file beside it may be written "su.bmp".
    bitmapPath = existingPathIgnoringCase(path);
    saveTargets.clear();
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as missing.
    if (!std::filesystem::exists(bitmapPath, error)) {
        messages_.showError("File not found!");
        return false;
    }
    return true;
}

// Only sets paths; loadTile does the reading. One picture is opened, while a later save goes to
// the .agn path derived from each selected copy.
void TileDocument::selectChosenCopy(const std::filesystem::path& chosen,
                                    const std::vector<std::filesystem::path>& selected) {
    bitmapPath = chosen;
    saveTargets.clear();
    for (const std::filesystem::path& copy : selected)
        saveTargets.push_back(companionFile(copy, "su.bmp", "an.agn"));
}

// The answer is whether the caller may go on. A save that fails counts as no, so unsaved changes
// are not dropped.
bool TileDocument::askSave() {
    if (!isModified()) {
        return true;
    }
    switch (messages_.askSave("Would you like to save your changes?")) {
    case SaveChoice::Save:
        return saveTile().ok();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

TileFileStatus TileDocument::saveTile() {
    const TileFileStatus status = writeToSaveTargets();
    if (status)
        warnOfNewlyPassedLimits();
    return status;
}

TileFileStatus TileDocument::writeToSaveTargets() {
    if (saveTargets.empty()) {
        return writeTile(agnPath);
    }
    const ChangeBatch batch(*this);
    TileFileStatus status;
    for (const std::filesystem::path& target : saveTargets) {
        // A failed target does not stop the rest: if the second of three fails, the third is still
        // written and the second's failure is returned. Of several failures the last is kept.
        if (TileFileStatus written = writeTile(target); !written) {
            status = written;
        }
    }
    return status;
}

// The file is written as it is; the user learns once per tile that the simulator will not show
// all of it, and again only when another limit is passed.
void TileDocument::warnOfNewlyPassedLimits() {
    const std::vector<PassedLimit> passed = passedLimits(countsOf(std::as_const(tile_).kindLists()));
    const bool news = std::any_of(passed.begin(), passed.end(), [this](const PassedLimit& limit) {
        return std::find(warnedLimits_.begin(), warnedLimits_.end(), limit.limit) == warnedLimits_.end();
    });
    if (!news)
        return;
    std::string lines;
    // Once there is news, every passed limit is listed, including those already told. The repeats
    // this puts into warnedLimits_ do not matter, because it is only searched.
    for (const PassedLimit& limit : passed) {
        lines += "\n" + limit.text;
        warnedLimits_.push_back(limit.limit);
    }
    messages_.show("The tile is saved, but the simulator leaves out what passes its limits:" + lines);
}

TileFileStatus TileDocument::saveAs(const std::filesystem::path& path) {
    std::filesystem::path previousPath = std::exchange(agnPath, path);
    std::vector<std::filesystem::path> previousTargets = std::exchange(saveTargets, {});
    // The new path must be in place and the targets empty by now, since saveTile writes to agnPath
    // only when there are no targets.
    TileFileStatus saved = saveTile();
    if (!saved) {
        // The tile still belongs to the files it came from; a Save after the failure goes there.
        agnPath = std::move(previousPath);
        saveTargets = std::move(previousTargets);
    }
    return saved;
}

TileFileStatus TileDocument::mergeAgn(const std::filesystem::path& path) {
    const ChangeBatch batch(*this);
    // readTile marks the tile as saved and, on failure, clears hasFile_; these copies let the
    // failure path put the old values back.
    const bool wasChanged = changedOutsideHistory_;
    const std::uint64_t savedStep = savedStep_;
    const bool hadFile = hasFile_;
    TileFileStatus merged = readTile(path);
    if (merged) {
        markChanged();
        return merged;
    }
    // A file that could not be read leaves the open tile as it was.
    messages_.showError(formatMessage(agnmessages::mergeUnreadable, {path.string(), merged.reason}));
    changing({}, [&] {
        changedOutsideHistory_ = wasChanged;
        savedStep_ = savedStep;
    });
    hasFile_ = hadFile;
    return merged;
}

XmlCompileStatus TileDocument::compileXmlObjects(const std::filesystem::path& path,
                                                 const ObjectLibrary& libraries) {
    // A path with a file name has the tile written there first, so the compiler works from the
    // current objects; a path without one is compiled as it stands.
    if (path.has_filename() && !writeTile(path)) {
        return XmlCompileStatus::failure(XmlCompileProblem::CannotWrite);
    }
    return compileXmlFolder(path, session_.settings.xmlObjects.lod, session_.settings.xmlObjects, libraries,
                            messages_);
}

TileFileStatus TileDocument::readTile(const std::filesystem::path& path) {
    const ChangeBatch batch(*this);
    std::string bytes;
    ++loads_;
    if (!readWholeFile(path, bytes)) {
        hasFile_ = false;
        clearHistory();
        markSaved();
        return TileFileStatus::failure(TileFileProblem::Unreadable, {}, unreadableFileReason(path));
    }
    const AgnReadResult result = readAgn(bytes, tile_.header());
    // A damaged file still contributes what was read from it: the value is adopted, the problem is
    // shown and the status is success. Failure means that the file could not be read at all.
    tile_.adopt(result.value);
    notify(everyObject);
    // The file comes first: with several tiles open one after another, the text alone would
    // not say which of them is damaged.
    if (result.problem != AgnProblem::None)
        messages_.showError(path.string() + "\n" + std::string(agnProblemMessage(result.problem)));
    readCompanionFiles(path);
    hasFile_ = true;
    clearHistory();
    markSaved();
    return {};
}

// Empties the tile before reading, whereas mergeAgn reads into the objects already there. The
// owned XML files are forgotten too, so that a later save does not delete one belonging to the
// previous tile.
TileFileStatus TileDocument::openTile(const std::filesystem::path& path) {
    warnedLimits_.clear();
    const ChangeBatch batch(*this);
    ++loads_;
    tile_.clearObjects();
    ownXmlObjectsFiles_.clear();
    notify(everyObject);
    const TileFileStatus status = readTile(path);
    // readTile returns before the companion files when the .agn cannot be read, so they are read
    // here: a tile can have XML objects and no .agn.
    if (!status)
        readCompanionFiles(path);
    return status;
}

TileFileStatus TileDocument::writeTile(const std::filesystem::path& path) {
    const AgnContents contents = tile_.contentsToWrite();
    const WriteStatus written = writeFileAtomically(path, writeAgn(contents));
    if (!written.ok()) {
        messages_.showError(std::string(agnmessages::couldNotOpen) + written.reason);
        return TileFileStatus::failure(TileFileProblem::Unwritable);
    }
    // Only after the companion files are written too does the tile count as saved. If they fail,
    // the new .agn is already on disk but the modified state stays as it was.
    tile_.takeCounts(contents.header);
    if (!writeCompanionFiles(path))
        return TileFileStatus::failure(TileFileProblem::Unwritable);
    hasFile_ = true;
    markSaved();
    return {};
}

// The custom library always belongs to the folder of the open tile, so it is read before the
// XML objects that take their names and sizes from it.
void TileDocument::readCompanionFiles(const std::filesystem::path& path) {
    const std::string& location = session_.settings.xmlObjects.location;
    // A shared session already holds the custom library of the one folder its tiles lie in.
    if (editable_ != nullptr)
        editable_->libraries.refreshCustomLibrary(xmlFolderOf(path, location));
    const std::filesystem::path xmlPath = xmlObjectsPath(path, location);
    if (readXmlObjects(tile_, session_.libraries, xmlPath, tileEdgesOf(path)))
        ownXmlObjectsFiles_.push_back(xmlPath);
    session_.libraries.nameLibraryObjects(tile_.libObjects);
    notify(everyObject);
}

bool TileDocument::ownsXmlObjectsFile(const std::filesystem::path& xmlPath) const {
    return std::find(ownXmlObjectsFiles_.begin(), ownXmlObjectsFiles_.end(), xmlPath) !=
           ownXmlObjectsFiles_.end();
}

// The custom library is written only once the XML objects file is safe.
bool TileDocument::writeCompanionFiles(const std::filesystem::path& path) {
    const std::string& location = session_.settings.xmlObjects.location;
    const std::filesystem::path xmlPath = xmlObjectsPath(path, location);
    // A tile left without XML objects may delete only a file it has read or written itself. Saved
    // to a place where a file it does not own has that name, it leaves that file alone.
    const WhenNoXmlObjects whenEmpty =
        ownsXmlObjectsFile(xmlPath) ? WhenNoXmlObjects::DeleteFile : WhenNoXmlObjects::KeepFile;
    if (!writeXmlObjects(tile_.xmlObjects, xmlPath, tileEdgesOf(path), messages_, whenEmpty))
        return false;
    if (!tile_.xmlObjects.empty() && !ownsXmlObjectsFile(xmlPath))
        ownXmlObjectsFiles_.push_back(xmlPath);
    // The objects declared for this folder live only in the custom library: losing it silently
    // would leave the tile's XML objects without their names, sizes and models.
    if (!session_.libraries.writeCustomLibrary(customLibraryName, xmlFolderOf(path, location)).ok()) {
        messages_.showError("Could not open xml file!\n");
        return false;
    }
    return true;
}

void TileDocument::undo() {
    Snapshot current = tile_.snapshot();
    changing(everyObject | DocumentChange::History, [&] {
        // The snapshot goes in as the present state, and when this returns true the same variable
        // holds the state to restore. With nothing to undo the tile is left alone, though the
        // listeners are still told.
        if (history_.undo(current))
            tile_.restore(std::move(current));
    });
}

void TileDocument::redo() {
    Snapshot current = tile_.snapshot();
    changing(everyObject | DocumentChange::History, [&] {
        if (history_.redo(current))
            tile_.restore(std::move(current));
    });
}

void TileDocument::clearHistory() {
    // Asked before clearing, since afterwards there would be nothing left to report.
    const bool had = canUndo() || canRedo();
    history_.clear();
    if (had)
        notify(DocumentChange::History);
}

void TileDocument::copySelected(bool cut) {
    ObjectClipboard& clipboard = editableSession().clipboard;
    // A copy leaves the tile as it is and adds no undo step; a cut goes through edit and can be
    // undone.
    if (!cut) {
        clipboard.copySelected(tile_.kindLists(), false);
        notify(DocumentChange::Clipboard);
        return;
    }
    edit(everyObject | DocumentChange::Clipboard,
         [&](AutogenTile& tile) { clipboard.copySelected(tile.kindLists(), true); });
}

void TileDocument::paste(float dx, float dy) {
    edit(everyObject, [&](AutogenTile& tile) {
        // moveSelected works on whatever is selected, so the old selection is dropped first;
        // otherwise those objects would move along with the pasted ones.
        tile.setAllSelected(0);
        session_.clipboard.pasteInto(tile.kindLists());
        if (dx != 0.0f || dy != 0.0f)
            tile.moveSelected(dx, dy);
    });
}

std::filesystem::path TileDocument::bitmapForChosenFile(const std::filesystem::path& chosen) {
    // Any other file is returned unchanged as the picture itself. For an .agn file the picture's
    // name is derived and then matched to the spelling on disk.
    if (!hasAgnExtension(chosen)) {
        return chosen;
    }
    return existingPathIgnoringCase(companionFile(chosen, "an.agn", "Su.bmp"));
}

std::filesystem::path TileDocument::neighbourPath(int east, int north) const {
    return neighbourBitmapPath(bitmapPath, {east, north});
}

} // namespace sylva
