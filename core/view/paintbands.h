// Horizontal bands of a client area, one per painting thread.
#pragma once

#include "core/view/clientrect.h"

#include <vector>

namespace sylva {

// Splits `area` into at most `count` bands of full width, top to bottom, none thinner than
// `minHeight` (one band when the area is too low to split). Together they cover the area exactly.
std::vector<ClientRect> splitIntoBands(const ClientRect& area, int count, int minHeight);

} // namespace sylva
