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

std::array<qint64, neighbourCount + 1> imageKeysOf(const TileScene& scene) {
    std::array<qint64, neighbourCount + 1> keys{};
    keys[0] = scene.tile.cacheKey();
    for (std::size_t i = 0; i < scene.neighbours.size(); ++i) {
        keys[i + 1] = scene.neighbours[i].cacheKey();
    }
    return keys;
}

// Rows of `area` from `from` at (-dx, -dy); both images are the frame's size and format.
void copyRows(uchar* to, const uchar* from, qsizetype bytesPerLine, const QRect& area, int dx, int dy) {
    const qsizetype bytes = static_cast<qsizetype>(area.width()) * pixelBytes;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::memcpy(to + y * bytesPerLine + static_cast<qsizetype>(area.left()) * pixelBytes,
                    from + (y - dy) * bytesPerLine + static_cast<qsizetype>(area.left() - dx) * pixelBytes,
                    static_cast<std::size_t>(bytes));
    }
}

const ConstKindLists& noObjects() {
    static const ObjectList empty;
    static const ConstKindLists lists{std::cref(empty), std::cref(empty), std::cref(empty), std::cref(empty),
                                      std::cref(empty)};
    return lists;
}

} // namespace

ViewRenderer::ViewRenderer(int threads) : workers_(threads) {}

ViewRenderer::Plan ViewRenderer::plan(const TileScene& scene) const {
    const ViewGeometry& g = *scene.geometry;
    const QSize size(g.clientWidth, g.clientHeight);
    const BackgroundLayout layout = BackgroundLayout::of(g);
    const bool cacheValid = background_.size() == size && imageKeys_ == imageKeysOf(scene);
    Plan next{planBackground(cacheValid ? layout_ : std::nullopt, layout), {}, {}, false, {}};
    const ShapeFootprint shape =
        shapeFootprint(g, scene.shape.mode, scene.shape.state, scene.shape.drawn, scene.shape.points);
    next.footprint = SceneFootprint::of(g, scene.objects != nullptr ? *scene.objects : noObjects(),
                                        idTagMetrics(scene.showIdTags), shape);
    const QRect client(QPoint(0, 0), size);
    const bool frameValid = footprint_ &&
                            look_ == Look{scene.colours, scene.shadeObjects, scene.showIdTags} &&
                            frame_.size() == size;
    const BackgroundPlan& background = next.background;
    if (background.exposed.empty() && frameValid) {
        next.changed = toQRect(next.footprint.changedSince(*footprint_)).intersected(client);
        if (!next.changed.isEmpty()) {
            next.areas.push_back(next.changed);
        }
    } else if (frameValid && !background.kept.isEmpty()) {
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

QRect ViewRenderer::render(const TileScene& scene) {
    Plan next = plan(scene);
    const ViewGeometry& g = *scene.geometry;
    const QSize size(g.clientWidth, g.clientHeight);
    if (frame_.size() != size) {
        frame_ = QImage(size, QImage::Format_RGB32);
    }
    updateBackground(scene, next.background);
    if (next.shiftsFrame) {
        shift(frame_, spareFrame_, next.background);
    }
    for (const QRect& area : next.areas) {
        // Each band lays its rows of the background itself, so the copy runs in parallel too.
        const QImage& background = background_;
        paintInBands(frame_, area, workers_,
                     [&scene, &background, size](QPainter& painter, const QRect& band) {
                         painter.setCompositionMode(QPainter::CompositionMode_Source);
                         painter.drawImage(band.topLeft(), background, band);
                         painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                         paintSceneObjects(painter, size, scene, band);
                     });
    }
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
    if (background_.size() != size) {
        background_ = QImage(size, QImage::Format_RGB32);
    } else if (!plan.repaintsAll(BackgroundLayout::of(g))) {
        shift(background_, spareBackground_, plan);
    }
    for (const ClientRect& strip : plan.exposed) {
        paintInBands(background_, toQRect(strip), workers_,
                     [&scene, size](QPainter& painter, const QRect& band) {
                         paintSceneBackground(painter, size, scene, band);
                     });
    }
    layout_ = BackgroundLayout::of(g);
    imageKeys_ = imageKeysOf(scene);
}

// The part still on screen moves into a second image, so no row is read after it was written,
// and the threads can share the copy.
void ViewRenderer::shift(QImage& image, QImage& spare, const BackgroundPlan& plan) {
    if (spare.size() != image.size()) {
        spare = QImage(image.size(), QImage::Format_RGB32);
    }
    // Detached here, before the threads share them.
    uchar* to = spare.bits();
    const uchar* from = image.constBits();
    const auto bands = splitIntoBands(plan.kept, workers_.count(), 1);
    workers_.run(static_cast<int>(bands.size()), [&](int i) {
        copyRows(to, from, image.bytesPerLine(), toQRect(bands[static_cast<std::size_t>(i)]), plan.dx,
                 plan.dy);
    });
    std::swap(image, spare);
}

} // namespace sylva
