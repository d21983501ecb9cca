// A file name typed into a save dialog without an extension gets the one of the file's kind, as
// the platform's own dialogs do; a name that has one keeps it.
#pragma once

#include <filesystem>
#include <string_view>

namespace sylva {

// `extension` with its dot, such as ".geojson".
std::filesystem::path withDefaultExtension(const std::filesystem::path& chosen, std::string_view extension);

} // namespace sylva
