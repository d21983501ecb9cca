// What the editor and the batch know of a command before anyone runs it: its stable id, the
// texts, keys and icon of its menu entry and toolbar button, and for a batch command the word
// that runs it, its parameter and its help line. Each subsystem registers the commands it
// carries out, so a new command is written down where it is implemented.
#pragma once

#include <string_view>

namespace sylva {

struct CommandSpec {
    // Stable across versions: menus, the toolbar and saved layouts name commands by it.
    std::string_view id = {};
    // The menu text, "&" before its mnemonic; empty for a command of the batch alone.
    std::string_view text = {};
    // The key in the portable notation "Ctrl+Shift+S", or empty.
    std::string_view key = {};
    // A second key that runs the command without being shown in the menu, or empty.
    std::string_view alternateKey = {};
    // The id of the command whose key also runs this one (the same mode under another number), so
    // the tooltip can name that key; empty for none.
    std::string_view keyOf = {};
    // The text of toolbar labels and tooltips.
    std::string_view shortText = {};
    // The icon's file name under res/icons without ".svg", or empty.
    std::string_view icon = {};
    bool checkable = false;
    // A toolbar button that only opens a menu of other commands; Help's list of keys leaves it
    // out, since those commands are listed themselves.
    bool opensMenuOnly = false;
    // The number the command has always had, for the places that store or send it; 0 for none.
    int number = 0;

    // The batch word without its "-", as the help writes it ("deleteVegs"); empty: no batch word.
    std::string_view word = {};
    // The parameter as the help writes it ("<file>"); empty: the word takes none.
    std::string_view parameter = {};
    // The help line after the word and its parameter.
    std::string_view help = {};
    // Explained by the usage text that "-help" has always printed, so not listed again after it.
    bool inUsageText = false;

    bool takesParameter() const { return !parameter.empty(); }
};

// First command of the recent tiles; entry j is this + j.
constexpr int firstRecentTileCommand = 32849;
// The disabled entry of an empty recent tiles menu.
constexpr int noRecentFilesCommand = 57616;
// First entry of the Placemarks menu, the newest placemark; entry i is this + i.
constexpr int firstPlacemarkCommand = 32917;

} // namespace sylva
