// What each tile's local and server times were when this folder last synced it, kept in a small
// file in the sync folder. With it a check tells a tile changed on one side (which syncs) from one
// changed on both sides since (a conflict, where neither copy may silently win), even when both
// changes fell into the same second.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

struct SyncJournalEntry {
    std::string localTimestamp;
    std::string serverTimestamp;
    // The fingerprint of the server's .agn at that time, as this folder sent or fetched it; empty
    // when not known (a journal written before fingerprints were kept, or a tile found in step).
    std::string serverFingerprint{};
};

class SyncJournal {
  public:
    // The file's name in the sync folder.
    static constexpr const char* kFileName = ".sylva-sync-journal";

    // The journal of a folder; empty when the folder has none yet (a first sync). Lines that are
    // not a tile name, two timestamps and (from the second format on) a fingerprint or nothing
    // are left out. A journal of the first format, without fingerprints, reads as it always did.
    static SyncJournal load(const std::filesystem::path& folder);
    static SyncJournal parse(std::string_view text);
    // Replaces the folder's journal as a whole; the system's reason when it could not.
    std::optional<std::string> save(const std::filesystem::path& folder) const;
    std::string text() const;

    const SyncJournalEntry* find(const std::string& tileName) const;
    void record(const std::string& tileName, SyncJournalEntry entry);
    bool empty() const { return entries_.empty(); }

  private:
    std::map<std::string, SyncJournalEntry, std::less<>> entries_;
};

} // namespace sylva
