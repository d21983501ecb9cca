// A short digest of a tile file's bytes. The sync journal keeps it for the server's copy a sync
// last saw, so a local file stamped with the server's time can be told apart as that very copy
// (a conflict copy moved over the tile) or an edit of the same second.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// The length of a fingerprint: upper-case hexadecimal digits.
inline constexpr std::size_t kTileFingerprintLength = 32;

std::string tileFingerprint(std::string_view bytes);
// The fingerprint of a file's bytes; nothing when it cannot be read.
std::optional<std::string> tileFileFingerprint(const std::filesystem::path& path);
bool isTileFingerprint(std::string_view text);

} // namespace sylva
