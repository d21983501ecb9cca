// What lives longer than one tile: the settings of Sylva.ini with the autogen parameters a new
// tile takes, the placemarks, the object libraries, the parameters of the next XML object
// placed, and the clipboard. The editor keeps one for its whole run; a run over a folder shares
// one, read only, between the tiles it works on at once.
#pragma once

#include "core/library/objectlibrary.h"
#include "core/library/xmlobjectparams.h"
#include "core/model/autogenparameters.h"
#include "core/model/objectclipboard.h"
#include "core/platform/messages.h"
#include "core/settings/inifile.h"
#include "core/settings/placemarks.h"
#include "core/settings/settings.h"
#include "core/settings/settingsfile.h"

#include <filesystem>
#include <optional>

namespace sylva {

class Session {
  public:
    // Without an environment the session keeps the built-in settings and never touches
    // Sylva.ini; with one, the settings are loaded from (and written straight back to) the
    // Sylva.ini of the environment's working folder, which is not created before
    // keepSettingsFile or saveSettings.
    Session(Messages& messages, const SettingsEnvironment* environment);
    Session(Messages& messages, const SettingsEnvironment& environment) : Session(messages, &environment) {}
    // Shared by reference, never copied: tiles worked on at once read the same one.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Settings settings;
    // What a tile takes while no .agn file has given it its own.
    AutogenParameters autogenDefaults;
    PlacemarkList placemarks;
    // The library classes: names and sizes of library and XML objects by GUID.
    ObjectLibrary libraries;
    // What the next XML object placed takes.
    XmlObjectParams xmlParams;
    // Objects copied from one tile can be pasted into another.
    ObjectClipboard clipboard;

    Messages& messages() const { return messages_; }

    // The autogen library and the added libraries the settings name: the editor's choices of
    // classes and objects, and the names and sizes of the objects read. An added library that
    // cannot be read is named; false, without a message, when the autogen library cannot be
    // read, which the caller tells as it fits (a first run without the simulator has none).
    bool loadLibraries();
    // Stores every setting, the autogen defaults and the placemarks in Sylva.ini. A file that
    // cannot be written is reported with its path and the system's reason; the settings stay
    // as set, for this run. Fails too when the session has no settings file.
    IniStatus saveSettings();
    // Whether writing Sylva.ini has failed since the session began (reading it writes back the
    // settings it lacked).
    bool settingsWriteFailed() const { return settingsWriteFailed_; }
    // Writes Sylva.ini, as it was read with every default filled in, when the folder has none
    // yet: once the user opened a tile there. A folder the user may not write stays without one.
    void keepSettingsFile();

  private:
    Messages& messages_;
    IniFile ini_;
    std::optional<SettingsEnvironment> environment_;
    bool settingsWriteFailed_ = false;
    // Sylva.ini did not exist when the settings were read and has not been written since.
    bool settingsFileMissing_ = false;

    // Reports a failed write of Sylva.ini and remembers it; gives `written` back.
    IniStatus reportSettingsWrite(IniStatus written);
};

} // namespace sylva
