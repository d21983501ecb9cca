// What the XML reader is told (trimming, entity decoding, escape character, leniency over
// stray closing tags) and the first problem it met, and the options of the text query.
#pragma once

#include "core/platform/result.h"
#include "core/xml/xmlentitytable.h"

#include <cstddef>
#include <string>

namespace sylva {

// Why one load failed. The first four are the codes of the error record.
enum class XmlProblem {
    None = 0,
    ElementNotClosed = 1,
    ClosingTagMissing = 2,
    NotWellFormed = 3,
    AttributeError = 4,
    // The text holds no element at all.
    NoElement = 5,
};

// The position just after the element read, or the problem that ended the reading.
using XmlLoad = Result<std::size_t, XmlProblem>;

struct XmlParseSettings {
    bool trimValues = false;
    bool decodeEntities = true;
    const XmlEntityTable* entities = &XmlEntityTable::standard();
    // Makes the next character literal inside texts and is dropped itself; '\0' means none.
    char escapeCharacter = '\\';
    // Skip a closing tag whose name does not match instead of failing.
    bool forceParse = false;
    // The first problem of all loads with these settings, the position where it was met and
    // the reader's words for it; set once, later problems never overwrite it.
    XmlLoad firstError;

    void recordError(std::size_t position, XmlProblem problem, std::string message) {
        if (!firstError.ok()) {
            return;
        }
        firstError = XmlLoad::failure(problem, position, std::move(message));
    }
};

struct XmlTextOptions {
    bool reencodeEntities = true;
    const XmlEntityTable* entities = &XmlEntityTable::standard();
};

} // namespace sylva
