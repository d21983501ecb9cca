// The "House Line" and "Row House Line" pages, and the "Object Line Randomiser" partner that
// edits the four random variations and has the line page regenerate the line with them.
#pragma once

#include "core/generators/objectline.h"
#include "core/model/tilepoint.h"
#include "core/preferences/previewpage.h"
#include "core/preferences/sliderlink.h"

#include <array>
#include <vector>

namespace sylva {

// Length, width, distance and direction variations, in that order.
using LineVariations = std::array<float, 4>;

// The stored line of houses or of row houses.
ObjectLineSettings& houseLineSettings(Settings& settings, ObjectKind kind);

class LineRandomiserPage final : public PreferencePage {
  public:
    static constexpr SliderRange variationRange{0, 100, 10};

    LineRandomiserPage(TileDocument& document, ObjectKind kind) : document_(document), kind_(kind) {}

    std::string title() const override { return "Object Line Randomiser"; }
    void open() override;

    // An edit changed, or its slider released at that value: the line page regenerates the line.
    void setVariation(int index, float value);
    int position(int index) const;

    LineVariations variations{};

  private:
    TileDocument& document_;
    ObjectKind kind_;
};

class HouseLinePage final : public PreviewPage {
  public:
    static constexpr SliderRange sizeRange{0, 100, 10};
    static constexpr SliderRange directionRange{-180, 180, 45};

    // kind is houses or row houses. Without a view the page only edits settings; with one it
    // regenerates the line through `points` (the last point repeats the one before it), its
    // objects carrying `fields`' XML parameters.
    HouseLinePage(TileDocument& document, ObjectKind kind, SheetView* view = nullptr,
                  std::vector<TilePoint> points = {}, LineObjectFields fields = {});

    std::string title() const override;
    void open() override;
    void apply() override;
    bool answerPartner(const PreferencePage& sender) override;

    // Edits and sliders of length, width, distance and direction, and the side radios; each is
    // followed by the preview.
    void setLength(float value);
    void setWidth(float value);
    void setDistance(float value);
    void setDirection(float value);
    void setSide(int value);

    float length = 0.0f;
    float width = 0.0f;
    float distance = 0.0f;
    float direction = 0.0f;
    int side = 0; // 0 right-hand side, 1 left-hand side
    bool popUp = true;
    LineVariations variations{};

  private:
    void runPreview();
    void runTool(AutogenTile& tile);

    ObjectKind kind_;
    std::vector<TilePoint> points_;
    LineObjectFields fields_;
};

} // namespace sylva
