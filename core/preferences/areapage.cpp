// The shared rules of the vegetation generator pages.
#include "core/preferences/areapage.h"

namespace sylva {

// load() comes first because the first preview run already uses the values it reads.
void AreaPage::open() {
    load();
    startPreview({ObjectKind::VegArea});
    runPreview();
}

// The lambda captures the page, not its values, so a run uses the fields as they are when it
// executes.
void AreaPage::runPreview() {
    requestPreview([this](AutogenTile& tile) { runTool(tile); });
}

void AreaPage::setMode(AreaMode value) {
    mode = value;
    runPreview();
}

void AreaPage::setWidth(float value) {
    width = value;
    runPreview();
}

void AreaPage::widthReleased(int position) {
    width = static_cast<float>(position);
    runPreview();
}

void AreaPage::setNumber(int value) {
    number = value;
    runPreview();
}

void AreaPage::numberReleased(int position) {
    number = position;
    runPreview();
}

// Sets the fields directly, since the setters would each ask for a preview run.
void loadAreaValues(AreaPage& page, AreaMode mode, int number, float width, bool popUp) {
    page.mode = mode;
    page.number = number;
    page.width = width;
    page.popUp = popUp;
}

} // namespace sylva
