// Tile files of the sync server.
#include "server/src/tilestore.h"

#include "core/netsync/synctilename.h"
#include "core/netsync/synctimestamp.h"
#include "core/platform/atomicfile.h"
#include "server/src/timestamprange.h"

#include <sodium.h>

#include <algorithm>
#include <vector>

namespace sylva::server {

namespace {

// Six letters and digits, like the temporary names of an atomic save, so an upload that a kill
// interrupts is cleaned up at start-up like any other.
std::string randomSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    [[maybe_unused]] static const bool sodiumReady = sodium_init() >= 0;
    std::string suffix(6, 'a');
    for (char& c : suffix)
        c = kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
    return suffix;
}

} // namespace

bool isSyncFileName(std::string_view name) {
    if (name.size() != kSyncTileNameLength + 6)
        return false;
    std::string_view suffix = name.substr(kSyncTileNameLength);
    return isSyncTileName(name.substr(0, kSyncTileNameLength)) && (suffix == "an.agn" || suffix == "xm.xml");
}

std::string TileStore::list() const {
    std::vector<std::string> lines;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!isSyncFileName(name) || !name.ends_with("an.agn") || !it->is_regular_file(error))
            continue;
        auto time = it->last_write_time(error);
        // A time set from outside (a restored backup, a hand-made file) that no timestamp can
        // name is left out rather than listed wrongly.
        if (error || !isFileTimeInRange(time)) {
            error.clear();
            continue;
        }
        std::string tile = name.substr(0, kSyncTileNameLength);
        bool hasXml = std::filesystem::is_regular_file(folder_ / (tile + "xm.xml"), error);
        error.clear();
        lines.push_back(tile + "," + (hasXml ? "x" : "") + "," + formatSyncTimestamp(time) + "\n");
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

std::optional<std::string> TileStore::read(std::string_view fileName) const {
    if (!isSyncFileName(fileName))
        return std::nullopt;
    std::string bytes;
    if (!readWholeFile(folder_ / std::string(fileName), bytes))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> TileStore::write(std::string_view fileName, std::string_view bytes,
                                            std::string_view timestamp) {
    std::optional<std::filesystem::file_time_type> time;
    if (isTimestampInRange(timestamp))
        time = parseSyncTimestamp(timestamp);
    if (!isSyncFileName(fileName) || !time)
        return std::string("bad file name or timestamp");
    std::filesystem::path path = folder_ / std::string(fileName);
    std::filesystem::path staged = path;
    staged += ".tmp-" + randomSuffix();
    WriteResult result = writeFileAtomically(staged, bytes);
    if (!result.ok)
        return result.error;
    std::error_code error;
    std::filesystem::last_write_time(staged, *time, error);
    if (!error)
        std::filesystem::rename(staged, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        return error.message();
    }
    return std::nullopt;
}

} // namespace sylva::server
