#include "core/commands/shortcutlist.h"

namespace sylva {

std::vector<ShortcutRow> shortcutList(const CommandRegistry& registry) {
    std::vector<ShortcutRow> rows;
    for (const CommandSpec& spec : registry.all()) {
        // A mode under a second number is listed once, by the command whose key runs it.
        if (spec.text.empty() || spec.opensMenuOnly || !spec.keyOf.empty())
            continue;
        std::string keys(spec.key);
        if (!spec.alternateKey.empty())
            keys.append(", ").append(spec.alternateKey);
        rows.push_back({std::string(spec.shortText), keys});
    }
    return rows;
}

} // namespace sylva
