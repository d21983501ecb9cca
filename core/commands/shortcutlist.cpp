#include "core/commands/shortcutlist.h"

namespace sylva {

std::vector<ShortcutRow> shortcutList(const CommandRegistry& registry) {
    std::vector<ShortcutRow> rows;
    for (const CommandSpec& spec : registry.all()) {
        if (spec.text.empty() || spec.opensMenuOnly)
            continue;
        std::string keys(spec.key);
        if (!spec.alternateKey.empty())
            keys.append(", ").append(spec.alternateKey);
        rows.push_back({std::string(spec.shortText), keys});
    }
    return rows;
}

} // namespace sylva
