// The Windows registry as Wine keeps it in the text file system.reg of a prefix, read only: the
// Flight Simulator folder lies there when the simulator runs under Wine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// The string value `valueName` of the key `keyPath` (backslash-separated, relative to the file's
// root) in the text of a registry file. Key and value names are compared without letter case;
// Wine's escapes are undone. Nothing when the key or a string value of that name is absent.
std::optional<std::string> findRegistryString(std::string_view registryText, std::string_view keyPath,
                                              std::string_view valueName);

// $WINEPREFIX, or ~/.wine; empty when neither is known.
std::filesystem::path winePrefix();

// A Windows path "X:\..." as the Linux path of the prefix's drive: prefix/dosdevices/x:/... with
// "/" separators. Empty for any other form, which the prefix cannot resolve.
std::string windowsPathInPrefix(std::string_view windowsPath, const std::filesystem::path& prefix);

// The Flight Simulator 2004 folder from the "Exe Path" value in the prefix's system.reg, under
// the 32-bit key or the key a 64-bit prefix keeps for 32-bit programs; empty when not found.
std::string simulatorFolderInPrefix(const std::filesystem::path& prefix);

} // namespace sylva
