// The "Houses and row houses" page: the height profile weights and the two texture names of the
// tile's autogen parameters.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"
#include "core/preferences/sliderlink.h"

#include <array>
#include <string>
#include <string_view>

namespace sylva {

class HousesPage final : public PreferencePage {
  public:
    static constexpr SliderRange densityRange{0, 20, 2};
    // The texture edits show this for a tile without a texture name.
    static constexpr const char* defaultTexture = "Default";
    static constexpr const char* textureFilter = "Bmp files(*.bmp)|*.bmp||";

    explicit HousesPage(TileDocument& document) : document_(document) {}

    std::string title() const override { return "Houses and row houses"; }
    void open() override;
    void apply() override;

    // A chosen bitmap gives its file name without the folder, lowered, with every ".bmp" gone.
    static std::string textureFromChosenFile(std::string_view path);

    // 1-2, 3-5, 6-8 and 9-12 floors.
    std::array<int, 4> densities{};
    std::string houseTexture;
    std::string rowHouseTexture;

  private:
    TileDocument& document_;
};

} // namespace sylva
