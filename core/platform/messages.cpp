/*
 * Writes messages to standard error without waiting for an answer, and fills message templates in
 * one pass from left to right.
 */
#include "core/platform/messages.h"

#include <iostream>

namespace sylva {

void StandardErrorMessages::show(std::string_view text) {
    std::cerr << text << '\n';
    std::cerr.flush();
}

bool StandardErrorMessages::askYesNo(std::string_view text) {
    std::cerr << text << '\n';
    return false;
}

SaveChoice StandardErrorMessages::askSave(std::string_view text) {
    std::cerr << text << '\n';
    return SaveChoice::Discard;
}

std::string formatMessage(std::string_view templateText, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(templateText.size());
    auto next = values.begin();
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        // Once the values run out, "%s" stays as text: "%s of %s" with only "3" gives "3 of %s".
        // Inserted values are not searched for "%s".
        if (templateText[i] == '%' && i + 1 < templateText.size() && templateText[i + 1] == 's' &&
            next != values.end()) {
            result += *next++;
            ++i;
        } else {
            result += templateText[i];
        }
    }
    return result;
}

} // namespace sylva
