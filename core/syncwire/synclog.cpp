// Thread-safe sync log.
#include "core/syncwire/synclog.h"

namespace sylva {

void SyncLog::append(std::string line) {
    std::lock_guard lock(mutex_);
    // The listener runs while the mutex is held, so lines from several threads reach it one at a
    // time and in stored order. It must not call back into this log, because the mutex is not
    // recursive.
    if (listener_)
        listener_(line);
    if (keeping_ == Keeping::Lines)
        lines_.push_back(std::move(line));
}

std::vector<std::string> SyncLog::linesFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    // A position past the end, as a poller holds after clear, gives no lines.
    if (first >= lines_.size())
        return {};
    return {lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.end()};
}

std::size_t SyncLog::size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

void SyncLog::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace sylva
