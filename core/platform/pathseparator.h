// The separator of the platform's paths, for the places that join folder names as text.
#pragma once

#include <filesystem>

namespace sylva {

inline constexpr char pathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

} // namespace sylva
