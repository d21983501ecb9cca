// Parsing of form-encoded bodies.
#include "core/syncwire/formfields.h"

#include "core/syncwire/hexcodec.h"

namespace sylva {

namespace {

// Decodes a single name or value after the body has been split, so an encoded "&" or "=" stays
// plain text: "a%26b+c" gives "a&b c".
std::optional<std::string> decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] != '%') {
            decoded += text[i];
        } else {
            // Both digits must lie inside the text: for "%4", i + 2 equals the size 2 and the
            // escape is refused.
            if (i + 2 >= text.size())
                return std::nullopt;
            int high = hexDigitValue(text[i + 1]);
            int low = hexDigitValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

} // namespace

std::optional<std::map<std::string, std::string>> parseFormFields(std::string_view body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos)
            end = body.size();
        std::string_view field = body.substr(start, end - start);
        // After the last field this passes the end of the body, which stops the loop.
        start = end + 1;
        if (field.empty())
            continue;
        std::size_t equals = field.find('=');
        std::optional<std::string> name = decode(field.substr(0, equals));
        // Without "=", the substr above took the whole field as the name, and the value is empty.
        std::optional<std::string> value =
            equals == std::string_view::npos ? std::string() : decode(field.substr(equals + 1));
        // emplace never overwrites and reports a name already present. Names are compared decoded,
        // so "a=1&%61=2" is refused too.
        if (!name || !value || !fields.emplace(std::move(*name), std::move(*value)).second)
            return std::nullopt;
    }
    return fields;
}

} // namespace sylva
