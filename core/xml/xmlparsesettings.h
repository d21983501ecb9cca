// What the XML reader is told (trimming, entity decoding, escape character, leniency over
// stray closing tags) and the first problem it met, and the options of the text query.
#pragma once

#include "core/xml/xmlentitytable.h"

#include <cstddef>
#include <string>

namespace sylva {

struct XmlParseError {
    bool occurred = false; // set once: later errors never overwrite the first
    std::size_t position = 0;
    int code = 0;
    std::string message;
};

struct XmlParseSettings {
    bool trimValues = false;
    bool decodeEntities = true;
    const XmlEntityTable* entities = &XmlEntityTable::standard();
    // Makes the next character literal inside texts and is dropped itself; '\0' means none.
    char escapeCharacter = '\\';
    // Skip a closing tag whose name does not match instead of failing.
    bool forceParse = false;
    XmlParseError error;

    void recordError(std::size_t position, int code, std::string message) {
        if (error.occurred) {
            return;
        }
        error = {true, position, code, std::move(message)};
    }
};

struct XmlTextOptions {
    bool reencodeEntities = true;
    const XmlEntityTable* entities = &XmlEntityTable::standard();
};

} // namespace sylva
