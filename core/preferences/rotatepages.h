// The "Rotate" page of the Rotate tool with its live preview, and the "Rotate Prefs" partner
// that edits the step of the rotate buttons and commands.
#pragma once

#include "core/preferences/previewpage.h"
#include "core/preferences/sliderlink.h"
#include "core/tools/rotatetool.h"

namespace sylva {

class RotatePrefsPage final : public PreferencePage {
  public:
    static constexpr const char* explanation =
        "When using the rotate buttons on the toolbar\nor the menu commands; rotate by this many degree:";

    explicit RotatePrefsPage(TileDocument& document) : document_(document) {}

    std::string title() const override { return "Rotate Prefs"; }
    void open() override { step = document_.session().settings.rotate; }
    void apply() override { document_.editableSession().settings.rotate = step; }

    // The edit changed: the rotate page takes the new step.
    void setStep(float value);

    float step = 5.0f;

  private:
    TileDocument& document_;
};

class RotatePage final : public PreviewPage {
  public:
    static constexpr SliderRange angleRange{-180, 180, 45};

    RotatePage(TileDocument& document, SheetView& view) : PreviewPage(document, &view) {}

    std::string title() const override { return "Rotate"; }
    void open() override;
    bool answerPartner(const PreferencePage& sender) override;

    // "CCW" and "CW" turn the angle by the step; the edit and the slider set it; each, and every
    // check box, previews.
    void counterClockwise();
    void clockwise();
    void setAngle(float value);
    void angleReleased(int position);
    // A check box changed in `choices`.
    void choicesChanged();
    int anglePosition() const { return angleRange.positionFor(choices.angle); }

    RotateChoices choices;
    float step = 5.0f;

  private:
    void runPreview();
};

} // namespace sylva
