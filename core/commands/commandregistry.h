// The one list of commands of the editor or of the batch, filled by the subsystems that carry
// them out. Menus, the toolbar, the keyboard shortcut list, the batch parser and its help all
// read it.
#pragma once

#include "core/commands/commandspec.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

class CommandRegistry {
  public:
    // A second command with the same id, the same batch word or the same key is a programming
    // error and throws std::logic_error naming it.
    void add(const CommandSpec& spec);
    void add(std::span<const CommandSpec> specs);

    // Null when no command has the id.
    const CommandSpec* find(std::string_view id) const;
    // Throws std::out_of_range naming the id when no command has it.
    const CommandSpec& at(std::string_view id) const;
    // The batch command of a word, whatever its case; null when no command has it.
    const CommandSpec* findWord(std::string_view word) const;

    // In the order they were registered.
    std::span<const CommandSpec> all() const { return specs_; }

  private:
    std::vector<CommandSpec> specs_;
};

// The menu text with its key after "\t", as menus show it.
std::string menuText(const CommandSpec& spec);
// The short text with the key in brackets: "Pan (N)"; the key of the command named by `keyOf`
// when the command has none of its own.
std::string toolTip(const CommandSpec& spec, const CommandRegistry& registry);

} // namespace sylva
