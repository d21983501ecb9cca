// Every user preference and tool parameter that Sylva keeps in Sylva.ini, except the autogen
// parameters a new tile takes (AutogenSettings), which are settings as well. The member
// initialisers are the built-in values, in force when Sylva.ini cannot be read.
#pragma once

#include <string>
#include <vector>

namespace sylva {

// How forest detection, vegetation optimisation and the polygon tree placer size their areas.
enum class AreaMode { FixedNumber, FixedWidth };

// AutoVeg: forest detection.
struct ForestDetectionSettings {
    AreaMode type = AreaMode::FixedNumber;
    int number = 600;
    float width = 10.0f;
    float threshold = 0.65f;
    bool popUp = true;
    float hueMin = 0.25f;
    float hueMax = 0.55f;
    float saturationMin = 0.05f;
    float saturationMax = 0.5f;
    float valueMin = 0.0f;
    float valueMax = 0.9f;

    friend bool operator==(const ForestDetectionSettings&, const ForestDetectionSettings&) = default;
};

// VegOptimise and PolyTree: areas laid over an existing area or a drawn polygon.
struct AreaFillSettings {
    AreaMode type = AreaMode::FixedNumber;
    int number = 600;
    float width = 10.0f;
    bool popUp = true;
    float randomPos = 0.0f;
    float randomSize = 0.0f;

    friend bool operator==(const AreaFillSettings&, const AreaFillSettings&) = default;
};

// One kind's object line. Library and XML object lines keep a length, a width, the two size
// variations and the object text here as well, though Sylva.ini holds none of them.
struct ObjectLineSettings {
    float length = 15.0f;
    float width = 20.0f;
    float distance = 20.0f;
    float direction = 0.0f;
    float variationLength = 10.0f;
    float variationWidth = 20.0f;
    float variationDistance = 5.0f;
    float variationDirection = 10.0f;
    int side = 0; // 0 right-hand side, 1 left-hand side, 2 centred on the line
    bool popUp = true;
    std::string objectKey; // identifier of the object placed; set by the line's page

    friend bool operator==(const ObjectLineSettings&, const ObjectLineSettings&) = default;
};

// Names of the colours an object kind is drawn with.
struct ObjectColours {
    std::string frame;
    std::string front;
    std::string fill;

    friend bool operator==(const ObjectColours&, const ObjectColours&) = default;
};

struct XmlObjectSettings {
    std::string bglcomp = "C:\\Program Files\\FS2004SDK\\BGLCOMP_SDK\\bglcomp.exe";
    int lod = 8;
    std::string location = "Texture";
    bool deleteBgls = true;
    bool deleteTemp = true;

    friend bool operator==(const XmlObjectSettings&, const XmlObjectSettings&) = default;
};

struct NetSyncSettings {
    std::string name = "vfr";
    std::string pass; // held in clear text only in memory
    std::string script;
    std::string dir;
    // Seconds a request may take before the bytes it moves buy it more time.
    int timeout = 60;
    // Seconds a whole "-netsync" run may take.
    int runTimeout = 3600;
    // The stored Pass value when it was sealed for another user (another key): written back as it
    // is while no new password is given, never used and never taken for clear text.
    std::string passSealedElsewhere;
    // A file of the user's alone (mode 0600) that holds the password, for batch runs.
    std::string passFile;

    friend bool operator==(const NetSyncSettings&, const NetSyncSettings&) = default;
};

// VectorImport: forests and buildings taken from map data.
struct VectorImportSettings {
    // OGR attribute filters that pick the forest polygons and the building footprints.
    std::string forestFilter = "landuse = 'forest' OR \"natural\" = 'wood'";
    std::string buildingFilter = "building IS NOT NULL AND building <> 'no'";
    // Footprints whose rotated rectangle is narrower (metres) or whose area is larger (square
    // metres) give no house.
    float minHouseWidth = 3.0f;
    float maxHouseArea = 1000.0f;
    // Vegetation is kept this many metres away from every building.
    bool clearAroundBuildings = true;
    float clearDistance = 5.0f;

    friend bool operator==(const VectorImportSettings&, const VectorImportSettings&) = default;
};

struct Settings {
    // The Flight Simulator folder the two folder defaults derive from; empty when unknown.
    std::string simulatorFolder;

    // Empty while no simulator folder gives the default and none was chosen.
    std::string libObjectsXmlFile;
    ForestDetectionSettings autoVeg;
    AreaFillSettings vegOptimise;
    AreaFillSettings polyTree;

    bool flipBitmap = false;
    int recentFiles = 10;
    float rotate = 5.0f;

    ObjectLineSettings houseLine;
    ObjectLineSettings rowHouseLine;
    ObjectLineSettings libObjectLine;
    ObjectLineSettings xmlObjectLine;

    std::string sceneryTextures = "/Texture";
    XmlObjectSettings xmlObjects;

    ObjectColours houseColours{"black", "white", "red"};
    ObjectColours rowHouseColours{"black", "white", "magenta"};
    ObjectColours libObjectColours{"black", "white", "cyan"};
    ObjectColours xmlObjectColours{"black", "white", "blue"};
    ObjectColours vegAreaColours{"green", "green", "green"};
    ObjectColours selectedColours{"yellow", "white", "yellow"};

    // Custom object libraries, loaded in this order.
    std::vector<std::string> xmlLibraries;

    NetSyncSettings netSync;

    VectorImportSettings vectorImport;

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace sylva
