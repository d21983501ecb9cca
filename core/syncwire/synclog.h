// The in-memory log of a sync: every request and response line in arrival order. Workers append
// from their thread; the dialog reads the lines it shows by position, and the batch command
// passes a listener that prints each line as it arrives, and keeps none.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

class SyncLog {
  public:
    using Listener = std::function<void(const std::string& line)>;

    // Whether the lines stay for later readers, or each only reaches the listener: the command
    // line prints every line as it comes, and nothing reads them back.
    enum class Keeping { Lines, Nothing };

    SyncLog() = default;
    explicit SyncLog(Listener listener, Keeping keeping = Keeping::Lines)
        : listener_(std::move(listener)), keeping_(keeping) {}

    void append(std::string line);
    // The lines from position `first` on, so a poller can fetch only what is new.
    std::vector<std::string> linesFrom(std::size_t first) const;
    // The line at `index`; an empty text past the end (the log may have been cleared meanwhile).
    std::string line(std::size_t index) const;
    std::size_t size() const;
    // Every line followed by a line feed, as the log is saved.
    std::string text() const;
    void clear();

  private:
    // A list of millions of tiles logs two lines a tile, more text than the list itself. The
    // lines are kept end to end in blocks of 64 KiB, each block packed once full, with two bytes
    // a line for where it starts in its block; a line is unpacked only when it is read, and the
    // block last read stays unpacked for the next rows a view or a save asks for.
    struct Block {
        std::size_t firstLine;
        std::size_t bytes;
        std::string packed;
    };
    static constexpr std::size_t blockBytes = std::size_t{1} << 16;

    void closeBlock();
    std::string_view lineAt(std::size_t index) const;
    const std::string& blockText(std::size_t block) const;

    mutable std::mutex mutex_;
    std::vector<Block> blocks_;
    std::string open_;
    std::size_t openFirstLine_ = 0;
    std::deque<std::uint16_t> offsets_;
    mutable std::string unpacked_;
    mutable std::size_t unpackedBlock_ = 0;
    mutable bool hasUnpacked_ = false;
    Listener listener_;
    Keeping keeping_ = Keeping::Lines;
};

} // namespace sylva
