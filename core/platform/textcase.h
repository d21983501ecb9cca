// Letter case of plain (byte) texts, as file names, command words and XML names use it. Only
// ASCII letters change; other bytes pass through.
#pragma once

#include <string>
#include <string_view>

namespace sylva {

std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

} // namespace sylva
