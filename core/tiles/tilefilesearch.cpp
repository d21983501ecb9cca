// The tile file search worker.
#include "core/tiles/tilefilesearch.h"

#include <algorithm>
#include <system_error>

namespace sylva {

TileFileSearch::~TileFileSearch() {
    // The abort comes first because wait() alone would block until the whole tree is searched; the
    // worker uses this object's members, so it must end before they do.
    abort();
    wait();
}

void TileFileSearch::start(std::filesystem::path root, std::string fileName) {
    abort();
    wait();
    // The worker reads fileName_ without the lock, which works because it is written only here,
    // after the old worker is joined and before the new one starts.
    fileName_ = std::move(fileName);
    {
        std::lock_guard lock(mutex_);
        found_.clear();
        folder_.clear();
    }
    // Cleared before the thread starts, or the new worker would see the abort above and return at
    // its first entry.
    stop_.store(false);
    worker_ = std::jthread([this, root = std::move(root)] {
        search(root);
        stop_.store(true);
    });
}

void TileFileSearch::abort() {
    stop_.store(true);
}

void TileFileSearch::wait() {
    if (worker_.joinable())
        worker_.join();
}

TileFileSearch::Progress TileFileSearch::progress() const {
    // The flag is read before the lock: once it shows the end, the list under the lock is whole.
    const bool finished = stop_.load();
    std::lock_guard lock(mutex_);
    return {found_.size(), folder_, finished};
}

std::vector<std::filesystem::path> TileFileSearch::found() const {
    std::lock_guard lock(mutex_);
    return found_;
}

void TileFileSearch::addFound(std::filesystem::path path) {
    std::lock_guard lock(mutex_);
    found_.push_back(std::move(path));
}

void TileFileSearch::search(const std::filesystem::path& folder) {
    {
        std::lock_guard lock(mutex_);
        folder_ = folder.string();
    }
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    // A folder that cannot be read ends the loop without failing the search; entries listed until
    // then are still examined.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (stop_.load())
            return;
        entries.push_back(*it);
    }
    // Directory iteration has no defined order, so sorting makes the order of results repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const std::filesystem::directory_entry& entry : entries) {
        if (stop_.load())
            return;
        std::error_code statusError;
        // is_directory follows links, hence the second test; a link to a folder is then compared
        // by name like a file.
        if (entry.is_directory(statusError) && !entry.is_symlink(statusError))
            search(entry.path());
        else if (entry.path().filename() == fileName_)
            addFound(folder / fileName_);
    }
}

} // namespace sylva
