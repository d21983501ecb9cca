// Splitting a paint into bands.
#include "core/view/paintbands.h"

#include <algorithm>

namespace sylva {

// Cuts an area into full-width bands; each bottom uses the formula of the next top, so no gap or
// overlap arises.
std::vector<ClientRect> splitIntoBands(const ClientRect& area, int count, int minHeight) {
    if (area.isEmpty()) {
        return {};
    }
    const int byHeight = area.height() / std::max(1, minHeight);
    // Height 100, count 8 and minimum 30 allow three bands: 0 to 33, 33 to 66, 66 to 100.
    const int bands = std::clamp(std::min(count, byHeight), 1, area.height());
    std::vector<ClientRect> result;
    result.reserve(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        const int top = area.top + static_cast<int>(static_cast<long long>(area.height()) * i / bands);
        const int bottom =
            area.top + static_cast<int>(static_cast<long long>(area.height()) * (i + 1) / bands);
        result.push_back({area.left, top, area.right, bottom});
    }
    return result;
}

} // namespace sylva
