// The "Vegetation areas" page: the tile's two vegetation classes with their heights, and the
// overall and relative densities with a small picture of how the classes mix.
#pragma once

#include "core/document/tiledocument.h"
#include "core/platform/timeseed.h"
#include "core/preferences/preferencepage.h"
#include "core/preferences/sliderlink.h"

#include <array>
#include <string>

namespace sylva {

// A minimum and a maximum height edit with their sliders; the edits hold texts.
struct HeightPair {
    std::string minText;
    std::string maxText;
    int minPosition = 0;
    int maxPosition = 0;

    // An edit changed: both sliders take the whole parts of their edits, and the other edit
    // follows when the maximum would lie below the minimum.
    void minEdited(const std::string& text);
    void maxEdited(const std::string& text);
    // A slider released: its edit shows the position, then as for that edit.
    void minReleased(int position);
    void maxReleased(int position);

  private:
    void takePositions();
};

class VegetationPage final : public PreferencePage {
  public:
    static constexpr SliderRange heightRange{0, 50, 5};
    static constexpr SliderRange densityRange{0, 100, 10};
    static constexpr std::array<const char*, 7> class1Types{
        "Default", "Deciduous", "Coniferous1", "Coniferous2", "Shrub Wet", "Shrub Dry", "Palm Trees"};
    static constexpr std::array<const char*, 7> class2Types{
        "None", "Deciduous", "Coniferous1", "Coniferous2", "Shrub Wet", "Shrub Dry", "Palm Trees"};

    explicit VegetationPage(TileDocument& document) : document_(document) {}

    std::string title() const override { return "Vegetation areas"; }
    void open() override;
    void apply() override;

    // The enable rules run when a type changes; which controls they leave enabled depends on the
    // order of the changes, so the state is kept rather than derived.
    void setType1(int type);
    void setType2(int type);

    // A density slider released: its label follows and the mixing picture is drawn again.
    void overallReleased(int position);
    void relativeReleased(int position);

    // "%d%%" of the overall slider and "%d/%d" of (class 1 share, class 2 share).
    std::string overallLabel() const;
    std::string relativeLabel() const;
    // Five lines of eight characters: blank where no tree grows, "1" or "2" for the class.
    // Reseeds the shared generator from the clock.
    std::string mixingPreview(const SeedSource& clock = currentTimeSeed) const;

    int type1 = 1;
    int type2 = 2;
    HeightPair class1;
    HeightPair class2;
    int overallPosition = 100;
    // Stands at 100 - the class 1 share.
    int relativePosition = 80;

    // The mixing picture as last drawn.
    std::string mixing;

    bool class1HeightsEnabled = true;
    bool class2HeightsEnabled = true;
    bool densitiesEnabled = true;
    bool type2Enabled = true;

  private:
    TileDocument& document_;
};

} // namespace sylva
