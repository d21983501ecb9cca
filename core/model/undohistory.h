// Undo and redo of a tile's objects as whole copies of its five lists. Memory grows with the
// number of edits times the number of objects: there is no depth limit.
#pragma once

#include "core/model/objectlist.h"

#include <cstdint>
#include <vector>

namespace sylva {

// Complete copies of the five lists, every field included (the selection too).
struct Snapshot {
    ObjectList houses;
    ObjectList rowHouses;
    ObjectList libObjects;
    ObjectList vegAreas;
    ObjectList xmlObjects;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class UndoHistory {
  public:
    // Records the state before a change; whatever could be redone is dropped.
    void push(Snapshot before);
    // Exchange `current` for the newest undo snapshot, keeping `current` for redo. False, with
    // `current` untouched, when there is nothing to undo.
    bool undo(Snapshot& current);
    // The same in the other direction.
    bool redo(Snapshot& current);
    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    // Forgets every step but the one the objects are at.
    void clear();
    // Names the step the objects are at: undoing and redoing back to a step gives its name
    // again, and no other step ever has it.
    std::uint64_t step() const { return current_; }

  private:
    struct Entry {
        Snapshot snapshot;
        std::uint64_t step;
    };
    static bool move(std::vector<Entry>& from, std::vector<Entry>& to, Snapshot& current,
                     std::uint64_t& step);

    std::vector<Entry> undoStack_; // newest at the end
    std::vector<Entry> redoStack_;
    std::uint64_t current_ = 0;
    std::uint64_t next_ = 1;
};

} // namespace sylva
