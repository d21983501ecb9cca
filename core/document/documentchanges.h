// What a change to a document touched, and the listeners told of it. Views repaint on object
// changes; command states follow the selection, the history, the clipboard and the modified
// flag.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sylva {

enum class DocumentChange : std::uint8_t {
    Objects = 1,    // objects were added, removed, moved or replaced
    Selection = 2,  // which objects are selected
    History = 4,    // what undo and redo can do
    Modified = 8,   // the modified flag flipped
    Clipboard = 16, // what a paste would add
};

class DocumentChanges {
  public:
    constexpr DocumentChanges() = default;
    constexpr DocumentChanges(DocumentChange change) : bits_(static_cast<std::uint8_t>(change)) {}

    constexpr bool has(DocumentChange change) const {
        return (bits_ & static_cast<std::uint8_t>(change)) != 0;
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr DocumentChanges operator|(DocumentChanges other) const { return fromBits(bits_ | other.bits_); }
    constexpr DocumentChanges& operator|=(DocumentChanges other) { return *this = *this | other; }

    friend constexpr bool operator==(DocumentChanges, DocumentChanges) = default;

  private:
    static constexpr DocumentChanges fromBits(unsigned bits) {
        DocumentChanges changes;
        changes.bits_ = static_cast<std::uint8_t>(bits);
        return changes;
    }

    std::uint8_t bits_ = 0;
};

constexpr DocumentChanges operator|(DocumentChange a, DocumentChange b) {
    return DocumentChanges(a) | DocumentChanges(b);
}

// The listeners of one document, told in the order they were added.
class ChangeListeners {
  public:
    using Listener = std::function<void(DocumentChanges)>;
    using Id = int;

    Id add(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void remove(Id id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    // Tells the listeners now, or when the outermost hold ends.
    void notify(DocumentChanges changes) {
        if (holds_ > 0) {
            pending_ |= changes;
            return;
        }
        tell(changes);
    }
    // Between hold and release, changes gather into one notification.
    void hold() { ++holds_; }
    void release() {
        if (holds_ > 0 && --holds_ == 0)
            tell(std::exchange(pending_, DocumentChanges()));
    }

  private:
    void tell(DocumentChanges changes) const {
        if (changes.empty())
            return;
        // A listener may add or remove listeners while it is told.
        const auto current = listeners_;
        for (const auto& entry : current)
            entry.second(changes);
    }

    std::vector<std::pair<Id, Listener>> listeners_;
    Id nextId_ = 1;
    int holds_ = 0;
    DocumentChanges pending_;
};

} // namespace sylva
