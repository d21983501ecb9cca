// Tile files of the sync server.
#include "server/src/tilestore.h"

#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

#include <sodium.h>

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <vector>

namespace sylva::server {

namespace {

// Six letters and digits, like the temporary names of an atomic save, so an upload that a kill
// interrupts is cleaned up at start-up like any other.
std::string randomSuffix() {
    // A function-local static is initialised once even when threads arrive together, so libsodium
    // is set up before the first random draw here.
    [[maybe_unused]] static const bool sodiumReady = sodium_init() >= 0;
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, 'a');
    // sizeof counts the terminating zero, hence the minus one: the 62 characters have indices 0 to
    // 61, and the bound given to randombytes_uniform is exclusive.
    for (char& c : suffix)
        c = kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
    return suffix;
}

// Gives the staged file its time and checks that the file system kept it: some hold only a
// part of the years a timestamp can name and quietly store another time instead.
std::optional<TileStore::WriteFailure> setTime(const std::filesystem::path& staged,
                                               std::chrono::sys_seconds time) {
    // Only a time too large for the file system is blamed on the request; other errors count as
    // the server's.
    if (std::error_code error = setLastWriteTimeUtc(staged, time))
        return TileStore::WriteFailure{error == std::errc::value_too_large, error.message()};
    if (lastWriteTimeUtc(staged) != time)
        return TileStore::WriteFailure{true, "the data folder cannot hold this time"};
    return std::nullopt;
}

} // namespace

bool isSyncFileName(std::string_view name) {
    // Both endings have six characters, so one length fits all names and the split below stays in
    // range. A staged name is eleven characters longer and fails here.
    if (name.size() != kSyncTileNameLength + 6)
        return false;
    std::string_view suffix = name.substr(kSyncTileNameLength);
    return isSyncTileName(name.substr(0, kSyncTileNameLength)) && (suffix == "an.agn" || suffix == "xm.xml");
}

std::string TileStore::list() const {
    // The counter and the folder's time are read before the scan. A change during the scan then
    // leaves the kept list with an outdated stamp, and the next call scans again.
    std::uint64_t generation = generation_.load();
    std::int64_t changed = folderTime();
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now() + clockOffset_;
    {
        std::lock_guard lock(cacheMutex_);
        if (cache_.valid && cache_.generation == generation && cache_.folderTime == changed &&
            now - cache_.made < std::chrono::seconds(1))
            return cache_.text;
    }
    // The scan runs without the lock, so callers do not wait for each other's disk access, though
    // several may scan at once.
    std::string text = scan();
    std::lock_guard lock(cacheMutex_);
    // A write that ended during the scan may be missing from it: such a list is not kept.
    if (generation_.load() == generation)
        cache_ = {text, generation, changed, now, true};
    return text;
}

std::int64_t TileStore::folderTime() const {
    struct stat status {};
    // A folder whose status cannot be read is given the time -1 rather than an error.
    if (::stat(folder_.c_str(), &status) != 0)
        return -1;
    return std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
}

std::string TileStore::scan() const {
    std::vector<std::string> tiles;
    std::set<std::string, std::less<>> withXml;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!isSyncFileName(name) || !it->is_regular_file(error))
            continue;
        std::string tile = name.substr(0, kSyncTileNameLength);
        if (name.ends_with("an.agn"))
            tiles.push_back(std::move(tile));
        else
            withXml.insert(std::move(tile));
    }
    // Directory iteration has no specified order, so sorting is what puts the lines in name order.
    std::sort(tiles.begin(), tiles.end());
    std::string text;
    for (const std::string& tile : tiles) {
        // The time is read after the walk; a tile whose time cannot be read by then gets no line.
        // An xm.xml without its an.agn is not listed either.
        std::optional<std::chrono::sys_seconds> time = lastWriteTimeUtc(folder_ / (tile + "an.agn"));
        if (time)
            text +=
                tile + "," + (withXml.contains(tile) ? "x" : "") + "," + formatSyncTimestamp(*time) + "\n";
    }
    return text;
}

std::optional<std::string> TileStore::read(std::string_view fileName) const {
    // The name is checked before it is joined to the folder, so a name with a path separator
    // cannot lead elsewhere.
    if (!isSyncFileName(fileName))
        return std::nullopt;
    std::string bytes;
    if (!readWholeFile(folder_ / std::string(fileName), bytes))
        return std::nullopt;
    return bytes;
}

std::optional<TileStore::WriteFailure> TileStore::write(std::string_view fileName, std::string_view bytes,
                                                        std::string_view timestamp) {
    std::optional<std::chrono::sys_seconds> time = parseSyncTimestamp(timestamp);
    if (!isSyncFileName(fileName) || !time)
        return WriteFailure{true, "bad file name or timestamp"};
    std::filesystem::path path = folder_ / std::string(fileName);
    std::filesystem::path staged = path;
    // Staging beside the target keeps the rename within one folder, and the random suffix keeps
    // simultaneous uploads of the same tile apart.
    staged += ".tmp-" + randomSuffix();
    WriteResult result = writeFileAtomically(staged, bytes);
    if (!result.ok)
        return WriteFailure{false, result.error};
    std::optional<WriteFailure> failure = setTime(staged, *time);
    std::error_code error;
    if (!failure)
        std::filesystem::rename(staged, path, error);
    if (failure || error) {
        // The clean-up has its own error code, because remove() would otherwise overwrite the
        // rename's error, which is still needed below.
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
    }
    // Counted after the rename: a scan that began earlier then sees a different number and is not
    // kept. Counting first would let a scan that ran before the rename be kept under the new
    // number. A failed time or rename is counted as well, which costs only a fresh scan.
    ++generation_;
    if (error)
        return WriteFailure{false, error.message()};
    return failure;
}

} // namespace sylva::server
