// Why a plain file will not open for reading, in the system's words.
#pragma once

#include <filesystem>
#include <string>

namespace sylva {

// The system's reason when `path` does not open for reading; empty when it opens.
std::string openForReadingFailure(const std::filesystem::path& path);

// Why a file that failed to read could not be read: missing, not a plain file, refused by the
// system (in its words), or failing after it opened. Never empty.
std::string unreadableFileReason(const std::filesystem::path& path);

} // namespace sylva
