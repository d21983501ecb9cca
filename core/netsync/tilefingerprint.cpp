// Tile fingerprints: BLAKE2b of 128 bits, far beyond any chance of two different tiles meeting.
#include "core/netsync/tilefingerprint.h"

#include "core/platform/atomicfile.h"
#include "core/syncwire/hexcodec.h"

#include <sodium.h>

#include <algorithm>

namespace sylva {

namespace {

constexpr std::size_t kDigestBytes = kTileFingerprintLength / 2;

} // namespace

std::string tileFingerprint(std::string_view bytes) {
    // Picks the fastest code for this processor; hashing is correct without it too.
    static const bool initialised = sodium_init() >= 0;
    static_cast<void>(initialised);
    unsigned char digest[kDigestBytes];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    return hexEncode(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

std::optional<std::string> tileFileFingerprint(const std::filesystem::path& path) {
    std::string bytes;
    if (path.empty() || !readWholeFile(path, bytes))
        return std::nullopt;
    return tileFingerprint(bytes);
}

bool isTileFingerprint(std::string_view text) {
    return text.size() == kTileFingerprintLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

} // namespace sylva
