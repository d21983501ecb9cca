#include "core/settings/settingsfile.h"

#include "core/platform/atomicfile.h"
#include "core/platform/pathseparator.h"
#include "core/platform/secretstore.h"
#include "core/platform/simulatorfolder.h"
#include "core/platform/textcase.h"
#include "core/settings/inifile.h"
#include "core/settings/placemarks.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>

namespace sylva {
namespace {

constexpr char fixedNumber[] = "fixed_number";
constexpr char fixedWidth[] = "fixed_width";

// The two defaults that follow the simulator folder.
// Without a simulator folder there is no autogen library to default to: a path built from the
// empty folder would name one at the root of the file system.
struct FolderDefaults {
    std::string library;
    std::string textures;

    explicit FolderDefaults(const std::string& simulatorFolder)
        : library(simulatorFolder.empty()
                      ? std::string()
                      : simulatorFolder + pathSeparator + "Autogen" + pathSeparator + "Default.xml"),
          textures(simulatorFolder + pathSeparator + "Texture") {}
};

// A hand-edited value may be far outside the int range or not a number at all.
int truncateToInt(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string libraryKey(std::size_t index) {
    return "Library." + std::to_string(index);
}

template <class Visitor, class A> void areaFill(Visitor& v, const char* section, A& area) {
    v.choice(section, "Type", area.type);
    v.integer(section, "Number", area.number, 600);
    v.real(section, "Width", area.width, 10.0f);
    v.flag(section, "PopUp", area.popUp, 1);
    v.intReal(section, "Random_Pos", area.randomPos, 0);
    v.intReal(section, "Random_Size", area.randomSize, 0);
}

// Library and XML object lines: only the keys the file holds for them.
template <class Visitor, class L> void placedObjectLine(Visitor& v, const char* section, L& line) {
    v.intReal(section, "Distance", line.distance, 20);
    v.intReal(section, "Direction", line.direction, 0);
    v.intReal(section, "Variation_Distance", line.variationDistance, 10);
    v.intReal(section, "Variation_Direction", line.variationDirection, 5);
    v.integer(section, "Side", line.side, 0);
    v.flag(section, "PopUp", line.popUp, 1);
}

template <class Visitor, class C>
void colours(Visitor& v, const std::string& kind, C& colour, const ObjectColours& defaults) {
    v.text("Colours", kind + "Frame", colour.frame, defaults.frame);
    v.text("Colours", kind + "Front", colour.front, defaults.front);
    v.text("Colours", kind + "Fill", colour.fill, defaults.fill);
}

// Every setting in the order of the file, each with the operation of its type. `S` and `P` are
// the settings and the autogen parameters, const when saving.
template <class Visitor, class S, class P>
void visitSettings(Visitor& v, S& s, P& p, const FolderDefaults& folders) {
    v.integer("Houses", "Density.1-2", p.houseDensity1to2, 20);
    v.integer("Houses", "Density.3-5", p.houseDensity3to5, 0);
    v.integer("Houses", "Density.6-8", p.houseDensity6to8, 0);
    v.integer("Houses", "Density.9-12", p.houseDensity9to12, 0);
    v.integer("Vegetation", "Type1", p.vegetationType1, 1);
    v.integer("Vegetation", "Type2", p.vegetationType2, 2);
    v.real("Vegetation", "Type1.max_height", p.type1MaxHeight, 24.0f);
    v.real("Vegetation", "Type1.min_height", p.type1MinHeight, 12.0f);
    v.real("Vegetation", "Type2.max_height", p.type2MaxHeight, 24.0f);
    v.real("Vegetation", "Type2.min_height", p.type2MinHeight, 12.0f);
    v.integer("Vegetation", "Relative_Density", p.relativeDensity, 20);
    v.integer("Vegetation", "Overall_Density", p.overallDensity, 100);
    v.text("Textures", "Houses", p.houseTexture, "");
    v.text("Textures", "Row_Houses", p.rowHouseTexture, "");
    v.text("LibObjects", "XMLFile", s.libObjectsXmlFile, folders.library);

    auto& veg = s.autoVeg;
    v.choice("AutoVeg", "Type", veg.type);
    v.integer("AutoVeg", "Number", veg.number, 600);
    v.real("AutoVeg", "Width", veg.width, 10.0f);
    v.real("AutoVeg", "Threshold", veg.threshold, 0.65f);
    v.flag("AutoVeg", "PopUp", veg.popUp, 1);
    v.real("AutoVeg", "H_min", veg.hueMin, 0.25f);
    v.real("AutoVeg", "H_max", veg.hueMax, 0.55f);
    v.real("AutoVeg", "S_min", veg.saturationMin, 0.05f);
    v.real("AutoVeg", "S_max", veg.saturationMax, 0.5f);
    v.real("AutoVeg", "V_min", veg.valueMin, 0.0f);
    v.real("AutoVeg", "V_max", veg.valueMax, 0.9f);
    areaFill(v, "VegOptimise", s.vegOptimise);
    areaFill(v, "PolyTree", s.polyTree);

    v.flipBitmap("Sylva", "Flip_Bitmap", s.flipBitmap);
    v.integer("Sylva", "RecentFiles", s.recentFiles, 8);
    v.real("Sylva", "Rotate", s.rotate, 5.0f);

    auto& house = s.houseLine;
    v.real("HouseLine", "Length", house.length, 15.0f);
    v.real("HouseLine", "Width", house.width, 20.0f);
    v.real("HouseLine", "Distance", house.distance, 20.0f);
    v.real("HouseLine", "Direction", house.direction, 0.0f);
    v.real("HouseLine", "Variation_Length", house.variationLength, 10.0f);
    v.real("HouseLine", "Variation_Width", house.variationWidth, 15.0f);
    v.real("HouseLine", "Variation_Distance", house.variationDistance, 10.0f);
    v.real("HouseLine", "Variation_Direction", house.variationDirection, 5.0f);
    v.realInt("HouseLine", "Side", house.side, 0.0f);
    v.flag("HouseLine", "PopUp", house.popUp, 1);

    auto& row = s.rowHouseLine;
    v.intReal("RowHouseLine", "Length", row.length, 15);
    v.intReal("RowHouseLine", "Width", row.width, 20);
    v.intReal("RowHouseLine", "Distance", row.distance, 20);
    v.intReal("RowHouseLine", "Direction", row.direction, 0);
    v.intReal("RowHouseLine", "Variation_Length", row.variationLength, 10);
    v.intReal("RowHouseLine", "Variation_Width", row.variationWidth, 15);
    v.intReal("RowHouseLine", "Variation_Distance", row.variationDistance, 10);
    v.intReal("RowHouseLine", "Variation_Direction", row.variationDirection, 5);
    v.integer("RowHouseLine", "Side", row.side, 0);
    v.flag("RowHouseLine", "PopUp", row.popUp, 1);

    placedObjectLine(v, "LibObjectLine", s.libObjectLine);
    placedObjectLine(v, "XMLObjectLine", s.xmlObjectLine);

    v.text("Scenery", "Textures", s.sceneryTextures, folders.textures);

    auto& xml = s.xmlObjects;
    v.text("XMLObjects", "bglcomp", xml.bglcomp, "C:\\Program Files\\FS2004SDK\\BGLCOMP_SDK\\bglcomp.exe");
    v.integer("XMLObjects", "LOD", xml.lod, 8);
    v.text("XMLObjects", "Location", xml.location, "Texture");
    v.flag("XMLObjects", "Delete_BGLs", xml.deleteBgls, 1);
    v.flag("XMLObjects", "Delete_Temp", xml.deleteTemp, 1);

    colours(v, "House", s.houseColours, {"black", "white", "red"});
    colours(v, "RowHouse", s.rowHouseColours, {"black", "white", "magenta"});
    colours(v, "LibObject", s.libObjectColours, {"black", "white", "cyan"});
    colours(v, "XMLObject", s.xmlObjectColours, {"black", "white", "blue"});
    colours(v, "VegArea", s.vegAreaColours, {"green", "green", "green"});
    colours(v, "Selected", s.selectedColours, {"yellow", "white", "yellow"});

    v.libraries("XMLLibraries", s.xmlLibraries);

    auto& sync = s.netSync;
    v.text("NetSync", "Name", sync.name, "vfr");
    v.password("NetSync", "Pass", sync.pass, sync.passSealedElsewhere);
    v.text("NetSync", "PassFile", sync.passFile, "");
    v.text("NetSync", "Script", sync.script, "");
    v.text("NetSync", "Dir", sync.dir, "");
    v.integer("NetSync", "Timeout", sync.timeout, 60);
    v.integer("NetSync", "RunTimeout", sync.runTimeout, 3600);

    auto& vector = s.vectorImport;
    v.text("VectorImport", "ForestFilter", vector.forestFilter, "landuse = 'forest' OR \"natural\" = 'wood'");
    v.text("VectorImport", "BuildingFilter", vector.buildingFilter,
           "building IS NOT NULL AND building <> 'no'");
    v.real("VectorImport", "MinHouseWidth", vector.minHouseWidth, 3.0f);
    v.real("VectorImport", "MaxHouseArea", vector.maxHouseArea, 1000.0f);
    v.flag("VectorImport", "ClearAroundBuildings", vector.clearAroundBuildings, 1);
    v.real("VectorImport", "ClearDistance", vector.clearDistance, 5.0f);
}

// Marks a stored password as sealed, so that one which does not open is never taken for clear text.
constexpr std::string_view kSealedPrefix = "sealed:";

// Whether an unprefixed value is what an older version sealed: hexadecimal of at least a nonce
// and an authentication tag, which no one types as a password.
bool looksSealed(std::string_view stored) {
    constexpr std::size_t kShortestSealedHex = 2 * (24 + 16);
    return stored.size() >= kShortestSealedHex && stored.size() % 2 == 0 &&
           stored.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

class Loader {
  public:
    Loader(IniFile& ini, SecretStore& secrets) : ini_(ini), secrets_(secrets) {}

    void integer(const std::string& section, const std::string& key, int& field, int fallback) {
        field = ini_.readInt(section, key, fallback);
    }
    void real(const std::string& section, const std::string& key, float& field, float fallback) {
        field = ini_.readFloat(section, key, fallback);
    }
    void intReal(const std::string& section, const std::string& key, float& field, int fallback) {
        field = static_cast<float>(ini_.readInt(section, key, fallback));
    }
    void realInt(const std::string& section, const std::string& key, int& field, float fallback) {
        field = truncateToInt(ini_.readFloat(section, key, fallback));
    }
    void flag(const std::string& section, const std::string& key, bool& field, int fallback) {
        field = ini_.readInt(section, key, fallback) != 0;
    }
    void choice(const std::string& section, const std::string& key, AreaMode& field) {
        bool number = lowerCase(ini_.readString(section, key, fixedNumber)) == fixedNumber;
        field = number ? AreaMode::FixedNumber : AreaMode::FixedWidth;
    }
    void flipBitmap(const std::string& section, const std::string& key, bool& field) {
        field = lowerCase(ini_.readString(section, key, "false")) == "true";
    }
    void text(const std::string& section, const std::string& key, std::string& field,
              const std::string& fallback) {
        field = ini_.readString(section, key, fallback);
    }
    void libraries(const std::string& section, std::vector<std::string>& list) {
        list.clear();
        for (std::size_t n = 0;; ++n) {
            std::string path = ini_.readString(section, libraryKey(n), "");
            if (path.empty())
                return;
            list.push_back(std::move(path));
        }
    }
    // A value that opens is this user's password; one written before sealed values had their
    // prefix gets it now. A sealed value that does not open belongs to another user (another
    // machine, a shared home): it is kept as it is and never used. Anything else is an older
    // file's clear-text password: it is used as it is and sealed in the store at once, so the
    // file written back never holds it in clear.
    void password(const std::string& section, const std::string& key, std::string& field,
                  std::string& sealedElsewhere) {
        std::string stored = ini_.readString(section, key, "");
        field.clear();
        sealedElsewhere.clear();
        if (stored.empty())
            return;
        const bool prefixed = stored.starts_with(kSealedPrefix);
        std::string_view sealed = std::string_view(stored).substr(prefixed ? kSealedPrefix.size() : 0);
        if (std::optional<std::string> opened = secrets_.unprotect(sealed)) {
            field = std::move(*opened);
            // A sealed value is hex, which the store always takes.
            if (!prefixed)
                std::ignore =
                    ini_.setString(section, key, std::string(kSealedPrefix) + std::string(sealed), true);
            return;
        }
        if (prefixed || looksSealed(stored)) {
            sealedElsewhere = stored;
            return;
        }
        field = stored;
        std::optional<std::string> protectedValue = secrets_.protect(stored);
        std::ignore = ini_.setString(
            section, key, protectedValue ? std::string(kSealedPrefix) + *protectedValue : "", true);
    }

  private:
    IniFile& ini_;
    SecretStore& secrets_;
};

// A text the store refuses (one holding a line break) leaves its entry as it was; the other
// settings are saved all the same.
class Saver {
  public:
    Saver(IniFile& ini, SecretStore& secrets) : ini_(ini), secrets_(secrets) {}

    void integer(const std::string& section, const std::string& key, const int& field, int) {
        std::ignore = ini_.setInt(section, key, field, true);
    }
    void real(const std::string& section, const std::string& key, const float& field, float) {
        std::ignore = ini_.setDouble(section, key, field, true);
    }
    void intReal(const std::string& section, const std::string& key, const float& field, int) {
        std::ignore = ini_.setDouble(section, key, field, true);
    }
    void realInt(const std::string& section, const std::string& key, const int& field, float) {
        std::ignore = ini_.setInt(section, key, field, true);
    }
    void flag(const std::string& section, const std::string& key, const bool& field, int) {
        std::ignore = ini_.setInt(section, key, field ? 1 : 0, true);
    }
    void choice(const std::string& section, const std::string& key, const AreaMode& field) {
        std::ignore =
            ini_.setString(section, key, field == AreaMode::FixedNumber ? fixedNumber : fixedWidth, true);
    }
    void flipBitmap(const std::string& section, const std::string& key, const bool& field) {
        std::ignore = ini_.setString(section, key, field ? "true" : "false", true);
    }
    void text(const std::string& section, const std::string& key, const std::string& field,
              const std::string&) {
        std::ignore = ini_.setString(section, key, field, true);
    }
    void libraries(const std::string& section, const std::vector<std::string>& list) {
        for (std::size_t n = 0; n < list.size(); ++n)
            std::ignore = ini_.setString(section, libraryKey(n), list[n], true);
    }
    // Never in clear text: when no key can be had, the password is not stored at all.
    void password(const std::string& section, const std::string& key, const std::string& field,
                  const std::string& sealedElsewhere) {
        std::string stored = sealedElsewhere;
        if (!field.empty()) {
            std::optional<std::string> sealed = secrets_.protect(field);
            stored = sealed ? std::string(kSealedPrefix) + *sealed : std::string();
        }
        std::ignore = ini_.setString(section, key, stored, true);
    }

  private:
    IniFile& ini_;
    SecretStore& secrets_;
};

} // namespace

SettingsEnvironment SettingsEnvironment::current() {
    SettingsEnvironment environment;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (!error)
        environment.workingFolder = folder.string();
    environment.simulatorFolder = sylva::simulatorFolder();
    environment.secretKeyFile = SecretStore::defaultKeyFile();
    return environment;
}

std::filesystem::path settingsFilePath(const SettingsEnvironment& environment) {
    if (environment.workingFolder.empty())
        return "Sylva.ini";
    return environment.workingFolder + pathSeparator + "Sylva.ini";
}

IniStatus loadSettings(IniFile& ini, Settings& settings, AutogenSettings& autogen, PlacemarkList& placemarks,
                       const SettingsEnvironment& environment) {
    settings = Settings{};
    autogen = AutogenSettings{};
    FolderDefaults folders(environment.simulatorFolder);
    settings.simulatorFolder = environment.simulatorFolder;
    settings.libObjectsXmlFile = folders.library;
    settings.sceneryTextures = folders.textures;
    ini.setPath(settingsFilePath(environment));

    // Writing an empty store over a file that exists but could not be read would wipe it. A
    // missing file is read as an empty one and filled with every default, ready to be written.
    std::error_code error;
    const bool missing =
        std::filesystem::symlink_status(ini.path(), error).type() == std::filesystem::file_type::not_found;
    // A link to nowhere is there but cannot be read, as a folder of that name cannot.
    if (!ini.readFile().ok() && !missing)
        return IniStatus::failure(IniProblem::Unreadable);
    SecretStore secrets(environment.secretKeyFile);
    Loader loader(ini, secrets);
    visitSettings(loader, settings, autogen, folders);
    placemarks.read(ini);
    // A folder gets its settings file only once the user opens a tile or changes a setting
    // there, never because Sylva merely started in it.
    if (missing)
        return IniStatus::failure(IniProblem::Missing);
    std::string onDisk;
    if (readWholeFile(ini.path(), onDisk) && onDisk == ini.toBytes())
        return {};
    // A file the user may not write keeps what it holds; the settings read still apply.
    return ini.writeFile();
}

IniStatus saveSettings(IniFile& ini, const Settings& settings, const AutogenSettings& autogen,
                       const PlacemarkList& placemarks, const SettingsEnvironment& environment) {
    SecretStore secrets(environment.secretKeyFile);
    Saver saver(ini, secrets);
    visitSettings(saver, settings, autogen, FolderDefaults(settings.simulatorFolder));
    placemarks.write(ini);
    return ini.writeFile();
}

} // namespace sylva
