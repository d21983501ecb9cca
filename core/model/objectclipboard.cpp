/*
 * Keeps copies of the selected objects, one list per kind, matched by position with the lists
 * passed in.
 */
#include "core/model/objectclipboard.h"

#include <algorithm>

namespace sylva {

void ObjectClipboard::copySelected(const KindLists& lists, bool cut) {
    for (std::size_t kind = 0; kind < lists_.size(); ++kind) {
        ObjectList& source = lists[kind];
        ObjectList& copied = lists_[kind];
        // Clearing comes first, so copying with nothing selected empties the clipboard.
        copied.clear();
        std::copy_if(source.begin(), source.end(), std::back_inserter(copied),
                     [](const AutogenObject& object) { return object.selected != 0; });
        // Must follow the copy, or the cut objects would be lost.
        if (cut)
            std::erase_if(source, [](const AutogenObject& object) { return object.selected != 0; });
    }
}

void ObjectClipboard::pasteInto(const KindLists& lists) const {
    for (std::size_t kind = 0; kind < lists_.size(); ++kind) {
        ObjectList& target = lists[kind];
        // Pasted copies keep their nonzero selected value, and the clipboard stays filled for
        // another paste.
        target.insert(target.end(), lists_[kind].begin(), lists_[kind].end());
    }
}

bool ObjectClipboard::hasContent() const {
    return std::any_of(lists_.begin(), lists_.end(), [](const ObjectList& list) { return !list.empty(); });
}

} // namespace sylva
