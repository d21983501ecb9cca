// The tile being worked on, by the editor or the batch command line: its objects, the undo
// history, the bitmap with its eight neighbours, the paths it came from and the files a save
// writes to, and the modified flag. What outlives the tile (settings, libraries, clipboard) is
// the session's, which the document refers to. Reading and writing a tile happen here;
// listeners hear what each change touched.
#pragma once

#include "core/document/documentchanges.h"
#include "core/document/tilefilestatus.h"
#include "core/library/xmlcompiler.h"
#include "core/model/autogentile.h"
#include "core/model/tilelimits.h"
#include "core/model/undohistory.h"
#include "core/platform/messages.h"
#include "core/session/session.h"
#include "core/tiles/tilebitmap.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sylva {

class TileDocument {
  public:
    // The editor's document, or the batch's of one tile: it may change the session too (its
    // settings, libraries and clipboard), and says what it has to say through the session's
    // messages.
    explicit TileDocument(Session& session);
    // One of the documents of tiles worked on at once, which all read the same session and
    // never change it; the session must already hold the custom library of the tiles' folder.
    TileDocument(const Session& shared, Messages& messages);
    TileDocument(const TileDocument&) = delete;
    TileDocument& operator=(const TileDocument&) = delete;

    // The tile is read here and changed only through edit, preview and the document's own
    // commands, so every change is recorded and heard.
    const AutogenTile& tile() const { return tile_; }
    TileBitmap bitmap;
    std::array<TileBitmap, 8> neighbours;
    // Whether a load reads the neighbours too; only painting the tile needs them.
    bool loadsNeighbours = true;
    // The tile's summer bitmap as found or chosen.
    std::filesystem::path bitmapPath;
    // Where a save writes, unless save targets are set.
    std::filesystem::path agnPath;
    // .agn files a save writes instead of agnPath; empty except after a choice among copies.
    std::vector<std::filesystem::path> saveTargets;

    Messages& messages() { return messages_; }
    const Session& session() const { return session_; }
    // The session to change; a document sharing its session read only has none (logic_error).
    Session& editableSession();
    bool ownsSession() const { return editable_ != nullptr; }

    // Stores every setting, the tile's autogen parameters (which become those a new tile
    // takes) and the placemarks in Sylva.ini. A file that cannot be written is reported with
    // its path and the system's reason; fails too when the session has no settings file.
    IniStatus saveSettings();

    // A tile file name is set: the view commands are enabled.
    bool hasTileName() const { return !bitmapPath.empty(); }
    // A tile is open: navigation is enabled.
    bool isOpen() const { return !agnPath.empty(); }
    // Unsaved changes exist: the history is not at the step last read or saved, or the tile
    // changed in a way the history does not hold (a merge, its autogen parameters).
    bool isModified() const { return changedOutsideHistory_ || history_.step() != savedStep_; }
    // A change the history does not hold, which a save must still write.
    void markChanged();
    // A tile file belongs to the document (it was read or written).
    bool hasFile() const { return hasFile_; }

    // Loads the tile named by bitmapPath: bitmap, objects, neighbours; clears the history.
    // A missing .agn file still loads an empty tile. A bitmap that cannot be read is reported
    // with the file and why; the tile on screen then stays as it was (its paths and save
    // targets too) and false is returned; only when no tile was shown yet does the tile load
    // without its picture. Save targets are kept: a load after a choice among copies must keep
    // them, every other load empties them first through openBitmap.
    bool loadTile();
    // Sets the bitmap path, forgets the save targets and loads.
    bool openBitmap(const std::filesystem::path& path);
    // The two halves of a load, for a caller that reports an unreadable bitmap its own way:
    // reading the bitmap of bitmapPath (with the reason when it cannot be read), and showing
    // the tile of bitmapPath with that picture (an empty one for none).
    BitmapStatus readBitmap(TileBitmap& picture) const;
    void showTile(TileBitmap picture);
    // Points the document at a bitmap for the next load, forgetting the save targets, when the
    // file exists (in any letter case of its name). Otherwise shows "File not found!" and
    // returns false: the tile on screen stays,
    // though the bitmap path already names the missing file, so a following neighbour move
    // starts from the requested tile while saving still writes the tile on screen.
    bool selectBitmapIfExists(const std::filesystem::path& path);
    // Points the document at the chosen one of several copies of a tile for the next load; a
    // save then writes the .agn file of every selected copy.
    void selectChosenCopy(const std::filesystem::path& chosen,
                          const std::vector<std::filesystem::path>& selected);
    // Offers to save, discard or keep unsaved changes. True when the caller may go on: nothing
    // was changed, or the changes were saved or discarded. False after Cancel, and after a save
    // that failed, when going on would throw the changes away.
    bool askSave();
    // Writes the tile to agnPath, or to every save target in order; Unwritable when any write
    // failed (each failure has been reported).
    TileFileStatus saveTile();
    // Saves to another .agn file, which becomes the file later saves write to. When the save
    // fails, later saves still go where they went before.
    TileFileStatus saveAs(const std::filesystem::path& path);
    // Reads another .agn file's objects into the tile without emptying it first. The merged
    // tile exists only here until it is saved, so it counts as changed; a file that cannot be
    // read changes nothing (Unreadable) and is reported with the system's reason.
    TileFileStatus mergeAgn(const std::filesystem::path& path);
    // Saves the tile to `path` first when `path` names a tile file, then compiles the XML
    // objects of its folder with the document's settings and libraries. A failed save compiles
    // nothing: the scenery would be made from the files as they were before.
    XmlCompileStatus compileXmlObjects(const std::filesystem::path& path) {
        return compileXmlObjects(path, session_.libraries);
    }
    // The same with the given libraries, for a folder whose custom library is not the session's.
    XmlCompileStatus compileXmlObjects(const std::filesystem::path& path, const ObjectLibrary& libraries);

    // Appends the objects of a .agn file and its companion files to the lists (callers empty
    // them first unless they merge); reports a damaged file itself. 0 when the file could be
    // opened, also when its reading stopped early; Unreadable when it could not be opened, and
    // then nothing is read.
    TileFileStatus readTile(const std::filesystem::path& agnPath);
    // Empties the lists and reads the tile of a .agn path: the .agn when it can be read, and
    // the companion files whether or not it can, so a tile whose XML objects lie without an
    // .agn keeps them. The result is readTile's.
    TileFileStatus openTile(const std::filesystem::path& agnPath);
    // Saves the .agn file in place without ever leaving a half-written one, then its companion
    // files; Unwritable (reported) when any of them could not be written.
    TileFileStatus writeTile(const std::filesystem::path& agnPath);

    using TileChange = std::function<void(AutogenTile&)>;
    // Every change of the tile's objects that undo takes back: one undo step before the change,
    // the change, and one notification of what it touched, with the history and modified state.
    void edit(DocumentChanges changes, const TileChange& change);
    // A change that is not recorded: a selection, a step of a drag or a sheet's preview, which
    // a Draft then records or takes back.
    void preview(DocumentChanges changes, const TileChange& change);
    // The tile's autogen parameters; undo does not hold them.
    void setParameters(const AutogenParameters& parameters);

    // A change made over time (a sheet with a live preview): the tile changes through
    // preview while it lasts. commit records everything since the draft began as one undo step;
    // cancel, also the end of a draft never committed, puts the objects back and leaves the
    // history and the modified state as they were. A tile loaded meanwhile ends the draft
    // without either.
    class Draft {
      public:
        explicit Draft(TileDocument& document);
        ~Draft() { cancel(); }
        Draft(const Draft&) = delete;
        Draft& operator=(const Draft&) = delete;

        void commit();
        void cancel();

      private:
        bool stillOpen() const;

        TileDocument& document_;
        Snapshot before_;
        std::uint64_t load_;
        bool open_ = true;
    };

    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    void clearHistory();

    // Copies the selected objects to the clipboard; a cut is an edit, which also removes them.
    void copySelected(bool cut);
    // An edit: deselects everything, then appends the clipboard's objects, moved by the offset;
    // they are the new selection.
    void paste(float dx = 0.0f, float dy = 0.0f);
    bool hasClipboard() const { return session_.clipboard.hasContent(); }

    // Listeners hear every change made through the document.
    ChangeListeners::Id addListener(ChangeListeners::Listener listener) {
        return listeners_.add(std::move(listener));
    }
    void removeListener(ChangeListeners::Id id) { listeners_.remove(id); }

    // Everything reported while one lives reaches the listeners as one notification when the
    // outermost ends: one command, one notification.
    class ChangeBatch {
      public:
        explicit ChangeBatch(TileDocument& document) : listeners_(document.listeners_) { listeners_.hold(); }
        ~ChangeBatch() { listeners_.release(); }
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

      private:
        ChangeListeners& listeners_;
    };

    // The bitmap a chosen file stands for: an .agn file stands for the bitmap beside it.
    static std::filesystem::path bitmapForChosenFile(const std::filesystem::path& chosen);
    // The bitmap of the neighbour `east` columns and `north` rows away, in the same folder.
    std::filesystem::path neighbourPath(int east, int north) const;

  private:
    // The XML objects file and the custom library that travel with a tile are read and written
    // here, after the .agn part.
    void readCompanionFiles(const std::filesystem::path& agnPath);
    bool writeCompanionFiles(const std::filesystem::path& agnPath);
    // An XML objects file is deleted when the tile has no XML objects left only if it was read
    // or written as this tile's: a save never deletes a file whose objects it did not hold.
    bool ownsXmlObjectsFile(const std::filesystem::path& xmlPath) const;
    void notify(DocumentChanges changes) { listeners_.notify(changes); }
    // Runs `change` and reports `changes`, with Modified when the modified state flipped.
    template <typename Change> void changing(DocumentChanges changes, Change change);
    // The state now is the one a file holds: unmodified.
    void markSaved();
    TileFileStatus writeToSaveTargets();
    void warnOfNewlyPassedLimits();

    const Session& session_;
    Session* editable_ = nullptr;
    Messages& messages_;
    AutogenTile tile_;
    UndoHistory history_;
    std::uint64_t savedStep_ = 0;
    bool changedOutsideHistory_ = false;
    // Counts loads, so a draft begun on one tile never puts its objects into another.
    std::uint64_t loads_ = 0;
    ChangeListeners listeners_;
    std::vector<std::filesystem::path> ownXmlObjectsFiles_;
    bool hasFile_ = false;
    // The limits a save of this tile has warned of already.
    std::vector<TileLimit> warnedLimits_;
    // What the last load showed, to go back to when another tile's bitmap cannot be read.
    struct Shown {
        std::filesystem::path bitmapPath;
        std::vector<std::filesystem::path> saveTargets;
    };
    std::optional<Shown> shown_;
};

} // namespace sylva
