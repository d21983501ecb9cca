// Which pages each sheet holds, in order: the full "Preferences..." sheet and the sheets the
// tools open. A page is one entry of these lists: its core page and its widget.
#pragma once

#include "core/generators/objectline.h"
#include "core/preferences/objectlinepage.h"
#include "core/preferences/sheetview.h"
#include "core/tiles/tilebitmap.h"
#include "core/view/toolsheets.h"
#include "gui/settings/preferencesdialog.h"

#include <filesystem>
#include <vector>

namespace sylva {

// What the pages of a sheet are made from.
struct SheetContext {
    TileDocument& document;
    // The view the tool pages preview in; none in the full sheet.
    SheetView* previewView = nullptr;
    // The view whose bitmaps the general page flips; only while a tile bitmap is shown.
    SheetView* bitmapView = nullptr;
    const TileBitmap& bitmap;
    // The drawn line or closed polygon of a line or polygon sheet.
    std::vector<TilePoint> points;
    // The current XML object parameters that line objects carry.
    LineObjectFields lineFields;
    // The objects chosen in the dialog bar for library and XML object lines.
    LinedObject libraryObject;
    LinedObject xmlObject;
    // The open tile's XML folder, whose custom library the class list keeps; empty without a tile.
    std::filesystem::path xmlFolder;
};

using SheetPageEntry = PageEntry<SheetContext>;

std::vector<SheetPageEntry> preferencesPages();
std::vector<SheetPageEntry> toolSheetPages(ToolSheet sheet);
// "Rotate" with its "Rotate Prefs" partner.
std::vector<SheetPageEntry> rotateSheetPages();
// The Netsync dialog's "Preferences": the Net Sync page alone.
std::vector<SheetPageEntry> netSyncSheetPages();

} // namespace sylva
