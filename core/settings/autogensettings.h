// The autogen parameters Sylva.ini keeps for a new tile, as the file holds them: the texture
// names are plain text, empty when no name is set.
#pragma once

#include <cstdint>
#include <string>

namespace sylva {

struct AutogenSettings {
    std::int32_t houseDensity1to2 = 20;
    std::int32_t houseDensity3to5 = 0;
    std::int32_t houseDensity6to8 = 0;
    std::int32_t houseDensity9to12 = 0;
    std::string houseTexture;
    std::int32_t vegetationType1 = 1;
    std::int32_t vegetationType2 = 2;
    std::int32_t relativeDensity = 20;
    std::int32_t overallDensity = 100;
    float type1MinHeight = 12.0f;
    float type1MaxHeight = 24.0f;
    float type2MinHeight = 12.0f;
    float type2MaxHeight = 24.0f;
    std::string rowHouseTexture;

    friend bool operator==(const AutogenSettings&, const AutogenSettings&) = default;
};

} // namespace sylva
