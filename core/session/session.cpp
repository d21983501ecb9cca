#include "core/session/session.h"

#include "core/session/autogendefaults.h"

#include <vector>

namespace sylva {

Session::Session(Messages& messages, const SettingsEnvironment* environment) : messages_(messages) {
    if (environment == nullptr)
        return;
    environment_ = *environment;
    AutogenSettings stored;
    settingsFileMissing_ = loadSettings(ini_, settings, stored, placemarks, *environment);
    autogenDefaults = autogenParametersFrom(stored);
}

bool Session::loadLibraries() {
    const std::vector<std::filesystem::path> added(settings.xmlLibraries.begin(),
                                                   settings.xmlLibraries.end());
    return libraries.loadLibraries(settings.libObjectsXmlFile, added, messages_).ok();
}

bool Session::saveSettings() {
    if (!environment_)
        return false;
    if (!sylva::saveSettings(ini_, settings, autogenSettingsFrom(autogenDefaults), placemarks, *environment_))
        return false;
    settingsFileMissing_ = false;
    return true;
}

void Session::keepSettingsFile() {
    if (settingsFileMissing_ && ini_.writeFile().ok())
        settingsFileMissing_ = false;
}

} // namespace sylva
