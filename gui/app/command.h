// Every command of the editor by its command number, with the texts menus, toolbar buttons and
// tooltips show.
#pragma once

#include "core/view/editcommands.h"

#include <span>

namespace sylva {

// The view's edit commands keep the numbers the core gives them.
enum class Command : int {
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    Exit = 57665,
    MergeAgn = 32789,
    CompileXmlObjects = 32900,
    NoRecentFiles = 57616,
    Cut = static_cast<int>(EditCommand::Cut),
    Copy = static_cast<int>(EditCommand::Copy),
    Paste = static_cast<int>(EditCommand::Paste),
    Undo = static_cast<int>(EditCommand::Undo),
    Redo = static_cast<int>(EditCommand::Redo),
    Delete = static_cast<int>(EditCommand::Delete),
    SelectAll = static_cast<int>(EditCommand::SelectAll),
    SelectHouses = static_cast<int>(EditCommand::SelectHouses),
    SelectRowHouses = static_cast<int>(EditCommand::SelectRowHouses),
    SelectLibObjects = static_cast<int>(EditCommand::SelectLibObjects),
    SelectXmlObjects = static_cast<int>(EditCommand::SelectXmlObjects),
    SelectVegetation = static_cast<int>(EditCommand::SelectVegetation),
    DeselectAll = static_cast<int>(EditCommand::DeselectAll),
    DeselectHouses = static_cast<int>(EditCommand::DeselectHouses),
    DeselectRowHouses = static_cast<int>(EditCommand::DeselectRowHouses),
    DeselectLibObjects = static_cast<int>(EditCommand::DeselectLibObjects),
    DeselectXmlObjects = static_cast<int>(EditCommand::DeselectXmlObjects),
    DeselectVegetation = static_cast<int>(EditCommand::DeselectVegetation),
    Pan = 32844,
    ZoomMenu = 32782,
    ZoomIn = 32771,
    ZoomOut = 32772,
    ResetZoom = 32794,
    ZoomArea = 32777,
    ZoomFit = static_cast<int>(EditCommand::ZoomFit),
    ShadeObjects = 32793,
    IdTags = 32848,
    RotateLeft = static_cast<int>(EditCommand::RotateLeft),
    RotateRight = static_cast<int>(EditCommand::RotateRight),
    SmartSelect = 32939,
    Move = 32839,
    MoveSelected = 32807,
    Select = 32786,
    HouseMenu = 341,
    House = 32778,
    HouseLine = 32845,
    RowHouseMenu = 342,
    RowHouse = 32779,
    RowHouseLine = 32846,
    LibObjectMenu = 343,
    LibObject = 32818,
    LibObjectLine = 32847,
    XmlObjectMenu = 344,
    XmlObject = 32899,
    XmlObjectLine = 32905,
    SimpleVegArea = 32780,
    OptimiseVegetation = static_cast<int>(EditCommand::OptimiseVegetation),
    DetectForests = static_cast<int>(EditCommand::DetectForests),
    PolygonTreeArea = 32843,
    SingleTree = 32841,
    Vegetation = 32781,
    CopyHere = 32821,
    // The keyboard's stand-ins for the left button at the last mouse position.
    ClickAtMouse = 32940,
    PressAtMouse = 32943,
    ReleaseAtMouse = 32944,
    About = 57664,
    LargeIcons = 32809,
    SmallIcons = 32810,
    NoText = 32811,
    SelectedText = 32812,
    TextLabels = 32813,
    CustomiseToolbar = 32950,
    Navigator = 32838,
    GoNorth = 32830,
    GoSouth = 32831,
    GoWest = 32832,
    GoEast = 32833,
    GoNorthWest = 32834,
    GoNorthEast = 32835,
    GoSouthEast = 32836,
    GoSouthWest = 32837,
    OpenByCoordinates = 32829,
    AddPlacemark = 32915,
    EditPlacemarks = 32916,
    MorePlacemarks = 32937,
    SelectXmlObject = 32913,
    Netsync = 32938,
    Transparent = 307,
};

// First command of the recent tiles; entry j is this + j.
constexpr int firstRecentTileCommand = 32849;
constexpr int lastRecentTileCommand = 32888;
// First command of the Placemarks menu's entries, the newest placemark; entry i is this + i.
constexpr int firstPlacemarkCommand = 32917;

struct CommandInfo {
    Command command;
    // Menu text, with "\t" before the shortcut where there is one.
    const char* menuText;
    // The short text of toolbar labels and tooltips.
    const char* shortText;
    // Index of the command's image, or -1.
    int image;
    bool checkable;
};

std::span<const CommandInfo> commandTable();
const CommandInfo& commandInfo(Command command);

} // namespace sylva
