// The vegetation page's rules.
#include "core/preferences/vegetationpage.h"

#include "core/platform/crtrandom.h"

#include <cstdio>
#include <cstdlib>

namespace sylva {

namespace {

// The whole part of an edit's text, read as far as it is a number.
int wholePart(const std::string& text) {
    const double value = std::atof(text.c_str());
    // Converting a double beyond int's range is undefined, so such values count as 0. The test is
    // negated so that NaN, which fails both comparisons, is caught too. Otherwise "12.7" gives 12,
    // and text without a number gives 0.
    if (!(value > -1e9 && value < 1e9)) {
        return 0;
    }
    return static_cast<int>(value);
}

int percentDraw() {
    // Multiplies before dividing, since in whole numbers the quotient alone would be 0 for every
    // draw below the maximum.
    return sharedRandom().next() * 100 / CrtRandom::maxValue;
}

} // namespace

void HeightPair::takePositions() {
    // Only the slider is held to 0 to 50; a height of 60 stays in the text while its slider stands
    // at 50.
    minPosition = VegetationPage::heightRange.positionFor(wholePart(minText));
    maxPosition = VegetationPage::heightRange.positionFor(wholePart(maxText));
}

void HeightPair::minEdited(const std::string& text) {
    minText = text;
    takePositions();
    // The edit just changed wins: a minimum of 12.5 entered against a maximum of 10 raises the
    // maximum to 12.5. Positions are then taken again, as the first pass used the old text.
    if (wholePart(maxText) < wholePart(minText)) {
        maxText = minText;
        takePositions();
    }
}

void HeightPair::maxEdited(const std::string& text) {
    maxText = text;
    takePositions();
    if (wholePart(maxText) < wholePart(minText)) {
        minText = maxText;
        takePositions();
    }
}

void HeightPair::minReleased(int position) {
    minEdited(fourDecimals(position));
}

void HeightPair::maxReleased(int position) {
    maxEdited(fourDecimals(position));
}

void VegetationPage::open() {
    const AutogenParameters& p = document_.tile().params;
    type1 = p.vegetationType1;
    type2 = p.vegetationType2;
    class1.minText = fourDecimals(p.type1MinHeight);
    class1.maxText = fourDecimals(p.type1MaxHeight);
    class2.minText = fourDecimals(p.type2MinHeight);
    class2.maxText = fourDecimals(p.type2MaxHeight);
    // Both texts of a pair must be filled before this, as they are compared. A stored maximum
    // below its minimum is raised to it here.
    class1.minEdited(class1.minText);
    class2.minEdited(class2.minText);
    overallPosition = densityRange.positionFor(p.overallDensity);
    // The slider runs opposite to the stored share: a class 1 share of 20 stands at 80, and
    // apply() turns it back.
    relativePosition = densityRange.positionFor(100 - p.relativeDensity);
    setType2(type2);
    // Runs after setType2() and overwrites class2HeightsEnabled, so after opening that flag
    // follows type 1 alone.
    setType1(type1);
    mixing = mixingPreview();
}

void VegetationPage::overallReleased(int position) {
    overallPosition = position;
    mixing = mixingPreview();
}

void VegetationPage::relativeReleased(int position) {
    relativePosition = position;
    mixing = mixingPreview();
}

void VegetationPage::setType1(int type) {
    type1 = type;
    const bool on = type != 0;
    class1HeightsEnabled = on;
    class2HeightsEnabled = on;
    densitiesEnabled = on;
    type2Enabled = on;
}

void VegetationPage::setType2(int type) {
    type2 = type;
    class2HeightsEnabled = type != 0;
}

std::string VegetationPage::overallLabel() const {
    return std::to_string(overallPosition) + "%";
}

std::string VegetationPage::relativeLabel() const {
    return std::to_string(100 - relativePosition) + "/" + std::to_string(relativePosition);
}

std::string VegetationPage::mixingPreview(const SeedSource& clock) const {
    sharedRandom().seed(clock());
    std::string text;
    for (int line = 0; line < 5; ++line) {
        for (int column = 0; column < 8; ++column) {
            // A blank takes one draw and a tree two, so a changed overall density also shifts the
            // draws of the places after it.
            if (overallPosition < percentDraw()) {
                text += ' ';
            } else {
                // With the slider at 80 the class 1 share is 20: draws up to 20 give "1" and draws
                // from 21 give "2".
                text += 100 - relativePosition < percentDraw() ? '2' : '1';
            }
        }
        text += '\n';
    }
    return text;
}

void VegetationPage::apply() {
    // Starts from the tile's current parameters so that those this page does not edit, such as the
    // house densities, survive.
    AutogenParameters p = document_.tile().params;
    // Reads the text rather than the slider position, which would lose the fraction: 12.5 is kept
    // as 12.5.
    p.type1MinHeight = static_cast<float>(std::atof(class1.minText.c_str()));
    p.type1MaxHeight = static_cast<float>(std::atof(class1.maxText.c_str()));
    p.type2MinHeight = static_cast<float>(std::atof(class2.minText.c_str()));
    p.type2MaxHeight = static_cast<float>(std::atof(class2.maxText.c_str()));
    p.overallDensity = overallPosition;
    p.relativeDensity = 100 - relativePosition;
    p.vegetationType1 = type1;
    p.vegetationType2 = type2;
    document_.setParameters(p);
}

} // namespace sylva
