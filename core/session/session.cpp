#include "core/session/session.h"

#include "core/session/autogendefaults.h"

#include <vector>

namespace sylva {

Session::Session(Messages& messages, const SettingsEnvironment* environment) : messages_(messages) {
    if (environment == nullptr)
        return;
    environment_ = *environment;
    AutogenSettings stored;
    static_cast<void>(reportSettingsWrite(loadSettings(ini_, settings, stored, placemarks, *environment)));
    autogenDefaults = autogenParametersFrom(stored);
}

void Session::loadLibraries() {
    const std::vector<std::filesystem::path> added(settings.xmlLibraries.begin(),
                                                   settings.xmlLibraries.end());
    libraries.loadLibraries(settings.libObjectsXmlFile, added, messages_);
}

IniStatus Session::saveSettings() {
    if (!environment_)
        return IniStatus::failure(IniProblem::Missing);
    return reportSettingsWrite(
        sylva::saveSettings(ini_, settings, autogenSettingsFrom(autogenDefaults), placemarks, *environment_));
}

IniStatus Session::reportSettingsWrite(IniStatus written) {
    if (!written) {
        settingsWriteFailed_ = true;
        messages_.show(formatMessage(settingsNotWritten, {ini_.path().string(), written.reason}));
    }
    return written;
}

} // namespace sylva
