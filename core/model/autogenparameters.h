// The tile-wide autogen parameters that travel in the header of a tile's .agn file. They are
// settings as well: loading settings fills them, opening a tile overwrites them.
#pragma once

#include <cstdint>
#include <string>

namespace sylva {

// A texture name as the file holds it: a name of at most 1023 bytes and a stored length.
// Length 0 means no name is written; the text then reads "Default".
struct TextureName {
    static constexpr std::int32_t maxLength = 1023;

    std::string text = "Default";
    std::int32_t length = 0;

    void set(const std::string& name) {
        if (name.empty()) {
            text = "Default";
            length = 0;
        } else {
            text = name.substr(0, maxLength);
            length = static_cast<std::int32_t>(text.size());
        }
    }
    // The name as a setting: empty when no name is stored.
    std::string settingValue() const { return length == 0 ? std::string() : text.substr(0, length); }

    friend bool operator==(const TextureName&, const TextureName&) = default;
};

struct AutogenParameters {
    std::int32_t houseDensity1to2 = 20;
    std::int32_t houseDensity3to5 = 0;
    std::int32_t houseDensity6to8 = 0;
    std::int32_t houseDensity9to12 = 0;
    TextureName houseTexture;
    std::int32_t vegetationType1 = 1;
    std::int32_t vegetationType2 = 2;
    std::int32_t relativeDensity = 20;
    std::int32_t overallDensity = 100;
    float type1MinHeight = 12.0f;
    float type1MaxHeight = 24.0f;
    float type2MinHeight = 12.0f;
    float type2MaxHeight = 24.0f;
    TextureName rowHouseTexture;

    friend bool operator==(const AutogenParameters&, const AutogenParameters&) = default;
};

} // namespace sylva
