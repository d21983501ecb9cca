// Making arbitrary names safe to write into XML that Sylva produces line by line: the files
// must stay well formed (the scenery compiler rejects a whole group file otherwise) and read
// back as the same values.
#pragma once

#include <string>
#include <string_view>

namespace sylva {

// Text for element content or a quoted attribute value: the five entity characters become
// references and control characters that XML forbids become '?'.
std::string xmlEscapedText(std::string_view text);
// Text for inside "<!-- ... -->": never holds "--" nor ends in '-', no forbidden characters.
std::string xmlCommentText(std::string_view text);
// Reads a decimal number the way the files hold it: leading white space allowed, reading stops
// at the first character that does not fit, nothing readable gives 0. Never depends on locale.
double readDecimal(std::string_view text);
// `value` with exactly `decimals` digits after a full stop, whatever the locale.
std::string fixedDecimal(double value, int decimals);

} // namespace sylva
