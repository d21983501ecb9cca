/*
 * Turns the program's settings into the NetsyncConfig a sync runs with, and finds the password on
 * the way. netsyncConfigFrom copies the plain values and leaves the password to takePassword,
 * which goes through its sources in order and reads a password file through readPasswordFile. A
 * password that cannot be had is not reported here: the reason travels as text in passwordProblem,
 * which the engine shows before it refuses to log in.
 */
#include "core/netsync/netsyncconfig.h"

#include "core/platform/atomicfile.h"
#include "core/platform/fileprivacy.h"
#include "core/platform/messages.h"
#include "core/platform/textcase.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sylva {

namespace {

constexpr const char* kSealedForAnotherUser =
    "The Netsync password in Sylva.ini was sealed for another user; enter it again in Preferences > Net Sync "
    "or set SYLVA_NETSYNC_PASSWORD";

// The first source that is set decides, even when it yields nothing usable: an environment
// variable set to an empty string gives an empty password and no problem, and a password file that
// fails is not made up for by sync.pass.
void takePassword(const NetSyncSettings& sync, NetsyncConfig& config) {
    if (const char* given = std::getenv("SYLVA_NETSYNC_PASSWORD")) {
        config.password = given;
        return;
    }
    if (!sync.passFile.empty()) {
        std::string problem;
        if (std::optional<std::string> read = readPasswordFile(sync.passFile, problem))
            config.password = std::move(*read);
        else
            config.passwordProblem = std::move(problem);
        return;
    }
    config.password = sync.pass;
    if (sync.pass.empty() && !sync.passSealedElsewhere.empty())
        config.passwordProblem = kSealedForAnotherUser;
}

} // namespace

std::optional<std::string> readPasswordFile(const std::filesystem::path& path, std::string& problem) {
    constexpr const char* kUnreadable = "Could not read the Netsync password file %s: %s";
    struct stat status {};
    if (::stat(path.string().c_str(), &status) != 0) {
        problem = formatMessage(kUnreadable, {path.string(), std::strerror(errno)});
        return std::nullopt;
    }
    // stat follows symbolic links, so a link to a regular file passes; a named pipe stops here,
    // since reading one could block.
    if (!S_ISREG(status.st_mode)) {
        problem = formatMessage(kUnreadable, {path.string(), "not a plain file"});
        return std::nullopt;
    }
    if (othersMayAccess(path)) {
        problem = formatMessage("The Netsync password file %s may be read by others; make it yours alone "
                                "(chmod 600) and try again",
                                {path.string()});
        return std::nullopt;
    }
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        problem = formatMessage(kUnreadable, {path.string(), "it cannot be read"});
        return std::nullopt;
    }
    // Without a line feed, find gives npos and the whole file is taken. "abc\r\ndef" gives "abc";
    // an empty file gives an empty password, not a failure.
    std::string password = bytes.substr(0, bytes.find('\n'));
    if (password.ends_with('\r'))
        password.pop_back();
    return password;
}

NetsyncConfig netsyncConfigFrom(const Settings& settings) {
    const NetSyncSettings& sync = settings.netSync;
    NetsyncConfig config;
    config.userName = sync.name;
    takePassword(sync, config);
    config.scriptUrl = sync.script;
    config.localDirectory = sync.dir;
    config.xmlLocation = settings.xmlObjects.location;
    config.requestTimeout = std::chrono::seconds(std::max(sync.timeout, 1));
    config.runTimeout = std::chrono::seconds(std::max(sync.runTimeout, 1));
    if (const char* caFile = std::getenv("SYLVA_NETSYNC_CA_FILE"))
        config.extraCaFile = caFile;
    return config;
}

} // namespace sylva
