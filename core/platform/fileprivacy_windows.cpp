/*
 * Answers false for every path without looking at the file.
 */
#include "core/platform/fileprivacy.h"

namespace sylva {

bool othersMayAccess(const std::filesystem::path&) {
    return false;
}

} // namespace sylva
