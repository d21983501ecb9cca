// The "Sylva" page: the flipped bitmap work-around and the size of the recent file list.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"
#include "core/preferences/sheetview.h"
#include "core/preferences/sliderlink.h"

namespace sylva {

class GeneralPage final : public PreferencePage {
  public:
    static constexpr int minRecentFiles = 1;
    static constexpr int maxRecentFiles = 40;
    static constexpr NumberRange recentFilesRange{minRecentFiles, maxRecentFiles};

    // The view only while a tile bitmap is shown: the flip box then turns the bitmaps at once.
    GeneralPage(TileDocument& document, SheetView* view) : document_(document), view_(view) {}

    std::string title() const override { return "Sylva"; }
    void open() override;
    void apply() override;
    // The bitmaps turn back when the box was clicked an odd number of times: the picture on
    // screen must not stay upside down under a setting that says otherwise.
    void cancel() override;

    // The check box was clicked; the view's bitmaps turn at once and stay turned on Cancel.
    void flipClicked(bool on);
    // The up arrow raises the count, the down arrow lowers it, within 1 to 40.
    void stepUp();
    void stepDown();
    static int limitRecentFiles(int count);

    bool flipImage = false;
    int recentFiles = 10;

  private:
    TileDocument& document_;
    SheetView* view_;
};

} // namespace sylva
