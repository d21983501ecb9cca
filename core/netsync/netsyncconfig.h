// The settings a sync works with (NetSync.Name, NetSync.Pass, NetSync.Script, NetSync.Dir and
// XMLObjects.Location), copied when a sync starts.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace sylva {

struct NetsyncConfig {
    std::string userName = "vfr";
    std::string password;
    std::string scriptUrl;
    std::string localDirectory;
    std::string xmlLocation = "Texture";
    // A PEM file of extra certificate authorities to trust, for a self-hosted server; empty for
    // the system's store only.
    std::string extraCaFile;
    // NetSync.Timeout: the time any request may take before the bytes it moves are counted.
    std::chrono::seconds requestTimeout{60};
    // NetSync.RunTimeout: the time a whole batch run may take.
    std::chrono::seconds runTimeout{3600};

    // The folder of the tiles' XML objects files: beside the local directory, named by the XML
    // location ("<local>/../<location>", left unnormalised).
    std::filesystem::path xmlFolder() const {
        return std::filesystem::path(localDirectory) / ".." / xmlLocation;
    }
};

} // namespace sylva
