// The fields of a form-encoded request body.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// Fields by name, their values percent-decoded ("+" stands for a space). Nothing for a body
// with a broken escape or a field given twice, so a request can never mean two things.
std::optional<std::map<std::string, std::string>> parseFormFields(std::string_view body);

} // namespace sylva
