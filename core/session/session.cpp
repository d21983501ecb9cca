#include "core/session/session.h"

#include "core/session/autogendefaults.h"

#include <vector>

namespace sylva {

Session::Session(Messages& messages, const SettingsEnvironment* environment) : messages_(messages) {
    if (environment == nullptr)
        return;
    environment_ = *environment;
    AutogenSettings stored;
    const IniStatus loaded = loadSettings(ini_, settings, stored, placemarks, *environment);
    settingsFileMissing_ = loaded.problem == IniProblem::Missing;
    // A file that could not be read is left as it is, silently; the built-in values apply.
    if (loaded.problem == IniProblem::Unwritable)
        static_cast<void>(reportSettingsWrite(loaded));
    autogenDefaults = autogenParametersFrom(stored);
}

bool Session::loadLibraries() {
    const std::vector<std::filesystem::path> added(settings.xmlLibraries.begin(),
                                                   settings.xmlLibraries.end());
    return libraries.loadLibraries(settings.libObjectsXmlFile, added, messages_).ok();
}

IniStatus Session::saveSettings() {
    if (!environment_)
        return IniStatus::failure(IniProblem::Missing);
    IniStatus written = reportSettingsWrite(
        sylva::saveSettings(ini_, settings, autogenSettingsFrom(autogenDefaults), placemarks, *environment_));
    if (written)
        settingsFileMissing_ = false;
    return written;
}

IniStatus Session::reportSettingsWrite(IniStatus written) {
    if (!written) {
        settingsWriteFailed_ = true;
        messages_.show(formatMessage(settingsNotWritten, {ini_.path().string(), written.reason}));
    }
    return written;
}

void Session::keepSettingsFile() {
    // A folder the user may not write stays without one, silently: opening a tile there needs none.
    if (settingsFileMissing_ && ini_.writeFile().ok())
        settingsFileMissing_ = false;
}

} // namespace sylva
