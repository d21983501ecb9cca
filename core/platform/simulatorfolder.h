// The Flight Simulator 2004 folder as the simulator's installer recorded it ("Exe Path" under the
// simulator's key): the registry on Windows, the registry of the Wine prefix elsewhere. Read
// only; the empty text when the simulator is not installed.
#pragma once

#include <string>

namespace sylva {

std::string simulatorFolder();

} // namespace sylva
