// The straightforward forest detection: every pass re-reads every pixel of every scanned cell
// and converts it to HSV. The fast detector must give exactly its squares, in its order.
#pragma once

#include "core/generators/forestdetection.h"

namespace sylva::test {

// Only for grids that terminate: a positive width, and a positive number in fixed number mode.
inline std::vector<VegRect> referenceForestSquares(const TileBitmap& bitmap, const ForestGrid& grid,
                                                   const HsvBox& box) {
    const bool fixedWidth = grid.mode == ForestGridMode::FixedWidth;
    const float w = static_cast<float>(bitmap.width());
    int n = 60;
    long long count = static_cast<long long>(grid.number) + 1;
    std::vector<VegRect> squares;
    while (count > grid.number) {
        squares.clear();
        count = 0;
        if (fixedWidth) {
            n = static_cast<int>(1000.0f / grid.width);
        }
        const float cell = w / static_cast<float>(n);
        const float frac = cell / w;
        const float limit = w - cell;
        const int side = static_cast<int>(cell);
        for (float yoff = 0.0f; yoff < limit; yoff += cell) {
            for (float xoff = 0.0f; xoff < limit; xoff += cell) {
                int hits = 0;
                const int total = side * side;
                for (int j = 0; j < side; ++j) {
                    for (int i = 0; i < side; ++i) {
                        const std::uint32_t pixel =
                            bitmap.pixelAt(static_cast<int>(xoff + static_cast<float>(j)),
                                           static_cast<int>(yoff + static_cast<float>(i)));
                        hits += box.contains(TileBitmap::rgbToHsv(pixel)) ? 1 : 0;
                    }
                }
                if (total > 0 && static_cast<float>(hits) / static_cast<float>(total) > grid.threshold) {
                    squares.push_back(VegRect{xoff / w - 0.5f, 0.5f - yoff / w - frac, frac, frac});
                    ++count;
                }
            }
        }
        if (fixedWidth) {
            count = 0;
        }
        --n;
    }
    return squares;
}

} // namespace sylva::test
