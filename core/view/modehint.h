// The one-line hint the status bar shows for the current draw mode: what the mouse does next.
#pragma once

#include "core/view/drawmode.h"

#include <string_view>
#include <vector>

namespace sylva {

std::string_view modeHint(DrawMode mode, DragState drag);

// Every hint of every mode and step, for laying out what must leave room for each of them.
std::vector<std::string_view> everyModeHint();

} // namespace sylva
