// A point in tile units: x from 0 (west edge) to 1 (east edge), y from 0 (north) to 1 (south).
#pragma once

namespace sylva {

struct TilePoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const TilePoint&, const TilePoint&) = default;
};

} // namespace sylva
