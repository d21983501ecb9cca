// The editor's commands with their texts, keys and icons.
#include "core/commands/commandtable.h"

#include <algorithm>

namespace sylva {

namespace {

using C = Command;

// Holds the rows of the editor's commands and builds the two strings made from a row. A lookup by
// command walks the table from the top; menuText and toolTip read only the row they are given and
// add its main key. The rows are constants made of string literals, so spans and references handed
// out stay valid for the whole run. Fields are given by position and five neighbouring ones are
// string_views, so a swapped key and short text would still compile. No key occurs twice in it,
// alternate keys included.
constexpr CommandRow table[] = {
    {C::Open, "&Open...", "Ctrl+O", "", "Open", "open", false},
    {C::Save, "&Save", "Ctrl+S", "", "Save", "save", false},
    {C::SaveAs, "Save &As...", "Ctrl+Shift+S", "", "Save As", "", false},
    {C::MergeAgn, "Merge AGN...", "", "", "Merge AGN", "", false},
    {C::ImportVectorData, "Import &Vector Data...", "", "", "Import Vector Data", "", false},
    {C::ExportGeoJson, "Export &GeoJSON...", "", "", "Export GeoJSON", "", false},
    {C::CompileXmlObjects, "Compile XML Objects", "Alt+K", "", "Compile XML Objects", "", false},
    {C::Exit, "E&xit", "Ctrl+Q", "", "Exit", "", false},
    {C::Cut, "Cu&t", "Ctrl+X", "Shift+Delete", "Cut", "cut", false},
    {C::Copy, "&Copy", "Ctrl+C", "Ctrl+Insert", "Copy", "copy", false},
    {C::Paste, "&Paste", "Ctrl+V", "Shift+Insert", "Paste", "paste", false},
    {C::Undo, "&Undo", "Ctrl+Z", "Alt+Backspace", "Undo", "undo", false},
    {C::Redo, "&Redo", "Ctrl+Y", "", "Redo", "redo", false},
    {C::Delete, "&Delete", "Delete", "", "Delete", "", false},
    {C::SelectAll, "&All", "Alt+A", "", "Select all", "", false},
    {C::SelectHouses, "&Houses", "Alt+H", "", "Select houses", "", false},
    {C::SelectRowHouses, "&Row houses", "Alt+R", "", "Select row houses", "", false},
    {C::SelectLibObjects, "&Lib Objects", "Alt+L", "", "Select library objects", "", false},
    {C::SelectXmlObjects, "&XML Objects", "", "", "Select XML objects", "", false},
    {C::SelectVegetation, "&Vegetation", "Alt+V", "", "Select vegetation", "", false},
    {C::DeselectAll, "&All", "", "", "Deselect all", "", false},
    {C::DeselectHouses, "&Houses", "", "", "Deselect houses", "", false},
    {C::DeselectRowHouses, "&Row houses", "", "", "Deselect row houses", "", false},
    {C::DeselectLibObjects, "&Lib Objects", "", "", "Deselect library objects", "", false},
    {C::DeselectXmlObjects, "&XML Objects", "", "", "Deselect XML objects", "", false},
    {C::DeselectVegetation, "&Vegetation", "", "", "Deselect vegetation", "", false},
    {C::Pan, "Pan", "N", "", "Pan", "pan", true},
    {C::ZoomMenu, "Zoom", "", "", "Zoom", "zoom", false},
    {C::ZoomIn, "Zoom in", "+", "", "Zoom in", "zoomin", false},
    {C::ZoomOut, "Zoom out", "-", "", "Zoom out", "zoomout", false},
    {C::ResetZoom, "Reset zoom", "", "", "Reset zoom", "resetzoom", false},
    {C::ZoomArea, "Zoom Area", "Z", "", "Zoom Area", "zoomarea", true},
    {C::ZoomFit, "Zoom Fit", "F", "", "Zoom Fit", "zoomfit", false},
    {C::ShadeObjects, "Shade objects", "", "", "Shade objects", "shade", true},
    {C::IdTags, "ID Tags", "", "", "ID Tags", "idtags", true},
    {C::RotateLeft, "Rotate Left", ",", "", "Rotate Left", "rotateleft", false},
    {C::RotateRight, "Rotate Right", ".", "", "Rotate Right", "rotateright", false},
    {C::SmartSelect, "Smart Select/Move", "Shift+S", "", "Smart Select/Move", "smartselect", true},
    {C::Move, "Move", "M", "", "Move", "moveselected", true},
    {C::MoveSelected, "Move selected", "", "", "Move selected", "moveselected", true},
    {C::Select, "Select", "S", "", "Select", "select", true},
    {C::HouseMenu, "House", "", "", "House", "house", false},
    {C::House, "House", "H", "", "House", "house", true},
    {C::HouseLine, "House Line", "Shift+H", "", "House Line", "houseline", true},
    {C::RowHouseMenu, "Row house", "", "", "Row house", "rowhouse", false},
    {C::RowHouse, "Row house", "R", "", "Row house", "rowhouse", true},
    {C::RowHouseLine, "Row House Line", "Shift+R", "", "Row House Line", "rowhouseline", true},
    {C::LibObjectMenu, "Library Object", "", "", "Library Object", "libobject", false},
    {C::LibObject, "Library Object", "L", "", "Library Object", "libobject", true},
    {C::LibObjectLine, "Library Object Line", "Shift+L", "", "Library Object Line", "libobjectline", true},
    {C::XmlObjectMenu, "XML Object", "", "", "XML Object", "xmlobject", false},
    {C::XmlObject, "XML Object", "X", "", "XML Object", "xmlobject", true},
    {C::XmlObjectLine, "XML Object Line", "Shift+X", "", "XML Object Line", "xmlobjectline", true},
    {C::SimpleVegArea, "Simple Veg Area", "V", "", "Simple Veg Area", "simplevegarea", true},
    {C::OptimiseVegetation, "Optimise Vegetation", "", "", "Optimise Vegetation", "optimise", false},
    {C::DetectForests, "Detect Forests", "", "", "Detect Forests", "detectforests", false},
    {C::PolygonTreeArea, "Polygon Tree Area", "Y", "", "Polygon Tree Area", "polygontree", true},
    {C::SingleTree, "Single Tree", "T", "", "Single Tree", "vegetation", true},
    {C::Vegetation, "Vegetation", "", "", "Vegetation", "vegetation", false},
    {C::MoveHere, "&Move here", "", "", "Move here", "", false},
    {C::CopyHere, "&Copy here", "C", "", "Copy here", "", false},
    {C::Preferences, "Preferences...", "P", "", "Preferences", "", false},
    {C::RotateTool, "Rotate...", "", "", "Rotate", "", false},
    {C::Randomise, "Randomise", "", "", "Randomise", "", false},
    // Copy here holds the pop-up's C, so Center here underlines its e.
    {C::CenterHere, "C&enter here", "", "", "Center here", "", false},
    {C::ClickAtMouse, "&Click at the mouse", "Alt+Shift+C", "", "Click at the mouse", "", false},
    {C::PressAtMouse, "&Press at the mouse", "Alt+Shift+D", "", "Press at the mouse", "", false},
    {C::ReleaseAtMouse, "&Release at the mouse", "Alt+Shift+U", "", "Release at the mouse", "", false},
    {C::About, "&About Sylva...", "", "", "About", "zoomout", false},
    {C::LargeIcons, "Large icons", "", "", "Large icons", "", true},
    {C::SmallIcons, "Small icons", "", "", "Small icons", "", true},
    {C::NoText, "No text", "", "", "No text", "", true},
    {C::SelectedText, "Selected text", "", "", "Selected text", "", true},
    {C::TextLabels, "Text labels", "", "", "Text labels", "", true},
    {C::CustomiseToolbar, "Customise...", "", "", "Customise toolbar", "", false},
    {C::Navigator, "Navigator...", "Ctrl+N", "", "Navigator", "", false},
    {C::GoNorth, "Go North", "8", "", "Go North", "", false},
    {C::GoSouth, "Go South", "2", "", "Go South", "", false},
    {C::GoWest, "Go West", "4", "", "Go West", "", false},
    {C::GoEast, "Go East", "6", "", "Go East", "", false},
    {C::GoNorthWest, "Go North West", "7", "", "Go North West", "", false},
    {C::GoNorthEast, "Go North East", "9", "", "Go North East", "", false},
    {C::GoSouthEast, "Go South East", "3", "", "Go South East", "", false},
    {C::GoSouthWest, "Go South West", "1", "", "Go South West", "", false},
    {C::OpenByCoordinates, "O&pen by Coordinates...", "Ctrl+P", "", "Open by Coordinates", "", false},
    {C::AddPlacemark, "Add Placemark", "", "", "Add Placemark", "", false},
    {C::EditPlacemarks, "Edit Placemarks", "", "", "Edit Placemarks", "", false},
    {C::MorePlacemarks, "More...", "", "", "More placemarks", "", false},
    {C::SelectXmlObject, "Select XML Object", "Alt+S", "Alt+X", "Select XML Object", "", false},
    {C::Netsync, "Netsync...", "", "", "Netsync", "", false},
    {C::Transparent, "Transparent", "", "", "Transparent", "", true},
};

} // namespace

// Hands out the table itself, not a copy, in the order the rows are written: a caller that walks
// it sees Open first and Transparent last, and may keep references to its rows.
std::span<const CommandRow> commandTable() {
    return table;
}

// Finds a row by comparing commands, not by using the enumerator as an index, so rows can be moved
// or inserted without touching this. The command must have a row: there is no null or default
// answer, so a new command needs its row before anything asks for it here.
const CommandRow& commandRow(Command command) {
    // The search stops at the first match. If a command were written twice, its later row would
    // never be returned here, though commandTable would still show both.
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [command](const CommandRow& row) { return row.command == command; });
    return *found;
}

// Starts from the menu text with its ampersand left in, for the menu to read. Save gives "&Save",
// a tab and "Ctrl+S"; Merge AGN, which has no key, gives just "Merge AGN...".
std::string menuText(const CommandRow& row) {
    std::string text(row.text);
    // Without this test the text of a command that has no key would end in a bare tab. The
    // alternate key is left out: Cut shows Ctrl+X and says nothing of Shift+Delete.
    if (!row.key.empty()) {
        text.append("\t").append(row.key);
    }
    return text;
}

// Builds on the short text, not the menu text, so neither ampersands nor trailing dots get in:
// "O&pen by Coordinates..." becomes "Open by Coordinates (Ctrl+P)". The short text also tells
// apart rows with the same menu text. SelectAll and DeselectAll both read "&All" in their menus,
// but their tips are "Select all (Alt+A)" and "Deselect all".
std::string toolTip(const CommandRow& row) {
    std::string tip(row.shortText);
    // A row without a key keeps its bare short text, with no empty brackets after it. MoveSelected
    // is such a row: its tip is "Move selected", without the M of Move, because only the row's own
    // key is read.
    if (!row.key.empty()) {
        tip.append(" (").append(row.key).append(")");
    }
    return tip;
}

} // namespace sylva
