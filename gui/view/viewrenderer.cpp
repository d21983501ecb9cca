// Cached, partial and banded painting of the editor view.
#include "gui/view/viewrenderer.h"

#include "core/view/paintbands.h"
#include "gui/view/bandedpaint.h"
#include "gui/view/clientrectqt.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace sylva {

namespace {

// A pixel of the frame's format.
constexpr qsizetype pixelBytes = 4;

// Slot 0 holds the tile and slot i + 1 neighbour i. A QImage's cacheKey changes when its pixels
// are altered or another image takes its place, so comparing keys finds new bitmaps without
// reading pixels.
std::array<qint64, neighbourCount + 1> imageKeysOf(const TileScene& scene) {
    std::array<qint64, neighbourCount + 1> keys{};
    keys[0] = scene.tile.cacheKey();
    for (std::size_t i = 0; i < scene.neighbours.size(); ++i) {
        keys[i + 1] = scene.neighbours[i].cacheKey();
    }
    return keys;
}

// The rows a band of the kept area reads that lie in another band's rows, which that band may
// overwrite first: copied aside before any band moves a row.
struct BorrowedRows {
    int first = 0;
    int count = 0;
    std::vector<uchar> pixels;
};

// Row y is filled from row y - dy. With dy = 3 and kept starting at row 3, the band 13..22 reads
// rows 10..19; rows 10..12 belong to the band above, so first = 10 and count = 3. With dy = 0 each
// band reads only its own rows and borrows none.
BorrowedRows borrowedRows(const uchar* bits, qsizetype bytesPerLine, const QRect& kept, const QRect& band,
                          int dx, int dy) {
    BorrowedRows rows;
    if (dy > 0) {
        // Clamped to the kept area because no band writes outside it; source rows beyond it can be
        // read in place.
        rows.first = std::max(band.top() - dy, kept.top());
        rows.count = std::min(band.bottom() - dy, band.top() - 1) - rows.first + 1;
    } else if (dy < 0) {
        rows.first = std::max(band.top() - dy, band.bottom() + 1);
        rows.count = std::min(band.bottom() - dy, kept.bottom()) - rows.first + 1;
    }
    // The band at the edge the picture moves away from has no neighbour to borrow from, and its
    // count comes out at zero or less.
    if (rows.count <= 0) {
        rows.count = 0;
        return rows;
    }
    // The copy is packed to the band's width without the image's line padding; moveRows must step
    // through it by the same rowBytes.
    const qsizetype rowBytes = static_cast<qsizetype>(band.width()) * pixelBytes;
    rows.pixels.resize(static_cast<std::size_t>(rowBytes * rows.count));
    for (int i = 0; i < rows.count; ++i) {
        std::memcpy(rows.pixels.data() + i * rowBytes,
                    bits + (rows.first + i) * bytesPerLine +
                        static_cast<qsizetype>(band.left() - dx) * pixelBytes,
                    static_cast<std::size_t>(rowBytes));
    }
    return rows;
}

// Moves the band's rows from (-dx, -dy), each source row read before its own move overwrites it:
// from the bottom up when the picture moves down.
void moveRows(uchar* bits, qsizetype bytesPerLine, const QRect& band, int dx, int dy,
              const BorrowedRows& borrowed) {
    const qsizetype rowBytes = static_cast<qsizetype>(band.width()) * pixelBytes;
    const auto moveRow = [&](int y) {
        const int source = y - dy;
        const uchar* from =
            source >= borrowed.first && source < borrowed.first + borrowed.count
                ? borrowed.pixels.data() + (source - borrowed.first) * rowBytes
                : bits + source * bytesPerLine + static_cast<qsizetype>(band.left() - dx) * pixelBytes;
        // memmove, since in a purely sideways scroll the source and target lie in the same row and
        // may overlap.
        std::memmove(bits + y * bytesPerLine + static_cast<qsizetype>(band.left()) * pixelBytes, from,
                     static_cast<std::size_t>(rowBytes));
    };
    if (dy > 0) {
        for (int y = band.bottom(); y >= band.top(); --y) {
            moveRow(y);
        }
    } else {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            moveRow(y);
        }
    }
}

// The lists hold references, so the empty list they refer to is static too and outlives every
// caller.
const ConstKindLists& noObjects() {
    static const ObjectList empty;
    static const ConstKindLists lists{std::cref(empty), std::cref(empty), std::cref(empty), std::cref(empty),
                                      std::cref(empty)};
    return lists;
}

} // namespace

// footprint_ and look_ start empty, which makes the first plan repaint the whole client area.
ViewRenderer::ViewRenderer(int threads, int leastBandPixels)
    : workers_(threads), leastBandPixels_(leastBandPixels) {}

// Compares the scene with what the last render stored and decides the cheapest way to the new
// frame, changing nothing. There are three outcomes: background at rest, background scrolled with
// a reusable frame, or everything painted.
ViewRenderer::Plan ViewRenderer::plan(const TileScene& scene) const {
    const ViewGeometry& g = *scene.geometry;
    const QSize size(g.clientWidth, g.clientHeight);
    const BackgroundLayout layout = BackgroundLayout::of(g);
    // A new size or a changed bitmap makes the old layout useless, so the background is then
    // planned without one.
    const bool cacheValid = background_.size() == size && imageKeys_ == imageKeysOf(scene);
    Plan next{planBackground(cacheValid ? layout_ : std::nullopt, layout), {}, {}, false, {}};
    const ShapeFootprint shape =
        shapeFootprint(g, scene.shape.mode, scene.shape.state, scene.shape.drawn, scene.shape.points);
    next.footprint = SceneFootprint::of(g, scene.objects != nullptr ? *scene.objects : noObjects(),
                                        idTagMetrics(scene.showIdTags), shape);
    const QRect client(QPoint(0, 0), size);
    // Old frame pixels count only if size, colours, shading and tags are all as they were. A mere
    // colour change therefore repaints the whole frame, though over the cached background.
    const bool frameValid = footprint_ &&
                            look_ == Look{scene.colours, scene.shadeObjects, scene.showIdTags} &&
                            frame_.size() == size;
    const BackgroundPlan& background = next.background;
    if (background.exposed.empty() && frameValid) {
        // Objects can reach past the window, hence the clipping. An empty result leaves no areas,
        // and render then paints nothing.
        next.changed = toQRect(next.footprint.changedSince(*footprint_)).intersected(client);
        if (!next.changed.isEmpty()) {
            next.areas.push_back(next.changed);
        }
    } else if (frameValid && !background.kept.isEmpty()) {
        // After a shift any pixel may differ, so the whole client is reported as changed although
        // only the areas below are painted.
        next.changed = client;
        next.shiftsFrame = true;
        for (const ClientRect& strip : background.exposed) {
            next.areas.push_back(toQRect(strip));
        }
        for (const ClientRect& area :
             next.footprint.changedAfterScroll(*footprint_, background.dx, background.dy,
                                               ClientRect::ofSize(size.width(), size.height()))) {
            next.areas.push_back(toQRect(area));
        }
    } else {
        next.changed = client;
        next.areas.push_back(client);
    }
    return next;
}

QRect ViewRenderer::pendingChange(const TileScene& scene) const {
    return plan(scene).changed;
}

// The plan must come first, because it measures against the layout, footprint and look that the
// later steps replace. The background follows, since the frame's areas are copied from it.
QRect ViewRenderer::render(const TileScene& scene) {
    Plan next = plan(scene);
    const ViewGeometry& g = *scene.geometry;
    const QSize size(g.clientWidth, g.clientHeight);
    if (frame_.size() != size) {
        // The new image's pixels are undefined until painted; the size mismatch has already made
        // the plan cover the whole client.
        frame_ = QImage(size, QImage::Format_RGB32);
    }
    updateBackground(scene, next.background);
    // Shifted before painting, or the freshly painted strips would be moved as well.
    if (next.shiftsFrame) {
        shift(frame_, next.background);
    }
    // Placed once for every area and band of the paint; each band draws those that reach it.
    const PlacedObjects placed = next.areas.empty() ? PlacedObjects{} : placeObjects(size, scene);
    for (const QRect& area : next.areas) {
        // Each band lays its rows of the background itself, so the copy runs in parallel too.
        const QImage& background = background_;
        paintInBands(
            frame_, area, workers_,
            [&scene, &background, &placed, size](QPainter& painter, const QRect& band) {
                // Source replaces the old frame pixels outright; SourceOver is then restored so
                // that objects blend with the background.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(band.topLeft(), background, band);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                paintPlacedObjects(painter, size, scene, placed, band);
            },
            leastBandPixels_);
    }
    // Stored last, so that the next plan compares with what the frame now shows.
    footprint_ = std::move(next.footprint);
    look_ = Look{scene.colours, scene.shadeObjects, scene.showIdTags};
    return next.changed;
}

void ViewRenderer::updateBackground(const TileScene& scene, const BackgroundPlan& plan) {
    const ViewGeometry& g = *scene.geometry;
    const QSize size(g.clientWidth, g.clientHeight);
    if (plan.exposed.empty()) {
        return;
    }
    // A newly made image has no old pixels worth moving. At an unchanged size the shift is skipped
    // only when the plan repaints everything.
    if (background_.size() != size) {
        background_ = QImage(size, QImage::Format_RGB32);
    } else if (!plan.repaintsAll(BackgroundLayout::of(g))) {
        shift(background_, plan);
    }
    for (const ClientRect& strip : plan.exposed) {
        paintInBands(
            background_, toQRect(strip), workers_,
            [&scene, size](QPainter& painter, const QRect& band) {
                paintSceneBackground(painter, size, scene, band);
            },
            leastBandPixels_);
    }
    // Layout and keys are recorded together once the strips are painted; they describe what
    // background_ now holds.
    layout_ = BackgroundLayout::of(g);
    imageKeys_ = imageKeysOf(scene);
}

// The part still on screen moves within the image; the bands move their rows in parallel.
void ViewRenderer::shift(QImage& image, const BackgroundPlan& plan) {
    // Detached here, before the threads share it.
    uchar* bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const QRect kept = toQRect(plan.kept);
    const auto bands =
        splitIntoBands(plan.kept, workers_.count(), leastBandHeight(plan.kept.width(), leastBandPixels_));
    std::vector<BorrowedRows> borrowed(bands.size());
    const auto band = [&](int i) { return toQRect(bands[static_cast<std::size_t>(i)]); };
    const int count = static_cast<int>(bands.size());
    // A single band needs no copies: the row order in moveRows already reads each row before
    // overwriting it, and its empty BorrowedRows matches no source row.
    if (count > 1) {
        workers_.run(count, [&](int i) {
            borrowed[static_cast<std::size_t>(i)] =
                borrowedRows(bits, bytesPerLine, kept, band(i), plan.dx, plan.dy);
        });
    }
    // A separate run, relying on the first having ended: if copying and moving were merged, one
    // band could overwrite a row before its neighbour had copied it.
    workers_.run(count, [&](int i) {
        moveRows(bits, bytesPerLine, band(i), plan.dx, plan.dy, borrowed[static_cast<std::size_t>(i)]);
    });
}

} // namespace sylva
