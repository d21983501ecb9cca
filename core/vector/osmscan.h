// The ids of an OpenStreetMap file read as a stream, without positions or tags: which nodes it
// holds, the nodes of each way and the member ways of each relation. GDAL's reader joins a way
// from the nodes it finds and keeps it when some are missing, so a way or relation cut at the
// edge of an extract would be drawn as a wedge; this scan tells which are incomplete. XML and
// PBF (zlib-compressed or raw blocks) are read; memory stays bounded by a block of the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace sylva {

class OsmScanVisitor {
  public:
    virtual ~OsmScanVisitor() = default;
    virtual void node(std::int64_t id) = 0;
    virtual void way(std::int64_t id, std::span<const std::int64_t> nodes) = 0;
    virtual void relation(std::int64_t id, std::span<const std::int64_t> memberWays) = 0;
};

// Calls the visitor for every node, way and relation of the file in its order; the reason why
// the file could not be read to its end, empty when it could.
std::string scanOsmFile(const std::filesystem::path& path, OsmScanVisitor& visitor);

// The same for the bytes of a file in memory.
std::string scanOsmBytes(std::span<const std::uint8_t> bytes, OsmScanVisitor& visitor);

} // namespace sylva
