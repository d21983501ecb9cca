// The forest detection pages' rules and preview.
#include "core/preferences/forestdetectionpage.h"

#include <cmath>

namespace sylva {

// The order is minimum then maximum for hue, saturation and value. storeHsvLimits and the fine
// tuning page's indices rely on it.
HsvLimits hsvLimitsOf(const ForestDetectionSettings& s) {
    return {s.hueMin, s.hueMax, s.saturationMin, s.saturationMax, s.valueMin, s.valueMax};
}

void storeHsvLimits(ForestDetectionSettings& s, const HsvLimits& l) {
    s.hueMin = l[0];
    s.hueMax = l[1];
    s.saturationMin = l[2];
    s.saturationMax = l[3];
    s.valueMin = l[4];
    s.valueMax = l[5];
}

// Reads the stored limits, which runTool of the detection page overwrites with its working ones,
// so this page starts from the latest run.
void FineTuningPage::open() {
    limits = hsvLimitsOf(document_.session().settings.autoVeg);
}

// The slider counts thousandths and the rest is cut off: 0.1239 gives 123.
int FineTuningPage::position(int index) const {
    const double scaled = static_cast<double>(limits.at(static_cast<std::size_t>(index))) * 1000.0;
    return limitRange.positionFor(std::trunc(scaled));
}

void FineTuningPage::setLimit(int index, float value) {
    limits.at(static_cast<std::size_t>(index)) = value;
    notifyPartner();
}

void FineTuningPage::limitReleased(int index, int position) {
    limits.at(static_cast<std::size_t>(index)) = static_cast<float>(position * 0.001);
    notifyPartner();
}

void ForestDetectionPage::load() {
    const ForestDetectionSettings& s = document_.session().settings.autoVeg;
    loadAreaValues(*this, s.type, s.number, s.width, s.popUp);
    // Rounding matters: 0.29 as a float lies just below 0.29, and cutting off would show 28.
    thresholdPercent = static_cast<int>(std::lround(static_cast<double>(s.threshold) * 100.0));
    workingLimits_ = hsvLimitsOf(s);
    // Kept for cancel(), because preview runs write the working limits into the settings.
    openingLimits_ = workingLimits_;
    openingAreas_ = document_.tile().vegAreas;
    learnedScore_.reset();
}

ForestLearningRequest ForestDetectionPage::learningRequest() const {
    const ForestGridMode gridMode =
        mode == AreaMode::FixedWidth ? ForestGridMode::FixedWidth : ForestGridMode::FixedNumber;
    return ForestLearningRequest{
        ForestGrid{gridMode, number, width, static_cast<float>(thresholdPercent * 0.01)}, {}};
}

// Any outcome but Learned leaves the page as it was. The width is taken over only in fixed width
// mode; the number always stays the user's.
void ForestDetectionPage::takeLearning(const ForestLearning& learned) {
    if (learned.outcome != ForestLearning::Outcome::Learned) {
        return;
    }
    const HsvBox& box = learned.box;
    workingLimits_ = {box.hueMin,        box.hueMax,   box.saturationMin,
                      box.saturationMax, box.valueMin, box.valueMax};
    thresholdPercent = static_cast<int>(std::lround(static_cast<double>(learned.grid.threshold) * 100.0));
    if (learned.grid.mode == ForestGridMode::FixedWidth) {
        width = learned.grid.width;
    }
    learnedScore_ = learned.score;
    runPreview();
}

std::string ForestDetectionPage::learnedScoreText() const {
    if (!learnedScore_) {
        return {};
    }
    return "reproduces " + std::to_string(forestScorePercent(*learnedScore_)) + " % of your areas";
}

void ForestDetectionPage::runTool(AutogenTile& tile) {
    ForestDetectionSettings& stored = document_.editableSession().settings.autoVeg;
    // The detector gets the colour limits through the settings, so they must be stored before the
    // call. Number, width and threshold come straight from the page.
    storeHsvLimits(stored, workingLimits_);
    const int gridMode = mode == AreaMode::FixedWidth ? 0 : 1;
    detectForests(detector_, bitmap_, gridMode, number, width, static_cast<float>(thresholdPercent * 0.01),
                  stored, tile.vegAreas);
}

void ForestDetectionPage::setThresholdPercent(int percent) {
    thresholdPercent = percent;
    runPreview();
}

void ForestDetectionPage::thresholdReleased(int position) {
    // The slider runs backwards: position 30 means a threshold of 70 percent.
    thresholdPercent = 100 - position;
    runPreview();
}

// Only the fine tuning page is answered: its limits become the working ones and the preview runs
// again. False means the sender was another page.
bool ForestDetectionPage::answerPartner(const PreferencePage& sender) {
    const auto* fineTuning = dynamic_cast<const FineTuningPage*>(&sender);
    if (fineTuning == nullptr) {
        return false;
    }
    workingLimits_ = fineTuning->limits;
    runPreview();
    return true;
}

void ForestDetectionPage::cancel() {
    // Puts back the limits that preview runs overwrote.
    if (hasPreview()) {
        storeHsvLimits(document_.editableSession().settings.autoVeg, openingLimits_);
    }
    PreviewPage::cancel();
}

// The colour limits are not among these values; runTool stores them. The percentage goes back to a
// fraction, 45 to 0.45.
void ForestDetectionPage::apply() {
    ForestDetectionSettings& s = document_.editableSession().settings.autoVeg;
    s.type = mode;
    s.number = number;
    s.width = width;
    s.threshold = static_cast<float>(thresholdPercent * 0.01);
    s.popUp = popUp;
}

} // namespace sylva
