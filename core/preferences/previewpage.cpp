// Starting, running, keeping and undoing a page's preview.
#include "core/preferences/previewpage.h"

namespace sylva {

void PreviewPage::startPreview(std::initializer_list<ObjectKind> kinds) {
    if (view_ != nullptr) {
        // Building the session copies the lists as they stand, so this has to run before the tool
        // first changes them. A second call would take already previewed lists as the ones
        // cancel() puts back.
        preview_ = std::make_unique<PreviewSession>(document_, *view_, kinds);
    }
}

void PreviewPage::requestPreview(PreviewSession::Tool tool) {
    if (preview_ != nullptr) {
        preview_->request(std::move(tool));
    }
}

void PreviewPage::finishPreview() {
    if (preview_ != nullptr) {
        preview_->flush();
    }
}

void PreviewPage::cancel() {
    if (preview_ != nullptr) {
        preview_->restore();
    }
}

} // namespace sylva
