// A page whose tool previews live in the editor view. Given the view, it saves the lists its tool
// changes when it opens and asks for a run on them after every change; OK keeps the latest run
// and Cancel puts the saved lists back. Without the view it only edits settings.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"
#include "core/preferences/previewsession.h"

#include <initializer_list>
#include <memory>

namespace sylva {

class PreviewPage : public PreferencePage {
  public:
    void finishPreview() override;
    void cancel() override;

    bool hasPreview() const { return preview_ != nullptr; }
    PreviewSession* preview() { return preview_.get(); }

  protected:
    PreviewPage(TileDocument& document, SheetView* view) : document_(document), view_(view) {}

    // On opening: saves the lists of the kinds the tool changes; nothing without the view.
    void startPreview(std::initializer_list<ObjectKind> kinds);
    // Asks for a run of the tool; nothing without the view.
    void requestPreview(PreviewSession::Tool tool);

    TileDocument& document_;

  private:
    SheetView* view_;
    std::unique_ptr<PreviewSession> preview_;
};

} // namespace sylva
