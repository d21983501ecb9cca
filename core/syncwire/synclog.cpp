// Thread-safe sync log.
#include "core/syncwire/synclog.h"

#include <algorithm>

namespace sylva {

void SyncLog::append(std::string line) {
    std::lock_guard lock(mutex_);
    if (listener_)
        listener_(line);
    if (keeping_ == Keeping::Nothing)
        return;
    // A line never straddles two blocks; one longer than a block gets a block of its own, so an
    // offset within a block always fits 32 bits.
    if (blocks_.empty() || blocks_.back().size() + line.size() > blocks_.back().capacity()) {
        blocks_.emplace_back().reserve(std::max(blockBytes, line.size()));
    }
    std::string& block = blocks_.back();
    starts_.push_back(
        {static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.size())});
    block += line;
}

std::string_view SyncLog::lineAt(std::size_t index) const {
    const Start start = starts_[index];
    const std::string& block = blocks_[start.block];
    std::size_t end = block.size();
    if (index + 1 < starts_.size() && starts_[index + 1].block == start.block)
        end = starts_[index + 1].offset;
    return std::string_view(block).substr(start.offset, end - start.offset);
}

std::vector<std::string> SyncLog::linesFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (std::size_t index = first; index < starts_.size(); ++index)
        lines.emplace_back(lineAt(index));
    return lines;
}

std::string SyncLog::line(std::size_t index) const {
    std::lock_guard lock(mutex_);
    if (index >= starts_.size())
        return {};
    return std::string(lineAt(index));
}

std::size_t SyncLog::size() const {
    std::lock_guard lock(mutex_);
    return starts_.size();
}

std::string SyncLog::text() const {
    std::lock_guard lock(mutex_);
    std::size_t bytes = starts_.size();
    for (const std::string& block : blocks_)
        bytes += block.size();
    std::string text;
    text.reserve(bytes);
    for (std::size_t index = 0; index < starts_.size(); ++index) {
        text += lineAt(index);
        text += '\n';
    }
    return text;
}

void SyncLog::clear() {
    std::lock_guard lock(mutex_);
    blocks_.clear();
    starts_.clear();
}

} // namespace sylva
