// The settings a sync works with (NetSync.Name, NetSync.Pass, NetSync.Script, NetSync.Dir and
// XMLObjects.Location), copied when a sync starts.
#pragma once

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

    // The folder of the tiles' XML objects files: beside the local directory, named by the XML
    // location ("<local>/../<location>", left unnormalised).
    std::filesystem::path xmlFolder() const {
        return std::filesystem::path(localDirectory) / ".." / xmlLocation;
    }
};

} // namespace sylva
