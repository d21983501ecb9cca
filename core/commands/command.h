// Every command of the editor by its command number. The numbers are the ones the commands have
// always had; this is the only place they are written.
#pragma once

namespace sylva {

enum class Command : int {
    Open = 57601,
    Save = 57603,
    SaveAs = 57604,
    Exit = 57665,
    MergeAgn = 32789,
    // Map data in and out.
    ImportVectorData = 32951,
    ExportGeoJson = 32952,
    CompileXmlObjects = 32900,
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
    // The view's pop-up menu, at the position it was opened.
    MoveHere = 32819,
    CopyHere = 32821,
    CenterHere = 32820,
    // The settings dialogs and the bulk tools' dialogs.
    Preferences = 32808,
    RotateTool = 32904,
    Randomise = 32827,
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
    // The dialogs: finding a tile, placemarks, XML object parameters, Netsync, the dialog bar.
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
// The disabled entry of an empty recent tiles menu.
constexpr int noRecentFilesCommand = 57616;
// First entry of the Placemarks menu, the newest placemark; entry i is this + i.
constexpr int firstPlacemarkCommand = 32917;

} // namespace sylva
