// A file of map data opened once: its layers, and what lies on any tile, read by as many tiles
// and threads as want it. Sources are made and read by the map data module (see
// vectormodule.h); this is all the rest of Sylva sees of one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sylva {

struct VectorLayerInfo {
    std::string name;
    std::int64_t featureCount = 0; // -1 where it could not be counted
};

struct VectorFilters {
    std::string forest;
    std::string building;
};

class VectorSource {
  public:
    virtual ~VectorSource() = default;

    // The layers with their feature counts; a driver that cannot count them is read through
    // once for them.
    virtual std::vector<VectorLayerInfo> layers() const = 0;
};

} // namespace sylva
