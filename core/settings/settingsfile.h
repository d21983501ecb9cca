// Loading the settings from Sylva.ini and saving them back, key by key in a fixed order, with
// the placemark list's section last.
#pragma once

#include "core/settings/autogensettings.h"
#include "core/settings/inifile.h"
#include "core/settings/settings.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sylva {

class PlacemarkList;

// Shown when Sylva.ini could not be written: the file, then what the system said. The settings
// stay as they were set, for this run only.
inline constexpr std::string_view settingsNotWritten = "Could not save the settings to\n%s\n%s";

// Where the settings come from: the folder Sylva.ini lives in, the simulator folder the two
// folder defaults derive from, and the key that protects the sync password.
struct SettingsEnvironment {
    std::string workingFolder;
    std::string simulatorFolder;
    std::filesystem::path secretKeyFile;

    // The process's own: its current folder now, the simulator folder of the Wine prefix and
    // the user's key file.
    static SettingsEnvironment current();
};

// workingFolder + "/Sylva.ini"; just "Sylva.ini" when the folder is unknown.
std::filesystem::path settingsFilePath(const SettingsEnvironment& environment);

// Gives every setting its built-in value, then reads Sylva.ini: every key missing from the file
// takes its default and is added to the store, and the file is written straight back, so it
// always holds every setting. A file that exists but cannot be read is left untouched and the
// built-in values stay (Unreadable). A file that does not exist yet is read as an empty one and not written
// (Missing): a folder gets its settings file only once the user opens a tile or changes a
// setting there. A file that already holds every setting is not written again; otherwise the
// status is that of the write.
IniStatus loadSettings(IniFile& ini, Settings& settings, AutogenSettings& autogen, PlacemarkList& placemarks,
                       const SettingsEnvironment& environment);

// Stores every setting, then the placemarks, and writes the file.
IniStatus saveSettings(IniFile& ini, const Settings& settings, const AutogenSettings& autogen,
                       const PlacemarkList& placemarks, const SettingsEnvironment& environment);

} // namespace sylva
