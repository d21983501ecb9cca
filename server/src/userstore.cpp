// Users file of the sync server.
#include "server/src/userstore.h"

#include "core/platform/atomicfile.h"

#include <sodium.h>

#include <algorithm>

namespace sylva::server {

namespace {

// Parses and rewrites the "name:hash" lines of the users file and checks passwords against them
// with libsodium. The same parser serves two paths: load fills the map that verify searches, while
// addUser works on a map of its own, changes one entry and writes the whole text back. A store
// that is already loaded therefore sees a new user after its next load. load has to come before
// verify, since it initialises libsodium and prepares the decoy hash. Failures travel as an error
// text, and nullopt means success.
std::optional<std::string> parseUsers(std::string_view text,
                                      std::map<std::string, std::string, std::less<>>& hashes) {
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty())
            continue;
        std::size_t colon = line.find(':');
        // The first colon splits the line. The hash needs at least one character and must leave
        // room for a closing zero within crypto_pwhash_STRBYTES: "vfr:" has its colon at 3 and
        // size 4, so 3 + 1 >= 4 refuses it.
        if (colon == std::string_view::npos || !isValidUserName(line.substr(0, colon)) ||
            colon + 1 >= line.size() || line.size() - colon - 1 >= crypto_pwhash_STRBYTES)
            return "line " + std::to_string(lineNumber) + " of the users file is not \"name:hash\"";
        // A name listed twice keeps the hash of its later line.
        hashes[std::string(line.substr(0, colon))] = std::string(line.substr(colon + 1));
    }
    return std::nullopt;
}

// A hash no password is checked against, to spend the same time on unknown user names.
const std::string& decoyHash() {
    // Built once, on the first call, even with several threads. load makes that call, so the slow
    // hashing does not fall on the first login with an unknown name.
    static const std::string hash = [] {
        char text[crypto_pwhash_STRBYTES];
        unsigned char random[16];
        randombytes_buf(random, sizeof random);
        // On failure the text is empty, which verify takes as no match.
        if (crypto_pwhash_str(text, reinterpret_cast<const char*>(random), sizeof random,
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
            return std::string();
        return std::string(text);
    }();
    return hash;
}

// A first user may be added before the folder of the users file exists.
std::optional<std::string> makeFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error))
        return std::nullopt;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "the folder " + folder.string() +
               " of the users file is missing and cannot be made: " + error.message();
    return std::nullopt;
}

} // namespace

bool isValidUserName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::none_of(name.begin(), name.end(), [](char c) {
        // The cast keeps UTF-8 bytes from 0x80 up from turning negative, and so below 0x20, where
        // char is signed.
        return c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::optional<std::string> UserStore::load(const std::filesystem::path& file) {
    if (sodium_init() < 0)
        return std::string("cannot initialise libsodium");
    std::string text;
    if (!readWholeFile(file, text))
        return "cannot read the users file " + file.string();
    // An unreadable file returns before this, so the users loaded earlier stay.
    hashes_.clear();
    decoyHash();
    return parseUsers(text, hashes_);
}

bool UserStore::verify(std::string_view name, std::string_view password) const {
    auto found = hashes_.find(name);
    const std::string& hash = found == hashes_.end() ? decoyHash() : found->second;
    bool matches =
        !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    // A match with the decoy must not log anyone in, so the name has to be found as well.
    return matches && found != hashes_.end();
}

UserStore::AddedUser UserStore::addUser(const std::filesystem::path& file, std::string_view name,
                                        std::string_view password) {
    if (!isValidUserName(name))
        return {"a user name must be 1 to 64 characters without \":\" or control characters", false};
    if (password.empty())
        return {"the password is empty", false};
    if (sodium_init() < 0)
        return {"cannot initialise libsodium", false};
    std::map<std::string, std::string, std::less<>> hashes;
    std::string text;
    if (readWholeFile(file, text)) {
        // A malformed line ends the change before anything is written.
        if (auto error = parseUsers(text, hashes))
            return {error, false};
    } else if (auto error = makeFolderOf(file)) {
        return {error, false};
    }
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {"out of memory while hashing the password", false};
    // `added` is true for a new key, so its opposite reports a replaced password.
    auto [entry, added] = hashes.insert_or_assign(std::string(name), hash);
    std::string written;
    for (const auto& [user, userHash] : hashes)
        written += user + ":" + userHash + "\n";
    WriteResult result = writePrivateFileAtomically(file, written);
    if (!result.ok)
        return {"cannot write the users file " + file.string() + ": " + result.error, false};
    return {std::nullopt, !added};
}

} // namespace sylva::server
