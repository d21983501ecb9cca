// Painting a tile scene with QPainter.
#include "gui/view/tilepainter.h"

#include "core/view/screenpixel.h"
#include "gui/view/clientrectqt.h"
#include "gui/view/taglabels.h"
#include "gui/view/tagwidths.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

namespace sylva {

namespace {

// The thin frame that shows the tile's edge at every zoom, over any picture.
constexpr ColourRef tileFrame = 0xBEBEBE;
// Tags are white with this outline, so they read on light fills and pictures alike.
constexpr ColourRef tagOutline = 0x202020;

// Alpha is left at its default of 255, so pens and brushes made from a ColourRef are opaque. The
// channels go through redOf, greenOf and blueOf because QColor would read a bare number in its own
// byte order.
QColor qtColour(ColourRef c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

// Width 0 and the cosmetic flag keep the line one device pixel wide under whatever transform the
// painter carries.
QPen cosmeticPen(ColourRef c) {
    QPen pen(qtColour(c));
    pen.setWidth(0);
    pen.setCosmetic(true);
    return pen;
}

// Where a bitmap goes: stretched to the square `target`, of which only the part inside the client
// is drawn.
struct BitmapPlace {
    // Borrowed from the scene, so a place must not outlive the TileScene it was made from.
    const QImage* image = nullptr;
    QRect target;
};

// The tile comes first and the neighbours follow in the order of `scene.neighbours`;
// drawGroundAndBitmaps takes the front one for the tile's frame. With a side of 500 and the tile
// at (100, 100), the north-west neighbour lands at (-400, -400).
std::vector<BitmapPlace> bitmapPlaces(const TileScene& scene) {
    const ViewGeometry& g = *scene.geometry;
    const int a = g.originX - g.scrollX;
    const int c = g.originY - g.scrollY;
    // The side is turned into whole pixels once and shared by all nine squares, so neighbours meet
    // without a gap or an overlap. It comes from the width alone: every bitmap is stretched to a
    // square.
    const int f = saturatedPixel(static_cast<float>(g.imageWidth) * g.zoom);
    // At no size there is nothing to place, and the empty list also tells the caller to leave out
    // the frame.
    if (f <= 0) {
        return {};
    }
    std::vector<BitmapPlace> places{{&scene.tile, QRect(a, c, f, f)}};
    // Must keep the order of `scene.neighbours`, as the index pairs the two. Screen y grows
    // downwards, so -1 is north.
    static constexpr std::array<QPoint, neighbourCount> steps{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    for (int i = 0; i < neighbourCount; ++i) {
        const QPoint step = steps[static_cast<std::size_t>(i)];
        places.push_back({&scene.neighbours[static_cast<std::size_t>(i)],
                          QRect(a + step.x() * f, c + step.y() * f, f, f)});
    }
    return places;
}

// The source pixels of `image` that cover the visible part of `target` with a pixel to spare on
// each side, and where they go: so whatever the zoom, only the visible source pixels are scaled,
// and every visible pixel of the target gets one.
struct VisiblePart {
    // In client pixels: the clip that trims off what the spare source pixels add.
    QRect visible;
    // In pixels of the image, on whole-pixel edges.
    QRectF source;
    // In client pixels; it may stick out of `visible` on each side.
    QRectF destination;
};

// For example, a 100 pixel wide image on a target from x = -50, 200 wide, in a client 100 wide:
// the scale is 2 and 0 to 99 is visible. Left is floor(50 / 2) - 1 = 24 and right is ceil(150 / 2)
// + 1 = 76, so source columns 24 to 75 go to x = -2, 104 wide, which covers the visible part.
std::optional<VisiblePart> visiblePart(const QImage& image, const QRect& target, const QRect& client) {
    const QRect visible = target.intersected(client);
    // The null test must come before the scales, which divide by the image's size. A bitmap that
    // is not loaded drops out here and leaves its square to the ground.
    if (visible.isEmpty() || image.isNull()) {
        return std::nullopt;
    }
    const double scaleX = static_cast<double>(target.width()) / image.width();
    const double scaleY = static_cast<double>(target.height()) / image.height();
    const int left = std::max(0, static_cast<int>(std::floor((visible.left() - target.left()) / scaleX)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor((visible.top() - target.top()) / scaleY)) - 1);
    // `right` and `bottom` are exclusive, while QRect::right() is the last column inside, hence
    // the + 1 within the division. The + 1 after it is the spare pixel, cut off at the image's
    // edge.
    const int right = std::min(
        image.width(), static_cast<int>(std::ceil((visible.right() + 1 - target.left()) / scaleX)) + 1);
    const int bottom = std::min(
        image.height(), static_cast<int>(std::ceil((visible.bottom() + 1 - target.top()) / scaleY)) + 1);
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    // The destination is worked back from the whole source pixels at the same scale, so each pixel
    // lands where drawing the entire image into `target` would put it. Using `visible` here
    // instead would shift and stretch the picture as it scrolls.
    return VisiblePart{visible, QRectF(left, top, right - left, bottom - top),
                       QRectF(target.left() + left * scaleX, target.top() + top * scaleY,
                              (right - left) * scaleX, (bottom - top) * scaleY)};
}

void drawVisiblePart(QPainter& painter, const QImage& image, const VisiblePart& part, bool smooth) {
    painter.save();
    // Intersecting keeps the clip limitTo may have set; replacing it would let a partial paint
    // write outside its area.
    painter.setClipRect(part.visible, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(part.destination, image, part.source);
    painter.restore();
}

// The black ground under the bitmaps, then the bitmaps. An opaque bitmap gives every pixel of its
// visible part a colour of its own, so the ground is filled only where none lies: at a low zoom
// that is most of the client, and filling it all would write every pixel twice.
void drawGroundAndBitmaps(QPainter& painter, const QRect& area, const QRect& client, const TileScene& scene) {
    const ViewGeometry& g = *scene.geometry;
    // Smoothing serves shrinking; from zoom 1 up, source pixels stay sharp squares.
    const bool smooth = g.zoom < 1.0f;
    const std::vector<BitmapPlace> places = bitmapPlaces(scene);
    std::vector<std::pair<const QImage*, VisiblePart>> parts;
    QRegion ground(area.intersected(client));
    for (const BitmapPlace& place : places) {
        // Cut against the client, not `area`, so each partial paint scales from the same
        // rectangles and the parts join without a seam.
        if (const auto part = visiblePart(*place.image, place.target, client)) {
            parts.emplace_back(place.image, *part);
            // A bitmap with an alpha channel may let the ground show through, so the black stays
            // beneath it.
            if (!place.image->hasAlphaChannel()) {
                ground -= part->visible;
            }
        }
    }
    for (const QRect& rect : ground) {
        painter.fillRect(rect, Qt::black);
    }
    for (const auto& [image, part] : parts) {
        drawVisiblePart(painter, *image, part, smooth);
    }
    if (places.empty()) {
        return;
    }
    // The first place is the tile itself, framed even when its image is null.
    const QRect tile = places.front().target;
    const int a = tile.left();
    const int c = tile.top();
    const int f = tile.width();
    painter.setPen(cosmeticPen(tileFrame));
    // The frame runs just outside the square: with a = 100 and f = 500 it lies at 99 and 600,
    // while the tile covers 100 to 599. It is drawn after the bitmaps because it lies on the
    // neighbours' pixels.
    const QPoint frame[] = {{a - 1, c - 1}, {a + f, c - 1}, {a + f, c + f}, {a - 1, c + f}, {a - 1, c - 1}};
    painter.drawPolyline(frame, 5);
}

// Keeps the corners' order, on which the drawing relies: the edge from point 0 to point 1 is the
// front edge, drawn in a colour of its own.
QPolygon screenCorners(const ViewGeometry& g, const AutogenObject& object) {
    QPolygon corners(4);
    for (int i = 0; i < 4; ++i) {
        const ScreenPoint p = g.tileToScreen(object.corners[static_cast<std::size_t>(i)]);
        corners.setPoint(i, p.x, p.y);
    }
    return corners;
}

// The fill is ANDed bit by bit with what is already painted, so the picture shows through: a
// channel of 255 keeps the pixel's value, 0 clears it, and 200 over 100 gives 64. The bitmaps must
// therefore be down first; over black the fill leaves black. The pen is left at NoPen, so a caller
// sets its own before drawing lines.
void fillMasked(QPainter& painter, const QPolygon& corners, const QBrush& brush) {
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(corners);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
}

// Makes a brush for each call, which suits the one shape in progress; the object loop takes its
// brushes from ColourTools.
void fillMasked(QPainter& painter, const QPolygon& corners, ColourRef colour) {
    fillMasked(painter, corners, QBrush(qtColour(colour)));
}

// The pens and brushes of the few colours objects are drawn in, each made once a paint: making
// them anew for every object costs more than drawing a small one.
class ColourTools {
  public:
    // The reference stays good while the ColourTools lives: an unordered_map keeps its elements in
    // place when later colours make it grow.
    const QPen& pen(ColourRef c) {
        auto found = pens_.find(c);
        if (found == pens_.end()) {
            found = pens_.emplace(c, cosmeticPen(c)).first;
        }
        return found->second;
    }

    const QBrush& brush(ColourRef c) {
        auto found = brushes_.find(c);
        if (found == brushes_.end()) {
            found = brushes_.emplace(c, QBrush(qtColour(c))).first;
        }
        return found->second;
    }

  private:
    std::unordered_map<ColourRef, QPen> pens_;
    std::unordered_map<ColourRef, QBrush> brushes_;
};

// Draws in the painter's current pen, so the caller sets the colour first. `origin` is the start
// of the text's baseline, not its top left corner.
void drawRuns(QPainter& painter, const QList<QGlyphRun>& runs, QPointF origin) {
    for (const QGlyphRun& run : runs) {
        painter.drawGlyphRun(origin, run);
    }
}

struct TagPens {
    QPen outline{qtColour(tagOutline)};
    QPen text{QColor(Qt::white)};
};

// The painter must already have the tag font set, as the label is shaped in it. The label's
// reference is used up before the next tag asks for its own.
void drawIdTag(QPainter& painter, const ViewGeometry& g, const AutogenObject& object, TagLabels& labels,
               const TagPens& pens) {
    const TagLabel& label = labels.of(painter, object.displayName);
    const ScreenPoint anchor = idTagAnchor(g, object);
    // The halving is in whole numbers: a label 41 wide starts 20 pixels left of the anchor.
    const QPointF origin(anchor.x - label.width / 2, anchor.y - label.baseline);
    painter.setPen(pens.outline);
    drawRuns(painter, label.outline, origin);
    painter.setPen(pens.text);
    drawRuns(painter, label.text, origin);
}

// Corners from x = 10 to 20 give a reach of 9 to 21. A reach that is too small would make a
// partial paint skip an object whose outline touches it, leaving a gap in the line.
QRect outlineReach(const QPolygon& corners) {
    return corners.boundingRect().adjusted(-1, -1, 1, 1);
}

// Each object is finished, fill and outline, before the next, so a later object's fill also masks
// the lines of an earlier one beneath it.
void drawPlacedObjects(QPainter& painter, const TileScene& scene, ObjectKind kind,
                       const std::vector<const PlacedObject*>& placed, ColourTools& tools) {
    for (const PlacedObject* p : placed) {
        const QPolygon& corners = p->corners;
        const KindColours& colours = scene.colours.forObject(kind, *p->object);
        if (scene.shadeObjects) {
            fillMasked(painter, corners, tools.brush(colours.fill));
        }
        painter.setPen(tools.pen(colours.front));
        painter.drawLine(corners.point(0), corners.point(1));
        painter.setPen(tools.pen(colours.frame));
        // The other three edges, from the front edge's end round to its start. Drawn second, they
        // give the shared corner pixels the frame colour.
        const QPoint rest[] = {corners.point(1), corners.point(2), corners.point(3), corners.point(0)};
        painter.drawPolyline(rest, 4);
    }
}

// After every object is drawn, so no fill (not even the object's own) covers a tag.
void drawPlacedTags(QPainter& painter, const TileScene& scene,
                    const std::vector<const PlacedObject*>& tagged) {
    if (tagged.empty()) {
        return;
    }
    // The font has to be set before tagLabels is asked, since that picks the labels by the
    // painter's font and device.
    painter.setFont(idTagFont());
    TagLabels& labels = tagLabels(painter);
    const TagPens pens;
    for (const PlacedObject* p : tagged) {
        drawIdTag(painter, *scene.geometry, *p->object, labels, pens);
    }
}

// Called for the four band modes alone, so the default is the colour of SmartBand.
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

// These serve as masks in fillMasked: each channel is full or zero, so the fill keeps some
// channels of the picture and clears the others.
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

// The line is left open: no edge joins the last point to the first.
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
    // VegArea draws both ways, a band while Dragging and a line while Collecting, so it is told
    // apart by the state as well as the mode.
    const bool bandMode = mode == DrawMode::Select || mode == DrawMode::SmartBand ||
                          mode == DrawMode::ZoomArea || mode == DrawMode::VegArea;
    if (bandMode && shape.state == DragState::Dragging && shape.drawn != nullptr) {
        const ScreenPoint p0 = g.tileToScreen(shape.drawn->corners[0]);
        const ScreenPoint p2 = g.tileToScreen(shape.drawn->corners[2]);
        painter.setPen(cosmeticPen(rubberBandColour(mode)));
        painter.setBrush(Qt::NoBrush);
        // A QRect from two points includes both, and a one pixel outline reaches one pixel past
        // the rectangle's width. Dragged from 10 to 20 the width is 11, and taking one off makes
        // the outline end on 20. Normalizing lets the drag run in any direction.
        painter.drawRect(QRect(QPoint(p0.x, p0.y), QPoint(p2.x, p2.y)).normalized().adjusted(0, 0, -1, -1));
    } else if ((mode == DrawMode::VegArea || isPlacingMode(mode)) && shape.state == DragState::Collecting) {
        drawLinePoints(painter, g, shape.points);
    } else if (isPlacingMode(mode) && shape.drawn != nullptr &&
               (shape.state == DragState::FrontEdge || shape.state == DragState::Dragging)) {
        const QPolygon corners = screenCorners(g, *shape.drawn);
        fillMasked(painter, corners, placementColour(mode));
        painter.setPen(cosmeticPen(0xFFFFFF));
        painter.drawLine(corners.point(0), corners.point(1));
        // In the FrontEdge state the front edge alone is outlined.
        if (shape.state == DragState::Dragging) {
            painter.setPen(cosmeticPen(0x000000));
            const QPoint rest[] = {corners.point(1), corners.point(2), corners.point(3), corners.point(0)};
            painter.drawPolyline(rest, 4);
        }
    }
}

// A paint of the whole client area sets no clip, so it takes the painter's plainest paths.
void limitTo(QPainter& painter, const QRect& client, const QRect& area) {
    // Intersects with the clip the caller's painter already has. Callers run it between save and
    // restore, so the limit ends with the paint.
    if (!area.contains(client)) {
        painter.setClipRect(area, Qt::IntersectClip);
    }
}

} // namespace

// The size is in points, so the pixels a tag takes depend on the device's resolution. Measuring
// and drawing both take the font from here; a change in one place alone would make tag areas
// disagree with the tags drawn.
QFont idTagFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

// The lambda holds its own copy of the metrics, so the result may outlive this call.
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
    drawGroundAndBitmaps(painter, area, client, scene);
    painter.restore();
}

// The result points at the objects in the scene's lists and holds corners for the present
// geometry, so it must be used before either changes.
PlacedObjects placeObjects(QSize clientSize, const TileScene& scene, bool forParts) {
    PlacedObjects placed;
    if (scene.objects == nullptr) {
        return placed;
    }
    const ViewGeometry& g = *scene.geometry;
    const QRect client(QPoint(0, 0), clientSize);
    // A tag may stick out of its object; keep a margin for it.
    const QRect tagReach = client.adjusted(-200, -20, 200, 20);
    // The default metrics are not read: without `forParts` the tag area below is taken from the
    // margin instead of being measured.
    const TagMetrics metrics = forParts ? idTagMetrics(true) : TagMetrics{};
    for (const ObjectKind kind : drawingOrder) {
        const auto k = static_cast<std::size_t>(kind);
        const bool tags = scene.showIdTags && carriesIdTag(kind);
        for (const AutogenObject& object : (*scene.objects)[k].get()) {
            PlacedObject& p =
                placed.kinds[k].emplace_back(PlacedObject{&object, screenCorners(g, object), {}, {}});
            p.reach = outlineReach(p.corners);
            // An object out of reach of the margin keeps a null tag area, which paintPlacedObjects
            // takes as no tag.
            if (tags && p.reach.intersects(tagReach)) {
                p.tagArea = forParts ? toQRect(objectArea(g, object, kind, metrics)) : tagReach;
            }
        }
    }
    return placed;
}

void paintPlacedObjects(QPainter& painter, QSize clientSize, const TileScene& scene,
                        const PlacedObjects& placed, const QRect& area) {
    const QRect client(QPoint(0, 0), clientSize);
    painter.save();
    limitTo(painter, client, area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // When the whole client is painted, every tag that has an area is drawn without a test.
    const bool wholeClient = area.contains(client);
    ColourTools tools;
    std::array<std::vector<const PlacedObject*>, std::tuple_size_v<ConstKindLists>> tagged;
    for (const ObjectKind kind : drawingOrder) {
        const auto k = static_cast<std::size_t>(kind);
        std::vector<const PlacedObject*> reaching;
        for (const PlacedObject& p : placed.kinds[k]) {
            // Object and tag are tested apart, because a tag can stick out into an area its object
            // does not reach.
            if (p.reach.intersects(area)) {
                reaching.push_back(&p);
            }
            if (!p.tagArea.isNull() && (wholeClient || p.tagArea.intersects(area))) {
                tagged[k].push_back(&p);
            }
        }
        drawPlacedObjects(painter, scene, kind, reaching, tools);
    }
    // A second pass over the kinds, since tags drawn in the first would be masked by the fills of
    // later kinds.
    for (const ObjectKind kind : drawingOrder) {
        drawPlacedTags(painter, scene, tagged[static_cast<std::size_t>(kind)]);
    }
    // Drawn for each area without a test of its reach; the clip keeps what falls inside. It comes
    // last, over the tags, and also when the scene has no objects.
    drawShapeInProgress(painter, *scene.geometry, scene.shape);
    painter.restore();
}

// Tags are measured just when `area` leaves out some of the client, since a full paint has no use
// for their exact areas.
void paintSceneObjects(QPainter& painter, QSize clientSize, const TileScene& scene, const QRect& area) {
    const bool wholeClient = area.contains(QRect(QPoint(0, 0), clientSize));
    paintPlacedObjects(painter, clientSize, scene, placeObjects(clientSize, scene, !wholeClient), area);
}

// The background must come first: the objects' fills are ANDed with it. Passing the whole client
// as the area avoids the clip and the measuring of tags.
void paintTileScene(QPainter& painter, QSize clientSize, const TileScene& scene) {
    const QRect client(QPoint(0, 0), clientSize);
    paintSceneBackground(painter, clientSize, scene, client);
    paintSceneObjects(painter, clientSize, scene, client);
}

} // namespace sylva
