// What the three vegetation generator pages share: the mode radios with the width and number
// sliders and edits, the "Pop Up" box and, with the editor view, a live preview of their tool on
// the vegetation areas as they were when the page opened.
#pragma once

#include "core/preferences/previewpage.h"
#include "core/preferences/sliderlink.h"

namespace sylva {

class AreaPage : public PreviewPage {
  public:
    static constexpr SliderRange widthRange{1, 50, 5};
    static constexpr SliderRange numberRange{0, 600, 100};
    // What the number edit takes: well beyond the simulator's 600 areas, short of a count the
    // generators would spend minutes on.
    static constexpr NumberRange numberEntryRange{0, 10000};
    static constexpr const char* widthHelp =
        "Here you can set an approx width for each generated vegetation area.\nYou should use this if you "
        "want a fixed density of trees throughout all of your autogen tiles.\nA lower number will fit more "
        "veg areas, but be careful not to overstep the maximum number of areas (600 in FS9).";
    static constexpr const char* numberHelp =
        "Here you can set an approx number of vegtation areas to be generated. The final number will most "
        "certainly never be the exact number you set, but it will be below it so you won't get over any "
        "maxima. The program really just adjusts the fixed width to fit as many areas into the tile as "
        "possible without overstepping the maximum.\nUse this to get the most dense forest areas in each of "
        "your tiles. (The current maximum in FS9 is 600).\nYou might want to keep it below that when you "
        "find FS has a hard time handling all those trees.";

    void open() override;

    // Edits and sliders; each change is followed by the preview.
    void setMode(AreaMode mode);
    void setWidth(float value);
    void widthReleased(int position);
    void setNumber(int value);
    void numberReleased(int position);

    bool widthEnabled() const { return mode == AreaMode::FixedWidth; }
    bool numberEnabled() const { return mode == AreaMode::FixedNumber; }
    int widthPosition() const { return widthRange.positionFor(width); }
    int numberPosition() const { return numberRange.positionFor(number); }

    AreaMode mode = AreaMode::FixedNumber;
    int number = 600;
    float width = 10.0f;
    bool popUp = true;

  protected:
    // Without a view the page only edits settings.
    AreaPage(TileDocument& document, SheetView* view) : PreviewPage(document, view) {}

    // Reads the page's own values from the settings.
    virtual void load() = 0;
    // Runs the tool on the restored lists with the page's values.
    virtual void runTool(AutogenTile& tile) = 0;
    // Asks for a preview run; nothing without the view.
    void runPreview();
};

// The shared values of a page as the settings hold them.
void loadAreaValues(AreaPage& page, AreaMode mode, int number, float width, bool popUp);

} // namespace sylva
