// The editor view as the sheets' pages see it: previews redraw it, the general page flips its
// bitmaps, and a preview asked for again waits for the event loop's next turn, so a slider that
// moves faster than the tool runs only ever shows its latest position.
#pragma once

#include "core/preferences/sheetview.h"

#include <QObject>

namespace sylva {

class TileView;

class ViewSheetAdapter final : public QObject, public SheetView {
    Q_OBJECT
  public:
    ViewSheetAdapter(TileView& view, QObject* parent) : QObject(parent), view_(view) {}

    void redraw() override;
    void flipBitmaps() override;
    // The task dies with the adapter: a sheet that closes drops what it had pending.
    void later(std::function<void()> task) override;

  private:
    TileView& view_;
};

} // namespace sylva
