// Painting one area of an image on several threads: Qt's raster engine paints an image on one
// thread only, so each band of rows gets an image of its own over the target's memory, clipped
// to its rows, and the bands together are the target with nothing to join.
#pragma once

#include "gui/view/paintworkers.h"

#include <QImage>
#include <QRect>
#include <functional>

class QPainter;

namespace sylva {

// The painter of each band is set up in the target's coordinates and clipped to `band` (a part of
// `area`); `paint` must give each pixel the value a single paint of the whole area would.
using BandPainter = std::function<void(QPainter& painter, const QRect& band)>;

// A band of less than about a megapixel costs more in waking a thread and in objects crossing its
// edges than it saves: scroll strips, drag rectangles and a 1280x800 frame stay on one thread.
inline constexpr int defaultLeastBandPixels = 1 << 20;

// The rows of a band of `width` pixels that holds at least `leastBandPixels`.
int leastBandHeight(int width, int leastBandPixels);

// Threads worth starting for one paint: no more than the CPUs the process may use.
int paintThreadCount();

// One band per worker, or fewer where the area is too small to be worth splitting (no band holds
// fewer than `leastBandPixels`).
void paintInBands(QImage& target, const QRect& area, PaintWorkers& workers, const BandPainter& paint,
                  int leastBandPixels = defaultLeastBandPixels);

} // namespace sylva
