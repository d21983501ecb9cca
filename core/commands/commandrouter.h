// Routes every command to whoever carries it out: one place answers whether a command is
// enabled, whether it shows a check, and runs it. The view binds its draw modes and edits, the
// window its file, toolbar and navigation commands.
#pragma once

#include "core/commands/command.h"

#include <functional>
#include <map>

namespace sylva {

struct CommandBinding {
    // Empty for a button that only opens a menu.
    std::function<void()> run;
    // Empty: always enabled.
    std::function<bool()> enabled;
    // Empty: never checked.
    std::function<bool()> checked;
};

class CommandRouter {
  public:
    // A second binding of the same command replaces the first.
    void bind(Command command, CommandBinding binding);
    bool isBound(Command command) const;

    // An unbound command is disabled and unchecked.
    bool isEnabled(Command command) const;
    bool isChecked(Command command) const;
    // Runs the command when it is enabled; returns whether it ran.
    bool run(Command command);

  private:
    const CommandBinding* find(Command command) const;

    std::map<Command, CommandBinding> bindings_;
};

} // namespace sylva
