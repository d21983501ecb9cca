// The "Forest Detection" page and its "Fine Tuning" partner, which edits the colour box the
// detection counts as forest and has the detection page preview it.
#pragma once

#include "core/generators/forestdetection.h"
#include "core/generators/forestlearning.h"
#include "core/preferences/areapage.h"

#include <array>
#include <optional>
#include <string>

namespace sylva {

// The six HSV limits in the order of the fine tuning page: hue, saturation, brightness, each
// from and to.
using HsvLimits = std::array<float, 6>;

class FineTuningPage final : public PreferencePage {
  public:
    static constexpr SliderRange limitRange{0, 1000, 100};

    explicit FineTuningPage(TileDocument& document) : document_(document) {}

    std::string title() const override { return "Fine Tuning"; }
    void open() override;

    // An edit changed: its slider follows; a slider released: its edit follows. Either way the
    // detection page previews the new limits.
    void setLimit(int index, float value);
    void limitReleased(int index, int position);
    // A slider stands at the value times 1000, truncated.
    int position(int index) const;

    HsvLimits limits{};

  private:
    TileDocument& document_;
};

class ForestDetectionPage final : public AreaPage {
  public:
    // The vertical slider stands at 100 - per cent.
    static constexpr SliderRange thresholdRange{1, 100, 10};
    // The threshold is a share of the area in per cent.
    static constexpr NumberRange thresholdEntryRange{0, 100};
    static constexpr const char* thresholdHelp =
        "Here you can set how much forest there has to be inside an area for it to be created.\nHigher "
        "numbers will create less areas, but lowers the chance of trees sitting on a street and also "
        "increases the chance of that forest areas wont be detected due to shadows.\n\nThe way the "
        "algorithm works is that it speparates the whole tile into several areas of equal width and "
        "height. It then scens each of those areas for forests. When more than the selected threshold in "
        "per cent was detected as forest the area will be created as vegetation area, otherwise it will "
        "just be ignored.";

    // The bitmap is read by the preview; without a view it is never read.
    ForestDetectionPage(TileDocument& document, SheetView* view, const TileBitmap& bitmap)
        : AreaPage(document, view), bitmap_(bitmap) {}

    std::string title() const override { return "Forest Detection"; }
    void apply() override;
    bool answerPartner(const PreferencePage& sender) override;
    void cancel() override;

    void setThresholdPercent(int percent);
    void thresholdReleased(int position);
    int thresholdPosition() const { return thresholdRange.positionFor(100 - thresholdPercent); }

    // Learning from the tile's own vegetation: the areas as they were when the page opened
    // (the preview's squares are no examples) and the page's grid to start from. The search
    // runs wherever the caller likes; its values come back through takeLearning, which fills
    // the page and previews them.
    const ObjectList& learningExamples() const { return openingAreas_; }
    const TileBitmap& bitmap() const { return bitmap_; }
    ForestLearningRequest learningRequest() const;
    void takeLearning(const ForestLearning& learned);
    // "reproduces 93 % of your areas", once values were learned; empty before.
    std::string learnedScoreText() const;

    int thresholdPercent = 65;

  private:
    void load() override;
    void runTool(AutogenTile& tile) override;

    const TileBitmap& bitmap_;
    ForestDetector detector_;
    HsvLimits workingLimits_{};
    HsvLimits openingLimits_{};
    ObjectList openingAreas_;
    std::optional<double> learnedScore_;
};

HsvLimits hsvLimitsOf(const ForestDetectionSettings& settings);
void storeHsvLimits(ForestDetectionSettings& settings, const HsvLimits& limits);

} // namespace sylva
