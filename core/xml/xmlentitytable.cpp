// The character references the XML reader decodes and the text query re-encodes.
#include "core/xml/xmlentitytable.h"

namespace sylva {

// Both conversions walk their input once, comparing each place with the rows in order and taking
// the first that fits, so output is never scanned again; standard builds its shared table on the
// first call.
const XmlEntityTable& XmlEntityTable::standard() {
    static const XmlEntityTable table(
        {{'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}});
    return table;
}

std::string XmlEntityTable::decodeEntities(std::string_view text) const {
    std::string decoded;
    decoded.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const XmlEntity* match = nullptr;
        for (const XmlEntity& row : rows_) {
            // An empty reference would match everywhere without advancing position, so the loop
            // would never end.
            if (!row.reference.empty() && text.substr(position).starts_with(row.reference)) {
                match = &row;
                break;
            }
        }
        if (match) {
            decoded += match->character;
            // Resuming after the whole reference turns &amp;lt; into &lt; and does not decode it a
            // second time.
            position += match->reference.size();
        } else {
            decoded += text[position++];
        }
    }
    return decoded;
}

std::string XmlEntityTable::encodeEntities(std::string_view text) const {
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        const XmlEntity* match = nullptr;
        for (const XmlEntity& row : rows_) {
            if (row.character == c) {
                match = &row;
                break;
            }
        }
        if (match) {
            encoded += match->reference;
        } else {
            encoded += c;
        }
    }
    return encoded;
}

} // namespace sylva
