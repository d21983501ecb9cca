// The one-line hint the status bar shows for the current draw mode: what the mouse does next.
#pragma once

#include "core/view/drawmode.h"

#include <string_view>

namespace sylva {

std::string_view modeHint(DrawMode mode, DragState drag);

} // namespace sylva
