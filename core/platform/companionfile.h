// Companion files of a tile: "<tile>su.bmp" lies beside "<tile>an.agn" and "<tile>xm.xml".
#pragma once

#include <filesystem>
#include <string_view>

namespace sylva {

// The file name of `source` in lower case with every `fromSuffix` replaced by `toSuffix`,
// in the same folder (folders keep their letter case). When the name holds no `fromSuffix`,
// the name's extension is replaced by `toSuffix` instead, so the companion is never the
// source file itself.
std::filesystem::path companionFile(const std::filesystem::path& source, std::string_view fromSuffix,
                                    std::string_view toSuffix);

} // namespace sylva
