// Every command of the editor by its command number, with the texts menus, toolbar buttons and
// tooltips show.
#pragma once

#include <span>

namespace sylva {

enum class Command : int {
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    Exit = 57665,
    MergeAgn = 32789,
    CompileXmlObjects = 32900,
    NoRecentFiles = 57616,
    Cut = 57635,
    Copy = 57634,
    Paste = 57637,
    Undo = 57643,
    Redo = 57644,
    Delete = 32816,
    SelectAll = 57642,
    SelectHouses = 32798,
    SelectRowHouses = 32799,
    SelectLibObjects = 32909,
    SelectXmlObjects = 32910,
    SelectVegetation = 32800,
    DeselectAll = 32801,
    DeselectHouses = 32802,
    DeselectRowHouses = 32803,
    DeselectLibObjects = 32911,
    DeselectXmlObjects = 32912,
    DeselectVegetation = 32804,
    Pan = 32844,
    ZoomMenu = 32782,
    ZoomIn = 32771,
    ZoomOut = 32772,
    ResetZoom = 32794,
    ZoomArea = 32777,
    ZoomFit = 32822,
    ShadeObjects = 32793,
    IdTags = 32848,
    RotateLeft = 32825,
    RotateRight = 32824,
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
    OptimiseVegetation = 32814,
    DetectForests = 32815,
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
};

// First command of the recent tiles; entry j is this + j.
constexpr int firstRecentTileCommand = 32849;
constexpr int lastRecentTileCommand = 32888;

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
