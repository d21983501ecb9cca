// What the folder chooser does when the user presses Select: an empty text means the folder
// the chooser shows; a path with two separators in a row is refused; a folder that does not
// exist may be created with its parents, or taken as it is.
#pragma once

#include "core/platform/messages.h"

#include <optional>
#include <string>

namespace sylva {

// The chosen folder with one trailing separator, or nothing when the chooser stays open (the
// reason has been shown).
std::optional<std::string> acceptChosenFolder(std::string text, const std::string& currentFolder,
                                              Messages& messages);

} // namespace sylva
