#include "core/model/undohistory.h"

#include <utility>

namespace sylva {

void UndoHistory::push(Snapshot before) {
    undoStack_.push_back(std::move(before));
    redoStack_.clear();
}

bool UndoHistory::undo(Snapshot& current) {
    return step(undoStack_, redoStack_, current);
}

bool UndoHistory::redo(Snapshot& current) {
    return step(redoStack_, undoStack_, current);
}

void UndoHistory::clear() {
    undoStack_.clear();
    redoStack_.clear();
}

bool UndoHistory::step(std::vector<Snapshot>& from, std::vector<Snapshot>& to, Snapshot& current) {
    if (from.empty())
        return false;
    to.push_back(std::move(current));
    current = std::move(from.back());
    from.pop_back();
    return true;
}

} // namespace sylva
