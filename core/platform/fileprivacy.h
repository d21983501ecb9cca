// Whether a file that holds a secret may be read or written by other users.
#pragma once

#include <filesystem>

namespace sylva {

// POSIX: its group or other permission bits. Windows has no such bits: a file's security is an
// access list inherited from its folder (the user's profile), so no mode says others may read it.
bool othersMayAccess(const std::filesystem::path& path);

} // namespace sylva
