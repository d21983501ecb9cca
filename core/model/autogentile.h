// The in-memory model of one tile's autogen annotation: five ordered object lists, the
// tile-wide autogen parameters of its .agn file, the modified flag, undo history and the
// object clipboard.
#pragma once

#include "core/library/objectlibrary.h"
#include "core/model/agnfile.h"
#include "core/model/autogenobject.h"
#include "core/model/autogenparameters.h"
#include "core/model/objectclipboard.h"
#include "core/model/objectlist.h"
#include "core/model/undohistory.h"
#include "core/platform/messages.h"
#include "core/settings/inifile.h"
#include "core/settings/placemarks.h"
#include "core/settings/settings.h"
#include "core/settings/settingsfile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace sylva {

class AutogenTile {
  public:
    // A tile with the built-in settings that never touches Sylva.ini.
    explicit AutogenTile(Messages& messages);
    // A tile whose settings are loaded from (and written straight back to) Sylva.ini of the
    // environment's working folder.
    AutogenTile(Messages& messages, const SettingsEnvironment& environment);

    ObjectList houses;
    ObjectList rowHouses;
    ObjectList libObjects;
    ObjectList vegAreas;
    ObjectList xmlObjects;

    AutogenParameters params;
    Settings settings;
    PlacemarkList placemarks;
    // The library classes: names and sizes of library and XML objects by GUID.
    ObjectLibrary libraries;
    // Unsaved changes exist.
    bool modified = false;
    // A tile file belongs to the model (it was read or written).
    bool hasFile = false;
    // The counts and the area of the .agn header: the file's values after reading, the lists'
    // values after writing.
    std::int32_t houseCount = 0;
    std::int32_t vegAreaCount = 0;
    float totalVegArea = 0.0f;

    // Houses, row houses, library objects, veg areas, XML objects.
    KindLists kindLists();
    ConstKindLists kindLists() const;
    ObjectList& list(ObjectKind kind);
    const ObjectList& list(ObjectKind kind) const;

    // Each appends a copy when the object touches the tile and silently drops it otherwise.
    // None of them records undo or marks the tile modified.
    void addHouse(AutogenObject object);
    void addRowHouse(AutogenObject object);
    void addLibObject(AutogenObject object);
    void addVegArea(AutogenObject object);
    void addXmlObject(AutogenObject object);
    void add(ObjectKind kind, AutogenObject object);

    // Empties the lists and forgets the header counts, the area and both texture names' stored
    // lengths; the texture texts and other parameters stay. History and `modified` are kept.
    void clearObjects();
    void setAllSelected(int value);
    void setAllSelected(ObjectKind kind, int value);
    bool anySelected() const;
    void moveSelected(float dx, float dy);

    // Sum of |w * h| over the veg areas as the file stores them, in list order.
    float computeTotalVegArea() const;

    // Called before every interactive change: remembers the lists and marks the tile modified.
    void pushUndo();
    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    void clearHistory() { history_.clear(); }

    void copySelected(bool cut);
    // Deselects everything, then appends the clipboard's objects; they are the new selection.
    void paste();
    bool hasClipboard() const { return clipboard_.hasContent(); }

    // Appends the objects of a .agn file and its companion files to the lists (callers empty
    // them first unless they merge); reports a damaged file itself. 0 when the file could be
    // opened, also when its reading stopped early; -1 when it could not be opened, and then
    // nothing is read.
    int readTile(const std::filesystem::path& agnPath);
    // Empties the lists and reads the tile of a .agn path: the .agn when it can be read, and
    // the companion files whether or not it can, so a tile whose XML objects lie without an
    // .agn keeps them. The result is readTile's.
    int openTile(const std::filesystem::path& agnPath);
    // Saves the .agn file in place without ever leaving a half-written one, then its companion
    // files. 0 on success, -1 (reported) on failure.
    int writeTile(const std::filesystem::path& agnPath);

    Messages& messages() { return messages_; }

    // The autogen library and the added libraries the settings name.
    void loadLibraries();

    // Stores every setting, the autogen parameters and the placemarks in Sylva.ini. False when
    // the file could not be written or the tile has no settings file.
    bool saveSettings();

  private:
    AgnHeader header() const;
    void adopt(const AgnContents& contents);
    AgnContents contentsToWrite() const;
    // The XML objects file and the custom library that travel with a tile are read and written
    // here, after the .agn part.
    void readCompanionFiles(const std::filesystem::path& agnPath);
    bool writeCompanionFiles(const std::filesystem::path& agnPath);

    // An XML objects file is deleted when the tile has no XML objects left only if it was read
    // or written as this tile's: a save never deletes a file whose objects it did not hold.
    bool ownsXmlObjectsFile(const std::filesystem::path& xmlPath) const;

    Snapshot snapshot() const;
    void restore(Snapshot snapshot);

    Messages& messages_;
    IniFile ini_;
    std::optional<SettingsEnvironment> environment_;
    UndoHistory history_;
    ObjectClipboard clipboard_;
    std::vector<std::filesystem::path> ownXmlObjectsFiles_;
};

} // namespace sylva
