// The search of a folder tree for a tile's bitmap, on a worker thread: depth first, folders in
// name order, the file name compared with its exact letter case. The window polls the count
// and the folder being searched; an abort makes the worker stop at its next entry and keeps
// what was found so far. Symbolic links to folders are not followed, so a link loop cannot
// keep the search going for ever.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sylva {

class TileFileSearch {
  public:
    struct Progress {
        std::size_t found = 0;
        std::string folder; // the folder being searched
        bool finished = false;
    };

    TileFileSearch() = default;
    // Aborts a running search and waits for its worker.
    ~TileFileSearch();
    TileFileSearch(const TileFileSearch&) = delete;
    TileFileSearch& operator=(const TileFileSearch&) = delete;

    // Starts the worker; a search still running is aborted first.
    void start(std::filesystem::path root, std::string fileName);
    void abort();
    // Waits for the worker to end.
    void wait();

    Progress progress() const;
    // The paths found, in the order found; complete once the progress says finished.
    std::vector<std::filesystem::path> found() const;

  private:
    void search(const std::filesystem::path& folder);
    void addFound(std::filesystem::path path);

    std::string fileName_;
    mutable std::mutex mutex_; // guards found_ and folder_
    std::vector<std::filesystem::path> found_;
    std::string folder_;
    std::atomic<bool> stop_{true};
    std::jthread worker_;
};

} // namespace sylva
