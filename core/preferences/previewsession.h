// The live preview of a tool page, which the document does not record (the sheet's OK does): the
// lists the tool changes are saved when the page opens, and every run starts again from them, so previews
// never add up and Cancel puts back exactly what was there (the same objects in the same order with the same
// selection). Runs asked for while one is pending collapse into one, which sees the latest values: a slow
// tool on a large tile never works through a queue of intermediate values.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/sheetview.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace sylva {

class PreviewSession {
  public:
    using Tool = std::function<void(AutogenTile&)>;

    // Saves the lists of the given kinds.
    PreviewSession(TileDocument& document, SheetView& view, std::initializer_list<ObjectKind> kinds);

    // Asks for one run of the tool: the saved lists go back, the tool runs on them and the view
    // is redrawn. While a run is pending, further requests only replace the tool to run.
    void request(Tool tool);
    // OK: a run still pending happens now, so the tile keeps the latest values' result.
    void flush();
    // Cancel: the saved lists go back and the view is redrawn; a pending run is dropped.
    void restore();

    // Runs done so far; a request that was replaced before it ran is not counted.
    int runCount() const { return runs_; }

  private:
    void runPending();
    void putSavedListsBack(AutogenTile& tile) const;

    TileDocument& document_;
    SheetView& view_;
    std::vector<std::pair<ObjectKind, ObjectList>> saved_;
    Tool tool_;
    bool pending_ = false;
    bool running_ = false;
    int runs_ = 0;
};

} // namespace sylva
