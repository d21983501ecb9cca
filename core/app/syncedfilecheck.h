// Whether the bytes a sync downloaded are the whole file their name claims: a tile's .agn file
// must read through the .agn reader without a problem, its XML objects file through the XML
// reader. The sync engine replaces a local file only with bytes that pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// Why the bytes are not a complete file of the kind `fileName` names; nothing when they are, or
// when the name is of no kind checked here.
std::optional<std::string> syncedFileProblem(std::string_view fileName, std::string_view bytes);

} // namespace sylva
