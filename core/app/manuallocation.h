// Where the manual lies beside the program: installed under share/doc/sylva, or the README of
// the checkout the program was built in.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace sylva {

inline constexpr std::string_view manualNotFound =
    "The Sylva manual was not found: it is installed as %s, or is the README.md of the source folder";

inline constexpr std::string_view manualNotOpened = "Could not open the Sylva manual\n%s";

// The installed manual of a program in `programFolder`, where it would be installed.
std::filesystem::path installedManual(const std::filesystem::path& programFolder);

// The installed manual, else the README.md of the program's folder or of one of the two above
// it (a build folder of the checkout); nothing when there is none.
std::optional<std::filesystem::path> manualPath(const std::filesystem::path& programFolder);

} // namespace sylva
