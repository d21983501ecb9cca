// The "Optimise Veg Areas" and "Polygon Tree Placer" pages: the shared area values with a random
// move and resize of each area.
#pragma once

#include "core/model/tilepoint.h"
#include "core/preferences/areapage.h"

#include <vector>

namespace sylva {

// The random move and resize edits with their sliders, shared by both pages.
class AreaFillPage : public AreaPage {
  public:
    static constexpr SliderRange randomRange{0, 100, 10};

    void apply() override;

    void setRandomPos(float value);
    void randomPosReleased(int position);
    void setRandomSize(float value);
    void randomSizeReleased(int position);
    int randomPosPosition() const { return randomRange.positionFor(randomPos); }
    int randomSizePosition() const { return randomRange.positionFor(randomSize); }

    float randomPos = 0.0f;
    float randomSize = 0.0f;

  protected:
    AreaFillPage(TileDocument& document, SheetView* view, AreaFillSettings& stored)
        : AreaPage(document, view), stored_(stored) {}

  private:
    void load() override;

    AreaFillSettings& stored_;
};

class OptimiseVegPage final : public AreaFillPage {
  public:
    OptimiseVegPage(TileDocument& document, SheetView* view)
        : AreaFillPage(document, view, document.editableSession().settings.vegOptimise) {}
    std::string title() const override { return "Optimise Veg Areas"; }

  private:
    void runTool(AutogenTile& tile) override;
};

class PolygonTreePage final : public AreaFillPage {
  public:
    // The polygon is the one closed in the view: its last vertex repeats the first.
    PolygonTreePage(TileDocument& document, SheetView* view, std::vector<TilePoint> polygon)
        : AreaFillPage(document, view, document.editableSession().settings.polyTree),
          polygon_(std::move(polygon)) {}
    std::string title() const override { return "Polygon Tree Placer"; }

  private:
    void runTool(AutogenTile& tile) override;

    std::vector<TilePoint> polygon_;
};

} // namespace sylva
