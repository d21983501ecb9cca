// The optimisation and polygon tree pages' values and previews.
#include "core/preferences/areafillpages.h"

#include "core/generators/polygontreeplacer.h"
#include "core/generators/vegoptimisation.h"

namespace sylva {

void AreaFillPage::load() {
    loadAreaValues(*this, stored_.type, stored_.number, stored_.width, stored_.popUp);
    randomPos = stored_.randomPos;
    randomSize = stored_.randomSize;
}

// stored_ refers to the session's own settings, so edits reach them only here; until then they
// live in the page's fields.
void AreaFillPage::apply() {
    stored_.type = mode;
    stored_.number = number;
    stored_.width = width;
    stored_.popUp = popUp;
    stored_.randomPos = randomPos;
    stored_.randomSize = randomSize;
}

void AreaFillPage::setRandomPos(float value) {
    randomPos = value;
    runPreview();
}

// The slider gives whole steps: position 37 replaces a finer typed value such as 36.5 with 37.0.
void AreaFillPage::randomPosReleased(int position) {
    randomPos = static_cast<float>(position);
    runPreview();
}

void AreaFillPage::setRandomSize(float value) {
    randomSize = value;
    runPreview();
}

void AreaFillPage::randomSizeReleased(int position) {
    randomSize = static_cast<float>(position);
    runPreview();
}

// Takes the page's fields rather than stored_, so the preview shows edits that are not applied
// yet.
void OptimiseVegPage::runTool(AutogenTile& tile) {
    optimiseVegAreas(tile.vegAreas, VegOptimiseValues{mode, number, width, randomPos, randomSize});
}

void PolygonTreePage::runTool(AutogenTile& tile) {
    placePolygonTrees(tile.vegAreas, polygon_, PolygonTreeValues{mode, number, width, randomPos, randomSize});
}

} // namespace sylva
