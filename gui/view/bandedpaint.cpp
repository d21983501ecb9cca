// Bands of rows painted in parallel.
#include "gui/view/bandedpaint.h"

#include "core/view/paintbands.h"

#include <QPainter>
#include <algorithm>
#include <thread>
#include <vector>

namespace sylva {

namespace {

// Thinner bands cost more in start-up and in objects crossing their edges than they save.
constexpr int minimumBandHeight = 96;
constexpr int mostThreads = 8;

QRect qtRect(const ClientRect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

void paintBand(uchar* bits, const QImage& target, const QRect& band, const BandPainter& paint) {
    QImage rows(bits + static_cast<qsizetype>(band.top()) * target.bytesPerLine(), target.width(),
                band.height(), target.bytesPerLine(), target.format());
    QPainter painter(&rows);
    painter.translate(0, -band.top());
    paint(painter, band);
}

} // namespace

int paintThreadCount() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostThreads);
}

void paintInBands(QImage& target, const QRect& area, int threads, const BandPainter& paint) {
    const QRect clipped = area.intersected(target.rect());
    if (clipped.isEmpty()) {
        return;
    }
    const auto bands =
        splitIntoBands({clipped.left(), clipped.top(), clipped.right() + 1, clipped.bottom() + 1}, threads,
                       minimumBandHeight);
    if (bands.size() == 1) {
        QPainter painter(&target);
        paint(painter, clipped);
        return;
    }
    // One detach before the threads start, so they all write into the same pixels.
    uchar* bits = target.bits();
    std::vector<std::jthread> workers;
    workers.reserve(bands.size() - 1);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        workers.emplace_back([&, band = qtRect(bands[i])] { paintBand(bits, target, band, paint); });
    }
    paintBand(bits, target, qtRect(bands.front()), paint);
}

} // namespace sylva
