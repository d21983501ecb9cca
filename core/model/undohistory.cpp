/*
 * Shifts whole snapshots between two stacks, each paired with the number of its step; undo and
 * redo are one move with the stacks swapped.
 */
#include "core/model/undohistory.h"

#include <utility>

namespace sylva {

void UndoHistory::push(Snapshot before) {
    undoStack_.push_back({std::move(before), current_});
    // Numbers are not reused: push, undo, push goes through steps 1, 0, 2.
    current_ = next_++;
    redoStack_.clear();
}

bool UndoHistory::undo(Snapshot& current) {
    return move(undoStack_, redoStack_, current, current_);
}

bool UndoHistory::redo(Snapshot& current) {
    return move(redoStack_, undoStack_, current, current_);
}

void UndoHistory::clear() {
    undoStack_.clear();
    redoStack_.clear();
}

bool UndoHistory::move(std::vector<Entry>& from, std::vector<Entry>& to, Snapshot& current,
                       std::uint64_t& step) {
    if (from.empty())
        return false;
    to.push_back({std::move(current), step});
    current = std::move(from.back().snapshot);
    step = from.back().step;
    from.pop_back();
    return true;
}

} // namespace sylva
