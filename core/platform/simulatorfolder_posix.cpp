/*
 * Looks the folder up in the registry of the current Wine prefix.
 */
#include "core/platform/simulatorfolder.h"

#include "core/platform/wineregistry.h"

namespace sylva {

std::string simulatorFolder() {
    return simulatorFolderInPrefix(winePrefix());
}

} // namespace sylva
