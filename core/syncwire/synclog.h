// The in-memory log of a sync: every request and response line in arrival order. Workers append
// from their thread; the dialog copies the lines it has not shown yet, and the batch command
// passes a listener that prints each line as it arrives, and keeps none.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sylva {

class SyncLog {
  public:
    using Listener = std::function<void(const std::string& line)>;

    // Whether the lines stay for later readers, or each only reaches the listener: the command
    // line prints every line as it comes, and a copy of a list of millions of tiles would cost
    // several times the list.
    enum class Keeping { Lines, Nothing };

    SyncLog() = default;
    explicit SyncLog(Listener listener, Keeping keeping = Keeping::Lines)
        : listener_(std::move(listener)), keeping_(keeping) {}

    void append(std::string line);
    // The lines from position `first` on, so a poller can fetch only what is new.
    std::vector<std::string> linesFrom(std::size_t first) const;
    std::size_t size() const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Listener listener_;
    Keeping keeping_ = Keeping::Lines;
};

} // namespace sylva
