// The system's text for an error number, safe to call from any thread (strerror is not).
#pragma once

#include <string>

namespace sylva {

std::string errorText(int errorNumber);

} // namespace sylva
