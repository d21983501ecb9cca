// The sheet's sibling query and its two buttons.
#include "core/preferences/preferencesheet.h"

namespace sylva {

PreferencePage& PreferenceSheet::add(std::unique_ptr<PreferencePage> page) {
    page->setSheet(this);
    pages_.push_back(std::move(page));
    return *pages_.back();
}

void PreferenceSheet::querySiblings(SiblingQuery code, const PreferencePage* sender) {
    for (const auto& page : pages_) {
        if (!page->isShown()) {
            continue;
        }
        if (code == SiblingQuery::Apply) {
            page->apply();
        } else if (sender != nullptr && page.get() != sender) {
            page->answerPartner(*sender);
        }
    }
}

void PreferenceSheet::accept() {
    for (const auto& page : pages_) {
        if (page->isShown()) {
            page->finishPreview();
        }
    }
    querySiblings(SiblingQuery::Apply, nullptr);
    document_.saveSettings();
    if (document_.hasFile()) {
        document_.markChanged();
    }
}

void PreferenceSheet::reject() {
    // Pages restore in reverse order, so the first page's saved state is the one that stays.
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
        if ((*page)->isShown()) {
            (*page)->cancel();
        }
    }
}

} // namespace sylva
