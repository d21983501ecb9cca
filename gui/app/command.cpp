// The command table: menu texts with their keys, short texts and images.
#include "gui/app/command.h"

#include <algorithm>

namespace sylva {

namespace {

using C = Command;

// One row per Command value, in the order of CommandInfo's fields. Rows are found by command, so
// their order carries no meaning, but a new Command value needs a row before commandInfo() can be
// asked for it. Texts and images are no keys: HouseMenu and House share the text "House" and image
// 12, and ZoomOut and About share image 8. Where the menu text depends on its submenu, as "&All"
// does for both SelectAll and DeselectAll, the short text tells the two apart. Images run from 0
// to 33, and -1 marks a command that has none.
constexpr CommandInfo table[] = {
    {C::Open, "&Open...\tCtrl+O", "Open", 0, false},
    {C::Save, "&Save\tCtrl+S", "Save", 1, false},
    {C::SaveAs, "Save &As...", "Save As", -1, false},
    {C::MergeAgn, "Merge AGN...", "Merge AGN", -1, false},
    {C::CompileXmlObjects, "Compile XML Objects\tAlt+K", "Compile XML Objects", -1, false},
    {C::Exit, "E&xit", "Exit", -1, false},
    {C::NoRecentFiles, "(No files)", "(No files)", -1, false},
    {C::Cut, "Cu&t\tCtrl+X", "Cut", 2, false},
    {C::Copy, "&Copy\tCtrl+C", "Copy", 3, false},
    {C::Paste, "&Paste\tCtrl+V", "Paste", 4, false},
    {C::Undo, "&Undo\tCtrl+Z", "Undo", 5, false},
    {C::Redo, "&Redo\tCtrl+Y", "Redo", 6, false},
    {C::Delete, "&Delete\tDelete", "Delete", -1, false},
    {C::SelectAll, "&All\tAlt+A", "Select all", -1, false},
    {C::SelectHouses, "&Houses\tAlt+H", "Select houses", -1, false},
    {C::SelectRowHouses, "&Row houses\tAlt+R", "Select row houses", -1, false},
    {C::SelectLibObjects, "&Lib Objects\tAlt+L", "Select library objects", -1, false},
    {C::SelectXmlObjects, "&XML Objects", "Select XML objects", -1, false},
    {C::SelectVegetation, "&Vegetation\tAlt+V", "Select vegetation", -1, false},
    {C::DeselectAll, "&All", "Deselect all", -1, false},
    {C::DeselectHouses, "&Houses", "Deselect houses", -1, false},
    {C::DeselectRowHouses, "&Row houses", "Deselect row houses", -1, false},
    {C::DeselectLibObjects, "&Lib Objects", "Deselect library objects", -1, false},
    {C::DeselectXmlObjects, "&XML Objects", "Deselect XML objects", -1, false},
    {C::DeselectVegetation, "&Vegetation", "Deselect vegetation", -1, false},
    {C::Pan, "Pan\tN", "Pan", 29, true},
    {C::ZoomMenu, "Zoom", "Zoom", 20, false},
    {C::ZoomIn, "Zoom in\t+", "Zoom in", 7, false},
    {C::ZoomOut, "Zoom out\t-", "Zoom out", 8, false},
    {C::ResetZoom, "Reset zoom", "Reset zoom", 9, false},
    {C::ZoomArea, "Zoom Area\tZ", "Zoom Area", 19, true},
    {C::ZoomFit, "Zoom Fit\tF", "Zoom Fit", 22, false},
    {C::ShadeObjects, "Shade objects", "Shade objects", 17, true},
    {C::IdTags, "ID Tags", "ID Tags", 30, true},
    {C::RotateLeft, "Rotate Left\t,", "Rotate Left", 23, false},
    {C::RotateRight, "Rotate Right\t.", "Rotate Right", 24, false},
    {C::SmartSelect, "Smart Select/Move\tShift+S", "Smart Select/Move", 33, true},
    {C::Move, "Move\tM", "Move", 10, true},
    {C::MoveSelected, "Move selected", "Move selected", 10, true},
    {C::Select, "Select\tS", "Select", 11, true},
    {C::HouseMenu, "House", "House", 12, false},
    {C::House, "House\tH", "House", 12, true},
    {C::HouseLine, "House Line\tShift+H", "House Line", 26, true},
    {C::RowHouseMenu, "Row house", "Row house", 13, false},
    {C::RowHouse, "Row house\tR", "Row house", 13, true},
    {C::RowHouseLine, "Row House Line\tShift+R", "Row House Line", 27, true},
    {C::LibObjectMenu, "Library Object", "Library Object", 21, false},
    {C::LibObject, "Library Object\tL", "Library Object", 21, true},
    {C::LibObjectLine, "Library Object Line\tShift+L", "Library Object Line", 28, true},
    {C::XmlObjectMenu, "XML Object", "XML Object", 31, false},
    {C::XmlObject, "XML Object\tX", "XML Object", 31, true},
    {C::XmlObjectLine, "XML Object Line\tShift+X", "XML Object Line", 32, true},
    {C::SimpleVegArea, "Simple Veg Area\tV", "Simple Veg Area", 14, true},
    {C::OptimiseVegetation, "Optimise Vegetation", "Optimise Vegetation", 15, false},
    {C::DetectForests, "Detect Forests", "Detect Forests", 16, false},
    {C::PolygonTreeArea, "Polygon Tree Area\tY", "Polygon Tree Area", 25, true},
    {C::SingleTree, "Single Tree\tT", "Single Tree", 18, true},
    {C::Vegetation, "Vegetation", "Vegetation", 18, false},
    {C::CopyHere, "&Copy here\tC", "Copy here", -1, false},
    {C::ClickAtMouse, "Click at the mouse\tAlt+Shift+C", "Click at the mouse", -1, false},
    {C::PressAtMouse, "Press at the mouse\tAlt+Shift+D", "Press at the mouse", -1, false},
    {C::ReleaseAtMouse, "Release at the mouse\tAlt+Shift+U", "Release at the mouse", -1, false},
    {C::About, "&About Sylva...", "About", 8, false},
    {C::LargeIcons, "Large icons", "Large icons", -1, true},
    {C::SmallIcons, "Small icons", "Small icons", -1, true},
    {C::NoText, "No text", "No text", -1, true},
    {C::SelectedText, "Selected text", "Selected text", -1, true},
    {C::TextLabels, "Text labels", "Text labels", -1, true},
    {C::CustomiseToolbar, "Customise...", "Customise toolbar", -1, false},
    {C::Navigator, "Navigator...\tCtrl+N", "Navigator", -1, false},
    {C::GoNorth, "Go North\t8", "Go North", -1, false},
    {C::GoSouth, "Go South\t2", "Go South", -1, false},
    {C::GoWest, "Go West\t4", "Go West", -1, false},
    {C::GoEast, "Go East\t6", "Go East", -1, false},
    {C::GoNorthWest, "Go North West\t7", "Go North West", -1, false},
    {C::GoNorthEast, "Go North East\t9", "Go North East", -1, false},
    {C::GoSouthEast, "Go South East\t3", "Go South East", -1, false},
    {C::GoSouthWest, "Go South West\t1", "Go South West", -1, false},
    {C::OpenByCoordinates, "O&pen by Coordinates...\tCtrl+P", "Open by Coordinates", -1, false},
    {C::AddPlacemark, "Add Placemark", "Add Placemark", -1, false},
    {C::EditPlacemarks, "Edit Placemarks", "Edit Placemarks", -1, false},
    {C::MorePlacemarks, "More...", "More placemarks", -1, false},
    {C::SelectXmlObject, "Select XML Object\tAlt+S", "Select XML Object", -1, false},
    {C::Netsync, "Netsync...", "Netsync", -1, false},
    {C::Transparent, "Transparent", "Transparent", -1, true},
};

} // namespace

// The span points straight at the constant table, which lives as long as the program, so callers
// may keep it, or references to its rows, without copying. The texts are string literals and last
// just as long.
std::span<const CommandInfo> commandTable() {
    return table;
}

// Searches the table from the top and returns the row itself, not a copy. For Command::Pan it
// passes over the file, edit and selection rows and stops at the one with menu text "Pan\tN",
// image 29 and checkable set. The caller must pass a command that has a row: the numbers counted
// up from firstRecentTileCommand and firstPlacemarkCommand have none of their own, so entries of
// those menus must get their texts elsewhere.
const CommandInfo& commandInfo(Command command) {
    const auto commands = commandTable();
    // A plain linear search, since the rows are not sorted by number: Exit, 57665, stands before
    // NoRecentFiles, 57616. If two rows had the same command, the upper one would win.
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [command](const CommandInfo& info) { return info.command == command; });
    // There is no "not found" result: the search is taken to have succeeded, which holds as long
    // as every value handed in is listed in the table.
    return *found;
}

} // namespace sylva
