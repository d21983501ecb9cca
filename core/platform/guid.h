// New GUIDs for objects declared by the user, from the system's random source, printed as 32
// upper-case hexadecimal digits without separators.
#pragma once

#include <string>

namespace sylva {

// A random (version 4) GUID, "%08X%04X%04X" followed by its last eight bytes as "%02X" each.
std::string newGuid();

} // namespace sylva
