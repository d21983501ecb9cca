// The tile the editor shows: its model, its bitmap with the eight neighbours, the paths it came
// from and the files a save writes to. Loading, the save question and saving live here, apart
// from any widget.
#pragma once

#include "core/library/xmlobjectparams.h"
#include "core/model/autogentile.h"
#include "core/platform/messages.h"
#include "core/tiles/tilebitmap.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sylva {

class TileDocument {
  public:
    // Without an environment the tile keeps the built-in settings and never touches Sylva.ini.
    TileDocument(Messages& messages, const SettingsEnvironment* environment);

    AutogenTile tile;
    TileBitmap bitmap;
    std::array<TileBitmap, 8> neighbours;
    // The tile's summer bitmap as found or chosen.
    std::filesystem::path bitmapPath;
    // Where a save writes, unless save targets are set.
    std::filesystem::path agnPath;
    // .agn files a save writes instead of agnPath; empty except after a choice among copies.
    std::vector<std::filesystem::path> saveTargets;
    // What the next XML object placed takes.
    XmlObjectParams xmlParams;

    // A tile file name is set: the view commands are enabled.
    bool hasTileName() const { return !bitmapPath.empty(); }
    // A tile is open: navigation is enabled.
    bool isOpen() const { return !agnPath.empty(); }

    // Loads the tile named by bitmapPath: bitmap, objects, neighbours; clears the history.
    // A missing .agn file still loads an empty tile. A bitmap that cannot be read is reported
    // with the file and why; the tile on screen then stays as it was (its paths and save
    // targets too) and false is returned; only when no tile was shown yet does the tile load
    // without its picture. Save targets are kept: a load after a choice among copies must keep
    // them, every other load empties them first through openBitmap.
    bool loadTile();
    // Sets the bitmap path, forgets the save targets and loads.
    void openBitmap(const std::filesystem::path& path);
    // Points the document at a bitmap for the next load, forgetting the save targets, when the
    // file exists. Otherwise shows "File not found!" and returns false: the tile on screen stays,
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
    // Writes the tile to agnPath, or to every save target in order. Returns 0, or -1 when any
    // write failed (each failure has been reported).
    int saveTile();
    // Saves to another .agn file, which becomes the file later saves write to.
    int saveAs(const std::filesystem::path& path);
    // Reads another .agn file's objects into the tile without emptying it first. The merged
    // tile exists only here until it is saved, so it counts as changed; a file that cannot be
    // read changes nothing.
    void mergeAgn(const std::filesystem::path& path);

    // The bitmap a chosen file stands for: an .agn file stands for the bitmap beside it.
    static std::filesystem::path bitmapForChosenFile(const std::filesystem::path& chosen);
    // The bitmap of the neighbour `east` columns and `north` rows away, in the same folder.
    std::filesystem::path neighbourPath(int east, int north) const;

  private:
    // What the last load showed, to go back to when another tile's bitmap cannot be read.
    struct Shown {
        std::filesystem::path bitmapPath;
        std::vector<std::filesystem::path> saveTargets;
    };
    std::optional<Shown> shown_;
};

} // namespace sylva
