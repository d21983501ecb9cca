#include "core/view/screenpixel.h"

namespace sylva {

int saturatedPixel(double value) {
    if (!(value > -screenPixelLimit)) {
        return -screenPixelLimit; // also not a number
    }
    if (value >= screenPixelLimit) {
        return screenPixelLimit;
    }
    return static_cast<int>(value);
}

} // namespace sylva
