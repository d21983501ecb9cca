#include "core/session/session.h"

#include "core/session/autogendefaults.h"

#include <vector>

namespace sylva {

Session::Session(Messages& messages, const SettingsEnvironment* environment) : messages_(messages) {
    if (environment == nullptr)
        return;
    environment_ = *environment;
    AutogenSettings stored;
    loadSettings(ini_, settings, stored, placemarks, *environment);
    autogenDefaults = autogenParametersFrom(stored);
}

void Session::loadLibraries() {
    const std::vector<std::filesystem::path> added(settings.xmlLibraries.begin(),
                                                   settings.xmlLibraries.end());
    libraries.loadLibraries(settings.libObjectsXmlFile, added, messages_);
}

bool Session::saveSettings() {
    if (!environment_)
        return false;
    return sylva::saveSettings(ini_, settings, autogenSettingsFrom(autogenDefaults), placemarks,
                               *environment_);
}

} // namespace sylva
