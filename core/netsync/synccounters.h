// The four counts of a check (tiles new or updated on the server, new or updated on the drive)
// with their selection flags. A worker writes them while the user interface polls them, so
// every field is atomic.
#pragma once

#include <array>
#include <atomic>

namespace sylva {

// Conflicts are counted too, but never chosen: a transfer always keeps the server's copy of
// each beside the local tile.
enum class SyncCounter { NewOnServer, UpdatedOnServer, NewOnDrive, UpdatedOnDrive, Conflict };

// The counters a user chooses from.
inline constexpr std::array<SyncCounter, 4> kAllSyncCounters{
    SyncCounter::NewOnServer, SyncCounter::UpdatedOnServer, SyncCounter::NewOnDrive,
    SyncCounter::UpdatedOnDrive};

class SyncCounters {
  public:
    void clear();
    // A flag is switched on when its count first becomes non-zero; the user may clear it later.
    void increment(SyncCounter counter);
    void decrement(SyncCounter counter);
    int count(SyncCounter counter) const { return counts_[index(counter)].load(); }
    bool selected(SyncCounter counter) const { return selected_[index(counter)].load(); }
    void setSelected(SyncCounter counter, bool on) { selected_[index(counter)].store(on); }
    // The sum of the counts whose flag is on, and the conflicts.
    int selectedTotal() const;

  private:
    static std::size_t index(SyncCounter counter) { return static_cast<std::size_t>(counter); }

    std::array<std::atomic<int>, 5> counts_{};
    std::array<std::atomic<bool>, 5> selected_{};
};

} // namespace sylva
