// The "Colours" page: the frame, front and fill colour names of each object kind and of the
// selection.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"

#include <array>
#include <string>
#include <string_view>

namespace sylva {

class ColoursPage final : public PreferencePage {
  public:
    static constexpr std::array<const char*, 8> colourNames{"black", "blue",    "green",  "cyan",
                                                            "red",   "magenta", "yellow", "white"};
    static constexpr std::array<const char*, 6> rowLabels{"Houses",      "Row Houses", "Lib Objects",
                                                          "XML Objects", "Veg Areas",  "Selected"};
    // Frame, front, fill.
    static constexpr int columns = 3;
    static constexpr int rows = 6;

    explicit ColoursPage(TileDocument& document) : document_(document) {}

    std::string title() const override { return "Colours"; }
    void open() override;
    void apply() override;

    // The first colour whose name begins with the stored name, letter case ignored; -1 for none.
    static int selectionFor(std::string_view name);
    // The name a combo stands for: its item, or the stored name when it selects none.
    std::string nameAt(int row, int column) const;

    // Combo selections by row and column.
    std::array<std::array<int, columns>, rows> selections{};

  private:
    std::array<ObjectColours*, rows> rowsOf(Settings& settings) const;

    TileDocument& document_;
    std::array<std::array<std::string, columns>, rows> stored_;
};

} // namespace sylva
