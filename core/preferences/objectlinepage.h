// The "Lib Object Line" and "XML Object Line" pages: spacing, direction, side and random
// variation of a line of the object chosen in the dialog bar.
#pragma once

#include "core/generators/objectline.h"
#include "core/model/tilepoint.h"
#include "core/preferences/previewpage.h"
#include "core/preferences/sliderlink.h"

#include <vector>

namespace sylva {

// The object a library or XML object line places; sizes in metres.
struct LinedObject {
    std::string key;
    std::string name;
    float length = 0.0f;
    float width = 0.0f;
};

// The stored line of library objects or of XML objects.
ObjectLineSettings& objectLineSettings(Settings& settings, ObjectKind kind);

class ObjectLinePage final : public PreviewPage {
  public:
    static constexpr SliderRange distanceRange{0, 400, 20};
    static constexpr SliderRange directionRange{-180, 180, 45};
    static constexpr SliderRange variationRange{0, 100, 10};

    // kind is library objects or XML objects. Without a view the page only edits settings; with
    // one it regenerates the line through `points`, its objects carrying `fields`' XML parameters.
    ObjectLinePage(TileDocument& document, ObjectKind kind, LinedObject object, SheetView* view = nullptr,
                   std::vector<TilePoint> points = {}, LineObjectFields fields = {});

    std::string title() const override;
    void open() override;
    void apply() override;

    void setDistance(float value);
    void setDirection(float value);
    void setVariationDistance(float value);
    void setVariationDirection(float value);
    void setSide(int value);

    float distance = 0.0f;
    float direction = 0.0f;
    float variationDistance = 0.0f;
    float variationDirection = 0.0f;
    int side = 0; // 0 right-hand side, 1 left-hand side, 2 centred on the line
    bool popUp = true;
    const LinedObject& object() const { return object_; }

  private:
    void runPreview();
    void runTool(AutogenTile& tile);

    ObjectKind kind_;
    LinedObject object_;
    std::vector<TilePoint> points_;
    LineObjectFields fields_;
};

} // namespace sylva
