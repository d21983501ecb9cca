// Tile files are named without regard to letter case on the simulator's home system
// ("00332111232Su.bmp" and "00332111232su.bmp" are one file there); on case-sensitive file
// systems a derived name must still find the file that lies beside it.
#pragma once

#include <filesystem>

namespace sylva {

// `path` itself when it exists; else a file in the same folder whose name differs from the
// name of `path` only in ASCII letter case (the first by name when several do); else `path`.
// The folders are taken as written.
std::filesystem::path existingPathIgnoringCase(const std::filesystem::path& path);

} // namespace sylva
