// The one table of the editor's commands: the menu text, the key, the short text of toolbar
// labels and tooltips, the icon and whether the command shows a check. Menus, the toolbar and
// the view's pop-up menu all take their entries from here.
#pragma once

#include "core/commands/command.h"

#include <span>
#include <string>
#include <string_view>

namespace sylva {

struct CommandRow {
    Command command;
    // The menu text, "&" before its mnemonic.
    std::string_view text;
    // The key in the portable notation "Ctrl+Shift+S", or empty.
    std::string_view key;
    // A second key that runs the command without being shown in the menu, or empty.
    std::string_view alternateKey;
    std::string_view shortText;
    // The icon's file name under res/icons without ".svg", or empty.
    std::string_view icon;
    bool checkable;
};

std::span<const CommandRow> commandTable();
const CommandRow& commandRow(Command command);

// The menu text with its key after "\t", as menus show it.
std::string menuText(const CommandRow& row);
// The short text with the key in brackets: "Pan (N)".
std::string toolTip(const CommandRow& row);

} // namespace sylva
