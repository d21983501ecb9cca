// The command router.
#include "core/commands/commandrouter.h"

namespace sylva {

void CommandRouter::bind(Command command, CommandBinding binding) {
    bindings_.insert_or_assign(command, std::move(binding));
}

bool CommandRouter::isBound(Command command) const {
    return find(command) != nullptr;
}

const CommandBinding* CommandRouter::find(Command command) const {
    const auto found = bindings_.find(command);
    return found == bindings_.end() ? nullptr : &found->second;
}

bool CommandRouter::isEnabled(Command command) const {
    const CommandBinding* binding = find(command);
    return binding != nullptr && (!binding->enabled || binding->enabled());
}

bool CommandRouter::isChecked(Command command) const {
    const CommandBinding* binding = find(command);
    return binding != nullptr && binding->checked && binding->checked();
}

bool CommandRouter::run(Command command) {
    if (!isEnabled(command)) {
        return false;
    }
    const CommandBinding& binding = bindings_.at(command);
    if (!binding.run) {
        return false;
    }
    binding.run();
    return true;
}

} // namespace sylva
