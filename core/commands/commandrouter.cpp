// The command router.
#include "core/commands/commandrouter.h"

namespace sylva {

// Keeps one binding for each id in a map and sends each question through find, so an unbound id
// answers false instead of failing. run relies on isEnabled having ruled out a null binding before
// it dereferences find's result.
void CommandRouter::bind(std::string_view id, CommandBinding binding) {
    bindings_.insert_or_assign(std::string(id), std::move(binding));
}

bool CommandRouter::isBound(std::string_view id) const {
    return find(id) != nullptr;
}

const CommandBinding* CommandRouter::find(std::string_view id) const {
    const auto found = bindings_.find(id);
    return found == bindings_.end() ? nullptr : &found->second;
}

bool CommandRouter::isEnabled(std::string_view id) const {
    const CommandBinding* binding = find(id);
    return binding != nullptr && (!binding->enabled || binding->enabled());
}

bool CommandRouter::isChecked(std::string_view id) const {
    const CommandBinding* binding = find(id);
    return binding != nullptr && binding->checked && binding->checked();
}

bool CommandRouter::run(std::string_view id) {
    if (!isEnabled(id)) {
        return false;
    }
    const CommandBinding& binding = *find(id);
    // An enabled binding may still have nothing to run, and calling an empty std::function would
    // throw.
    if (!binding.run) {
        return false;
    }
    binding.run();
    return true;
}

} // namespace sylva
