// Thread-safe sync log.
#include "core/syncwire/synclog.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace sylva {

namespace {

// The fastest level packs log text to about a tenth: its lines repeat prefixes, names and times.
std::string pack(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    packed.resize(size);
    packed.shrink_to_fit();
    return packed;
}

void unpack(const std::string& packed, std::size_t bytes, std::string& text) {
    text.resize(bytes);
    uLongf size = static_cast<uLongf>(bytes);
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        size != bytes)
        throw std::logic_error("a sync log block does not unpack");
}

} // namespace

void SyncLog::append(std::string line) {
    std::lock_guard lock(mutex_);
    if (listener_)
        listener_(line);
    if (keeping_ == Keeping::Nothing)
        return;
    // A line never straddles two blocks, so its start always fits two bytes; one longer than a
    // block gets a block of its own.
    if (!open_.empty() && open_.size() + line.size() > blockBytes)
        closeBlock();
    offsets_.push_back(static_cast<std::uint16_t>(open_.size()));
    open_ += line;
    if (open_.size() >= blockBytes)
        closeBlock();
}

void SyncLog::closeBlock() {
    blocks_.push_back({openFirstLine_, open_.size(), pack(open_)});
    openFirstLine_ = offsets_.size();
    if (open_.capacity() > blockBytes)
        open_ = std::string();
    open_.clear();
}

const std::string& SyncLog::blockText(std::size_t block) const {
    if (block == blocks_.size())
        return open_;
    if (!hasUnpacked_ || unpackedBlock_ != block) {
        unpack(blocks_[block].packed, blocks_[block].bytes, unpacked_);
        unpackedBlock_ = block;
        hasUnpacked_ = true;
    }
    return unpacked_;
}

std::string_view SyncLog::lineAt(std::size_t index) const {
    // The block is the last one whose first line is at or before `index`; past the packed ones,
    // the open one.
    const auto after =
        std::upper_bound(blocks_.begin(), blocks_.end(), index,
                         [](std::size_t line, const Block& block) { return line < block.firstLine; });
    const std::size_t block =
        index >= openFirstLine_ ? blocks_.size() : static_cast<std::size_t>(after - blocks_.begin()) - 1;
    const std::size_t nextBlockLine = block + 1 < blocks_.size() ? blocks_[block + 1].firstLine
                                      : block < blocks_.size()   ? openFirstLine_
                                                                 : offsets_.size();
    const std::string& text = blockText(block);
    const std::size_t end = index + 1 < nextBlockLine ? offsets_[index + 1] : text.size();
    return std::string_view(text).substr(offsets_[index], end - offsets_[index]);
}

std::vector<std::string> SyncLog::linesFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (std::size_t index = first; index < offsets_.size(); ++index)
        lines.emplace_back(lineAt(index));
    return lines;
}

std::string SyncLog::line(std::size_t index) const {
    std::lock_guard lock(mutex_);
    if (index >= offsets_.size())
        return {};
    return std::string(lineAt(index));
}

std::size_t SyncLog::size() const {
    std::lock_guard lock(mutex_);
    return offsets_.size();
}

std::string SyncLog::text() const {
    std::lock_guard lock(mutex_);
    std::size_t bytes = offsets_.size() + open_.size();
    for (const Block& block : blocks_)
        bytes += block.bytes;
    std::string text;
    text.reserve(bytes);
    for (std::size_t index = 0; index < offsets_.size(); ++index) {
        text += lineAt(index);
        text += '\n';
    }
    return text;
}

void SyncLog::clear() {
    std::lock_guard lock(mutex_);
    blocks_.clear();
    open_.clear();
    openFirstLine_ = 0;
    offsets_.clear();
    hasUnpacked_ = false;
    unpacked_ = std::string();
}

} // namespace sylva
