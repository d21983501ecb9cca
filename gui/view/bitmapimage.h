// A tile bitmap as a QImage for painting: rows top first, whatever the bit count of the DIB.
#pragma once

#include "core/tiles/tilebitmap.h"

#include <QImage>

namespace sylva {

// A null image when nothing is loaded or the bit count cannot be shown.
QImage imageFromBitmap(const TileBitmap& bitmap);

} // namespace sylva
