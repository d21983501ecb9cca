// The one drawing function of a tile: its bitmap and the eight neighbours around it, every
// object in drawing order and colour, ID tags and the shape being drawn. The editor view and the
// headless picture of a tile both paint through it, so the two always agree.
#pragma once

#include "core/model/objectlist.h"
#include "core/view/drawmode.h"
#include "core/view/scenefootprint.h"
#include "core/view/viewcolours.h"
#include "core/view/viewgeometry.h"

#include <QImage>
#include <QPolygon>
#include <QRect>
#include <array>
#include <span>
#include <vector>

class QPainter;

namespace sylva {

// Neighbour squares, in the order north-west, north, north-east, west, east, south-west, south,
// south-east.
constexpr int neighbourCount = 8;

// The shape the mouse is drawing: its draw mode, the gesture's state, the shape in tile units and
// the vertices of a line or polygon being collected.
struct ShapeInProgress {
    DrawMode mode = DrawMode::SmartSelect;
    DragState state = DragState::Idle;
    const AutogenObject* drawn = nullptr;
    std::span<const TilePoint> points;
};

struct TileScene {
    const ViewGeometry* geometry = nullptr;
    // A null image is a bitmap that is not loaded.
    QImage tile;
    std::array<QImage, neighbourCount> neighbours;
    const ConstKindLists* objects = nullptr;
    ViewColours colours;
    bool shadeObjects = true;
    bool showIdTags = false;
    ShapeInProgress shape;
};

// Paints the scene into a client area of the given size (the painter's origin is the client's top
// left).
void paintTileScene(QPainter& painter, QSize client, const TileScene& scene);

// The two layers of that paint, each limited to `area` of the client (painting several areas
// gives the pixels of one paint of their union): the black ground with the bitmaps and the
// tile's frame; then the objects, their ID tags and the shape being drawn.
void paintSceneBackground(QPainter& painter, QSize client, const TileScene& scene, const QRect& area);
void paintSceneObjects(QPainter& painter, QSize client, const TileScene& scene, const QRect& area);

// An object with its corners on screen and what it may change: its outline with a pixel round it,
// and, when its ID tag is shown, the area of the object with the tag (null otherwise).
struct PlacedObject {
    const AutogenObject* object = nullptr;
    QPolygon corners;
    QRect reach;
    QRect tagArea;
};

// Every object of a scene placed once for a paint in several parts, so each part draws only the
// objects that reach it.
struct PlacedObjects {
    std::array<std::vector<PlacedObject>, std::tuple_size_v<ConstKindLists>> kinds;
};

// With `forParts` false, for one paint of the whole client, a shown tag's area is left as the
// client with the margin a tag may stick out by, which spares measuring every tag.
PlacedObjects placeObjects(QSize client, const TileScene& scene, bool forParts = true);

// The objects layer of `area` from objects placed beforehand: the pixels paintSceneObjects gives.
void paintPlacedObjects(QPainter& painter, QSize client, const TileScene& scene, const PlacedObjects& placed,
                        const QRect& area);

// How much room an ID tag takes, measured in the font tags are drawn in.
TagMetrics idTagMetrics(bool shown);

// The font of ID tags.
QFont idTagFont();

} // namespace sylva
