// Files that travel with a tile's .agn file.
#pragma once

#include <filesystem>

namespace sylva {

// "<tile>xm.xml" beside "<tile>an.agn"; never the .agn file itself, whatever it is called.
std::filesystem::path xmlObjectsFileFor(const std::filesystem::path& agnPath);

} // namespace sylva
