// The settings a sync works with (NetSync.Name, NetSync.Pass, NetSync.Script, NetSync.Dir,
// NetSync.Timeout, NetSync.RunTimeout and XMLObjects.Location), copied when a sync starts.
#pragma once

#include "core/settings/settings.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace sylva {

struct NetsyncConfig {
    std::string userName = "vfr";
    std::string password;
    // Why there is no password to log in with (the message to show); empty when there is one.
    // A sync with a problem here never tries to log in.
    std::string passwordProblem;
    std::string scriptUrl;
    std::string localDirectory;
    std::string xmlLocation = "Texture";
    // A PEM file of extra certificate authorities to trust, for a self-hosted server; empty for
    // the system's store only.
    std::string extraCaFile;
    // NetSync.Timeout: the time any request may take before the bytes it moves are counted.
    // The engine hands it to its retriever.
    std::chrono::seconds requestTimeout{60};
    // NetSync.RunTimeout: the time a whole batch run may take.
    std::chrono::seconds runTimeout{3600};

    // The folder of the tiles' XML objects files, where the editor reads and writes them: the
    // local directory itself for "Texture" (in any letter case), whatever that folder is called;
    // else the folder of that name beside it ("<local>/../<location>", left unnormalised).
    std::filesystem::path xmlFolder() const;
};

// The sync settings of `settings`, with times of at least one second (a hand-edited zero would
// fail every request before it starts), and the extra certificate authorities of the
// environment variable SYLVA_NETSYNC_CA_FILE. The password is the environment variable
// SYLVA_NETSYNC_PASSWORD when it is set, else the first line of the file NetSync.PassFile names
// (which only its owner may read or write), else the one of Sylva.ini.
NetsyncConfig netsyncConfigFrom(const Settings& settings);

// The password a NetSync.PassFile holds: its first line. Nothing, with the reason in
// `problem`, when it cannot be read or others may read or write it.
std::optional<std::string> readPasswordFile(const std::filesystem::path& path, std::string& problem);

} // namespace sylva
