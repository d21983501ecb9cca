// Bands of rows painted in parallel.
#include "gui/view/bandedpaint.h"

#include "core/platform/availablecores.h"
#include "core/view/paintbands.h"
#include "gui/view/clientrectqt.h"

#include <QPainter>
#include <algorithm>

namespace sylva {

namespace {

// A 4K client has fewer than 8 bands of the least size; more threads would only wait.
constexpr int mostThreads = 8;

// Each band's image spans the whole target, so lines meet the same image edges as in one paint:
// the raster engine restarts a line where the image ends (and its pixels may then fall one step
// aside), but not where a clip rectangle cuts it. The clip keeps the threads to their own rows.
void paintBand(uchar* bits, const QImage& target, const QRect& band, const BandPainter& paint) {
    QImage whole(bits, target.width(), target.height(), target.bytesPerLine(), target.format());
    QPainter painter(&whole);
    painter.setClipRect(band);
    paint(painter, band);
}

} // namespace

int leastBandHeight(int width, int leastBandPixels) {
    const long long rows = (static_cast<long long>(leastBandPixels) + width - 1) / std::max(width, 1);
    return static_cast<int>(std::clamp<long long>(rows, 1, 1 << 30));
}

int paintThreadCount() {
    return std::clamp(availableCores(), 1, mostThreads);
}

void paintInBands(QImage& target, const QRect& area, PaintWorkers& workers, const BandPainter& paint,
                  int leastBandPixels) {
    const QRect clipped = area.intersected(target.rect());
    if (clipped.isEmpty()) {
        return;
    }
    const auto bands = splitIntoBands(toClientRect(clipped), workers.count(),
                                      leastBandHeight(clipped.width(), leastBandPixels));
    if (bands.size() == 1) {
        QPainter painter(&target);
        if (clipped != target.rect()) {
            painter.setClipRect(clipped);
        }
        paint(painter, clipped);
        return;
    }
    // One detach before the threads start, so they all write into the same pixels.
    uchar* bits = target.bits();
    workers.run(static_cast<int>(bands.size()),
                [&](int i) { paintBand(bits, target, toQRect(bands[static_cast<std::size_t>(i)]), paint); });
}

} // namespace sylva
