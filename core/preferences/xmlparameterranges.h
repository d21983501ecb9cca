// What the number fields of the XML object parameter dialog take; beyond these an object would be
// drawn out of all proportion, tipped over or placed out of the simulator's sky.
#pragma once

#include "core/preferences/sliderlink.h"

namespace sylva {

inline constexpr NumberRange xmlScaleRange{0.0, 1000.0};
inline constexpr NumberRange xmlPitchRange{-360.0, 360.0};
inline constexpr NumberRange xmlAltitudeRange{-100000.0, 100000.0};

} // namespace sylva
