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

// Threads worth starting on this machine for one paint.
int paintThreadCount();

// One band per worker, or fewer where the area is too low to be worth splitting.
void paintInBands(QImage& target, const QRect& area, PaintWorkers& workers, const BandPainter& paint);

} // namespace sylva
