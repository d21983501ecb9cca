// The object clipboard: copies of selected objects, one list per kind. It outlives the tile
// loaded into the model, so objects copied from one tile can be pasted into another.
#pragma once

#include "core/model/objectlist.h"

#include <array>

namespace sylva {

class ObjectClipboard {
  public:
    // Replaces the clipboard by copies of the selected objects of each list, in list order;
    // with `cut` they also leave their lists.
    void copySelected(const KindLists& lists, bool cut);
    // Appends copies of every clipboard object to the list of its kind, selection flags as
    // they were copied. The clipboard keeps its content.
    void pasteInto(const KindLists& lists) const;
    bool hasContent() const;

  private:
    std::array<ObjectList, 5> lists_; // in kind order
};

} // namespace sylva
