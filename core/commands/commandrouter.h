// Routes every command, by its id, to whoever carries it out: one place answers whether a command is
// enabled, whether it shows a check, and runs it. The view binds its draw modes and edits, the
// window its file, toolbar and navigation commands.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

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
    void bind(std::string_view id, CommandBinding binding);
    bool isBound(std::string_view id) const;

    // An unbound command is disabled and unchecked.
    bool isEnabled(std::string_view id) const;
    bool isChecked(std::string_view id) const;
    // Runs the command when it is enabled; returns whether it ran.
    bool run(std::string_view id);

  private:
    const CommandBinding* find(std::string_view id) const;

    std::map<std::string, CommandBinding, std::less<>> bindings_;
};

} // namespace sylva
