// Saving without losing data: a file is written to a temporary file in the same folder and
// renamed over the old one only when complete, so a failed write leaves the old file intact.
#pragma once

#include "core/platform/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sylva {

enum class WriteProblem { None, CannotWrite };
// On failure, `reason` holds what the system said.
using WriteStatus = Status<WriteProblem>;

// Replaces (or creates) `path` with exactly `bytes`, keeping what a plain write would keep: a
// symbolic link stays and its target is replaced, an existing file keeps its mode (and its owner
// where the process may give it), and a file the process may not write is refused with the
// system's reason. A new file gets the default mode of the process's umask. Once renamed, the
// folder is synced too, so a power loss cannot bring back the old file under the name. Temporary
// files an earlier write left beside `path` when its process was killed are removed.
WriteStatus writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same for a file only its owner may read (mode 0600), whatever the file had before; the
// bytes are never readable by others, not even for a moment.
WriteStatus writePrivateFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole plain file; false when it is missing, not a plain file (a folder, a pipe, a
// device), or cannot be opened or read.
[[nodiscard]] bool readWholeFile(const std::filesystem::path& path, std::string& bytes);

} // namespace sylva
