/*
 * Holds the commands' specs, finds them by id or batch word, and builds their menu and tooltip
 * texts. Adding a spec compares it with those already held, so ids, words and keys stay unique and
 * a lookup can return its first match. A clash throws instead of replacing the earlier command.
 */
#include "core/commands/commandregistry.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace sylva {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also compares the lengths, so a mere prefix does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which a plain char may hold.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool sharesAKey(const CommandSpec& a, const CommandSpec& b) {
    // A key clashes with the other command's alternate key as well. Checking mine for emptiness is
    // enough, as a non-empty key never equals an empty one.
    for (std::string_view mine : {a.key, a.alternateKey}) {
        for (std::string_view theirs : {b.key, b.alternateKey}) {
            if (!mine.empty() && sameIgnoringCase(mine, theirs))
                return true;
        }
    }
    return false;
}

std::string twice(std::string_view what, std::string_view name) {
    return "Command registered twice: " + std::string(what) + " \"" + std::string(name) + "\"";
}

} // namespace

// All checks come before the push_back, so a refused spec leaves the registry as it was.
void CommandRegistry::add(const CommandSpec& spec) {
    if (find(spec.id) != nullptr)
        throw std::logic_error(twice("id", spec.id));
    if (!spec.word.empty() && findWord(spec.word) != nullptr)
        throw std::logic_error(twice("batch word", spec.word));
    for (const CommandSpec& other : specs_) {
        if (sharesAKey(spec, other))
            throw std::logic_error(twice("key of " + std::string(other.id) + " by", spec.id));
    }
    specs_.push_back(spec);
}

void CommandRegistry::add(std::span<const CommandSpec> specs) {
    // If one spec is refused, those before it stay registered.
    for (const CommandSpec& spec : specs)
        add(spec);
}

const CommandSpec* CommandRegistry::find(std::string_view id) const {
    const auto found =
        std::find_if(specs_.begin(), specs_.end(), [id](const CommandSpec& spec) { return spec.id == id; });
    return found == specs_.end() ? nullptr : &*found;
}

const CommandSpec& CommandRegistry::at(std::string_view id) const {
    if (const CommandSpec* spec = find(id))
        return *spec;
    throw std::out_of_range("No command \"" + std::string(id) + "\" is registered");
}

const CommandSpec* CommandRegistry::findWord(std::string_view word) const {
    const auto found = std::find_if(specs_.begin(), specs_.end(), [word](const CommandSpec& spec) {
        // Commands without a batch word are passed over, so an empty word finds nothing.
        return !spec.word.empty() && sameIgnoringCase(spec.word, word);
    });
    return found == specs_.end() ? nullptr : &*found;
}

std::string menuText(const CommandSpec& spec) {
    std::string text(spec.text);
    if (!spec.key.empty())
        text.append("\t").append(spec.key);
    return text;
}

std::string toolTip(const CommandSpec& spec, const CommandRegistry& registry) {
    std::string tip(spec.shortText);
    // The command's own key wins; otherwise the key of the command named by keyOf is borrowed, and
    // at() throws if that one is not registered. Only one step is followed: the other command's
    // own keyOf is not looked at.
    const std::string_view key =
        spec.key.empty() && !spec.keyOf.empty() ? registry.at(spec.keyOf).key : spec.key;
    if (!key.empty())
        tip.append(" (").append(key).append(")");
    return tip;
}

} // namespace sylva
