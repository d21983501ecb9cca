// A path as a menu shows it in little room: whole when it fits, else its root, "..." and as many
// of the last folders as fit before the file name, else the file name alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sylva {

std::string abbreviatedPath(std::string_view path, std::size_t maxLength);

} // namespace sylva
