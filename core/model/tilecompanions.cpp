/*
 * Finds a tile's XML objects file by handing companionFile both name endings.
 */
#include "core/model/tilecompanions.h"

#include "core/platform/companionfile.h"

namespace sylva {

std::filesystem::path xmlObjectsFileFor(const std::filesystem::path& agnPath) {
    return companionFile(agnPath, "an.agn", "xm.xml");
}

} // namespace sylva
