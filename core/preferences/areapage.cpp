// The shared rules of the vegetation generator pages.
#include "core/preferences/areapage.h"

namespace sylva {

void AreaPage::open() {
    load();
    if (view_ != nullptr) {
        preview_ = std::make_unique<PreviewSession>(document_, *view_,
                                                    std::initializer_list<ObjectKind>{ObjectKind::VegArea});
    }
    runPreview();
}

void AreaPage::cancel() {
    if (preview_ != nullptr) {
        preview_->restore();
    }
}

void AreaPage::runPreview() {
    if (preview_ != nullptr) {
        preview_->request([this](AutogenTile& tile) { runTool(tile); });
    }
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

void loadAreaValues(AreaPage& page, AreaMode mode, int number, float width, bool popUp) {
    page.mode = mode;
    page.number = number;
    page.width = width;
    page.popUp = popUp;
}

} // namespace sylva
