// The view behind the sheets.
#include "gui/settings/viewsheetadapter.h"

#include "gui/view/tileview.h"

#include <QTimer>

namespace sylva {

void ViewSheetAdapter::redraw() {
    view_.redraw();
    // A preview must show at once, not after the dialog's next event.
    view_.viewport()->repaint();
}

void ViewSheetAdapter::flipBitmaps() {
    view_.flipBitmaps();
}

void ViewSheetAdapter::later(std::function<void()> task) {
    QTimer::singleShot(0, this, std::move(task));
}

} // namespace sylva
