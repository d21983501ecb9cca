// Which ways and relations of an OpenStreetMap file miss some of what they are made of: a way
// whose nodes the file lacks, a relation whose member ways it lacks or holds cut. Extracts
// are cut at their edge that way; such a feature is skipped, never drawn from what is left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>

namespace sylva {

using OsmIds = std::unordered_set<std::int64_t>;

struct OsmFeatures {
    OsmIds ways;
    OsmIds relations;
};

// Finds the incomplete among `asked` by reading the file's ids again (two passes, three with
// relations); memory grows with the asked features, not the file. The reason the file could
// not be read, empty when it could.
std::string findIncomplete(const std::filesystem::path& path, const OsmFeatures& asked,
                           OsmFeatures& incomplete);

} // namespace sylva
