// Painting a tile scene with QPainter.
#include "gui/view/tilepainter.h"

#include "core/view/screenpixel.h"
#include "gui/view/clientrectqt.h"
#include "gui/view/tagwidths.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

namespace sylva {

namespace {

// The thin frame that shows the tile's edge at every zoom, over any picture.
constexpr ColourRef tileFrame = 0xBEBEBE;
// Tags are white with this outline, so they read on light fills and pictures alike.
constexpr ColourRef tagOutline = 0x202020;

QColor qtColour(ColourRef c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QPen cosmeticPen(ColourRef c) {
    QPen pen(qtColour(c));
    pen.setWidth(0);
    pen.setCosmetic(true);
    return pen;
}

// Draws the part of `image` that falls inside the client area, stretched to the square `target`.
// Only the visible source pixels are scaled, whatever the zoom.
void drawVisiblePart(QPainter& painter, const QImage& image, const QRect& target, const QRect& client,
                     bool smooth) {
    const QRect visible = target.intersected(client);
    if (visible.isEmpty() || image.isNull()) {
        return;
    }
    const double scaleX = static_cast<double>(target.width()) / image.width();
    const double scaleY = static_cast<double>(target.height()) / image.height();
    const int left = std::max(0, static_cast<int>(std::floor((visible.left() - target.left()) / scaleX)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor((visible.top() - target.top()) / scaleY)) - 1);
    const int right = std::min(
        image.width(), static_cast<int>(std::ceil((visible.right() + 1 - target.left()) / scaleX)) + 1);
    const int bottom = std::min(
        image.height(), static_cast<int>(std::ceil((visible.bottom() + 1 - target.top()) / scaleY)) + 1);
    if (right <= left || bottom <= top) {
        return;
    }
    const QRectF source(left, top, right - left, bottom - top);
    const QRectF destination(target.left() + left * scaleX, target.top() + top * scaleY,
                             (right - left) * scaleX, (bottom - top) * scaleY);
    painter.save();
    painter.setClipRect(visible, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(destination, image, source);
    painter.restore();
}

void drawBitmaps(QPainter& painter, const QRect& client, const TileScene& scene) {
    const ViewGeometry& g = *scene.geometry;
    const int a = g.originX - g.scrollX;
    const int c = g.originY - g.scrollY;
    const int f = saturatedPixel(static_cast<float>(g.imageWidth) * g.zoom);
    if (f <= 0) {
        return;
    }
    const bool smooth = g.zoom < 1.0f;
    drawVisiblePart(painter, scene.tile, QRect(a, c, f, f), client, smooth);
    static constexpr std::array<QPoint, neighbourCount> steps{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    for (int i = 0; i < neighbourCount; ++i) {
        const QPoint step = steps[static_cast<std::size_t>(i)];
        drawVisiblePart(painter, scene.neighbours[static_cast<std::size_t>(i)],
                        QRect(a + step.x() * f, c + step.y() * f, f, f), client, smooth);
    }
    painter.setPen(cosmeticPen(tileFrame));
    const QPoint frame[] = {{a - 1, c - 1}, {a + f, c - 1}, {a + f, c + f}, {a - 1, c + f}, {a - 1, c - 1}};
    painter.drawPolyline(frame, 5);
}

QPolygon screenCorners(const ViewGeometry& g, const AutogenObject& object) {
    QPolygon corners(4);
    for (int i = 0; i < 4; ++i) {
        const ScreenPoint p = g.tileToScreen(object.corners[static_cast<std::size_t>(i)]);
        corners.setPoint(i, p.x, p.y);
    }
    return corners;
}

void fillMasked(QPainter& painter, const QPolygon& corners, ColourRef colour) {
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qtColour(colour));
    painter.drawPolygon(corners);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
}

// A tag is its text drawn in the outline colour one pixel aside in each of eight directions, then
// in white on top. Each text is shaped once per paint, and its eight outline copies go to the
// painter as one run: the same glyphs blended onto the same pixels in the same order as eight
// draws, at the cost of one. (An image of the finished label would blend once where the copies
// blend nine times, and round differently.)
constexpr std::array<QPoint, 8> outlineSteps{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

struct TagLabel {
    int width = 0;
    // The runs hold the glyphs drawText would draw, positioned from the text's baseline origin.
    qreal baseline = 0;
    QList<QGlyphRun> outline;
    QList<QGlyphRun> text;
};

QGlyphRun shifted(const QGlyphRun& run, QPointF step) {
    QGlyphRun copy = run;
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) {
        position += step;
    }
    copy.setPositions(positions);
    copy.setBoundingRect(run.boundingRect().translated(step));
    return copy;
}

QList<QGlyphRun> outlineRuns(const QList<QGlyphRun>& runs) {
    QList<QGlyphRun> outline;
    if (runs.size() != 1) {
        // Glyphs of several fonts: one run per font and direction keeps the order of the draws.
        for (const QPoint step : outlineSteps) {
            for (const QGlyphRun& run : runs) {
                outline << shifted(run, step);
            }
        }
        return outline;
    }
    const QGlyphRun& run = runs.front();
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(run.glyphIndexes().size() * qsizetype(outlineSteps.size()));
    positions.reserve(indexes.capacity());
    for (const QPoint step : outlineSteps) {
        indexes << run.glyphIndexes();
        for (const QPointF& position : run.positions()) {
            positions << position + step;
        }
    }
    QGlyphRun merged = run;
    merged.setGlyphIndexes(indexes);
    merged.setPositions(positions);
    merged.setBoundingRect(run.boundingRect().adjusted(-1, -1, 1, 1));
    return {merged};
}

TagLabel shapeTag(const QPainter& painter, const std::string& name) {
    const QString text = QString::fromStdString(name);
    QTextLayout layout(text, painter.font(), painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return {tagTextWidth(painter.fontMetrics(), name), line.ascent(), outlineRuns(runs), runs};
}

// The labels shaped in one paint, by text.
using TagLabels = std::unordered_map<std::string, TagLabel>;

const TagLabel& labelOf(TagLabels& labels, const QPainter& painter, const std::string& name) {
    auto found = labels.find(name);
    if (found == labels.end()) {
        found = labels.emplace(name, shapeTag(painter, name)).first;
    }
    return found->second;
}

void drawRuns(QPainter& painter, const QList<QGlyphRun>& runs, QPointF origin) {
    for (const QGlyphRun& run : runs) {
        painter.drawGlyphRun(origin, run);
    }
}

void drawIdTag(QPainter& painter, const ViewGeometry& g, const AutogenObject& object, TagLabels& labels) {
    const TagLabel& label = labelOf(labels, painter, object.displayName);
    const ScreenPoint anchor = idTagAnchor(g, object);
    const QPointF origin(anchor.x - label.width / 2, anchor.y - label.baseline);
    painter.setPen(qtColour(tagOutline));
    drawRuns(painter, label.outline, origin);
    painter.setPen(Qt::white);
    drawRuns(painter, label.text, origin);
}

bool mayShow(const QPolygon& corners, const QRect& client) {
    return corners.boundingRect().adjusted(-1, -1, 1, 1).intersects(client);
}

void drawObjectList(QPainter& painter, const QRect& area, const TileScene& scene, ObjectKind kind,
                    const ObjectList& objects) {
    const ViewGeometry& g = *scene.geometry;
    for (const AutogenObject& object : objects) {
        const QPolygon corners = screenCorners(g, object);
        if (!mayShow(corners, area)) {
            continue;
        }
        const KindColours& colours = scene.colours.forObject(kind, object);
        if (scene.shadeObjects) {
            fillMasked(painter, corners, colours.fill);
        }
        painter.setPen(cosmeticPen(colours.front));
        painter.drawLine(corners.point(0), corners.point(1));
        painter.setPen(cosmeticPen(colours.frame));
        const QPoint rest[] = {corners.point(1), corners.point(2), corners.point(3), corners.point(0)};
        painter.drawPolyline(rest, 4);
    }
}

// After every object is drawn, so no fill (not even the object's own) covers a tag.
void drawIdTags(QPainter& painter, const QRect& client, const QRect& area, const TileScene& scene,
                ObjectKind kind, const ObjectList& objects, TagLabels& labels) {
    if (!scene.showIdTags || !carriesIdTag(kind)) {
        return;
    }
    painter.setFont(idTagFont());
    // A tag may stick out of its object; keep a margin for it.
    const QRect reach = client.adjusted(-200, -20, 200, 20);
    const bool wholeClient = area.contains(client);
    const TagMetrics metrics = wholeClient ? TagMetrics{} : idTagMetrics(true);
    const ClientRect areaRect = toClientRect(area);
    for (const AutogenObject& object : objects) {
        if (!mayShow(screenCorners(*scene.geometry, object), reach)) {
            continue;
        }
        if (wholeClient || objectArea(*scene.geometry, object, kind, metrics).intersects(areaRect)) {
            drawIdTag(painter, *scene.geometry, object, labels);
        }
    }
}

ColourRef rubberBandColour(DrawMode mode) {
    switch (mode) {
    case DrawMode::Select:
        return 0x96C8C8;
    case DrawMode::ZoomArea:
        return 0x908E85;
    case DrawMode::VegArea:
        return 0x19FF32;
    default:
        return 0x37FFFF;
    }
}

ColourRef placementColour(DrawMode mode) {
    switch (mode) {
    case DrawMode::House:
        return 0x0000FF;
    case DrawMode::RowHouse:
        return 0xFF00FF;
    case DrawMode::LibObject:
        return 0xFFFF00;
    default:
        return 0xFF0000;
    }
}

void drawLinePoints(QPainter& painter, const ViewGeometry& g, std::span<const TilePoint> points) {
    QPolygon line;
    for (const TilePoint& p : points) {
        const ScreenPoint s = g.tileToScreen(p);
        line << QPoint(s.x, s.y);
    }
    painter.setPen(cosmeticPen(0xFFFFFF));
    painter.drawPolyline(line);
}

void drawShapeInProgress(QPainter& painter, const ViewGeometry& g, const ShapeInProgress& shape) {
    const DrawMode mode = shape.mode;
    const bool bandMode = mode == DrawMode::Select || mode == DrawMode::SmartBand ||
                          mode == DrawMode::ZoomArea || mode == DrawMode::VegArea;
    if (bandMode && shape.state == DragState::Dragging && shape.drawn != nullptr) {
        const ScreenPoint p0 = g.tileToScreen(shape.drawn->corners[0]);
        const ScreenPoint p2 = g.tileToScreen(shape.drawn->corners[2]);
        painter.setPen(cosmeticPen(rubberBandColour(mode)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(p0.x, p0.y), QPoint(p2.x, p2.y)).normalized().adjusted(0, 0, -1, -1));
    } else if ((mode == DrawMode::VegArea || isPlacingMode(mode)) && shape.state == DragState::Collecting) {
        drawLinePoints(painter, g, shape.points);
    } else if (isPlacingMode(mode) && shape.drawn != nullptr &&
               (shape.state == DragState::FrontEdge || shape.state == DragState::Dragging)) {
        const QPolygon corners = screenCorners(g, *shape.drawn);
        fillMasked(painter, corners, placementColour(mode));
        painter.setPen(cosmeticPen(0xFFFFFF));
        painter.drawLine(corners.point(0), corners.point(1));
        if (shape.state == DragState::Dragging) {
            painter.setPen(cosmeticPen(0x000000));
            const QPoint rest[] = {corners.point(1), corners.point(2), corners.point(3), corners.point(0)};
            painter.drawPolyline(rest, 4);
        }
    }
}

// A paint of the whole client area sets no clip, so it takes the painter's plainest paths.
void limitTo(QPainter& painter, const QRect& client, const QRect& area) {
    if (!area.contains(client)) {
        painter.setClipRect(area, Qt::IntersectClip);
    }
}

} // namespace

QFont idTagFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    // Fixed rather than left to the system's font settings, so a picture's labels come out alike
    // wherever it is painted.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

TagMetrics idTagMetrics(bool shown) {
    const QFontMetrics metrics(idTagFont());
    return {shown, [metrics](const std::string& text) { return tagTextWidth(metrics, text); },
            metrics.ascent(), metrics.descent()};
}

void paintSceneBackground(QPainter& painter, QSize clientSize, const TileScene& scene, const QRect& area) {
    const QRect client(QPoint(0, 0), clientSize);
    painter.save();
    limitTo(painter, client, area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area.intersected(client), Qt::black);
    drawBitmaps(painter, client, scene);
    painter.restore();
}

void paintSceneObjects(QPainter& painter, QSize clientSize, const TileScene& scene, const QRect& area) {
    const QRect client(QPoint(0, 0), clientSize);
    painter.save();
    limitTo(painter, client, area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (scene.objects != nullptr) {
        const ConstKindLists& lists = *scene.objects;
        for (ObjectKind kind : drawingOrder) {
            drawObjectList(painter, area, scene, kind, lists[static_cast<std::size_t>(kind)].get());
        }
        TagLabels labels;
        for (ObjectKind kind : drawingOrder) {
            drawIdTags(painter, client, area, scene, kind, lists[static_cast<std::size_t>(kind)].get(),
                       labels);
        }
    }
    drawShapeInProgress(painter, *scene.geometry, scene.shape);
    painter.restore();
}

void paintTileScene(QPainter& painter, QSize clientSize, const TileScene& scene) {
    const QRect client(QPoint(0, 0), clientSize);
    paintSceneBackground(painter, clientSize, scene, client);
    paintSceneObjects(painter, clientSize, scene, client);
}

} // namespace sylva
