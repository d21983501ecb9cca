// The tools that show their sheet before they run: each opens it instead of running at once
// while its PopUp setting is on. The window opens the sheets; the view's commands only ask.
#pragma once

#include "core/model/autogenobject.h"
#include "core/model/tilepoint.h"
#include "core/settings/settings.h"

#include <optional>
#include <span>

namespace sylva {

enum class ToolSheet {
    ForestDetection,
    VegOptimisation,
    PolygonTrees,
    HouseLine,
    RowHouseLine,
    LibObjectLine,
    XmlObjectLine
};

// The sheet of a line's kind; none for vegetation areas.
std::optional<ToolSheet> lineSheetFor(ObjectKind kind);
// The tool's PopUp setting.
bool opensSheetFirst(const Settings& settings, ToolSheet sheet);

class ToolSheetOpener {
  public:
    virtual ~ToolSheetOpener() = default;
    // Called after the tool's undo step is recorded. `points` is the drawn line or the closed
    // polygon of the tools that consume one, empty for the others.
    virtual void openToolSheet(ToolSheet sheet, std::span<const TilePoint> points) = 0;
};

} // namespace sylva
