// The general page's rules.
#include "core/preferences/generalpage.h"

#include <algorithm>

namespace sylva {

// Copies the flip flag and the recent file count between the settings and the page; the flip box
// also turns the view at once, so cancel has to turn it back.
void GeneralPage::open() {
    flipImage = document_.session().settings.flipBitmap;
    recentFiles = document_.session().settings.recentFiles;
}

void GeneralPage::apply() {
    document_.editableSession().settings.flipBitmap = flipImage;
    // Clamped here too, since recentFiles is a public field that can change without stepUp or
    // stepDown.
    document_.editableSession().settings.recentFiles = limitRecentFiles(recentFiles);
}

void GeneralPage::cancel() {
    if (view_ != nullptr && flipImage != document_.session().settings.flipBitmap) {
        view_->flipBitmaps();
    }
}

void GeneralPage::flipClicked(bool on) {
    flipImage = on;
    if (view_ != nullptr) {
        view_->flipBitmaps();
    }
}

void GeneralPage::stepUp() {
    recentFiles = limitRecentFiles(recentFiles + 1);
}

void GeneralPage::stepDown() {
    recentFiles = limitRecentFiles(recentFiles - 1);
}

int GeneralPage::limitRecentFiles(int count) {
    return std::clamp(count, minRecentFiles, maxRecentFiles);
}

} // namespace sylva
