#include "core/platform/crtrandom.h"

namespace sylva {

CrtRandom& sharedRandom() {
    static CrtRandom generator;
    return generator;
}

float jitter(float range) {
    return static_cast<float>(sharedRandom().next()) * range * 2.0f / 32767.0f - range;
}

} // namespace sylva
