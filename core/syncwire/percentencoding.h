// Form values are percent-encoded before they go into a request body, so that no value can add
// or change a field of the request.
#pragma once

#include <string>
#include <string_view>

namespace sylva {

// Letters, digits, "-", "_", "." and "~" stay as they are; every other byte becomes "%" and two
// upper-case hexadecimal digits.
std::string percentEncode(std::string_view value);

} // namespace sylva
