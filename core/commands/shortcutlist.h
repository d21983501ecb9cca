// The list of commands and their keys that Help > Keyboard Shortcuts shows.
#pragma once

#include "core/commands/commandregistry.h"

#include <string>
#include <vector>

namespace sylva {

struct ShortcutRow {
    std::string command;
    // The keys in the portable notation, the shown one first, separated by ", "; empty for none.
    std::string keys;
};

// Every editor command (one with a menu text) in the order it was registered, each once: not the
// toolbar buttons that only open a menu, nor a second number of a mode (`keyOf`).
std::vector<ShortcutRow> shortcutList(const CommandRegistry& registry);

} // namespace sylva
