// Why a plain file will not open for reading, in the system's words.
#pragma once

#include <filesystem>
#include <string>

namespace sylva {

// The system's reason when `path` does not open for reading; empty when it opens.
std::string openForReadingFailure(const std::filesystem::path& path);

} // namespace sylva
