// ID tags drawn from each text's label, shaped once and kept, give the pixels of the plain way: the
// text shaped for every tag and drawn nine times, eight times in the outline colour one pixel
// aside and once in white, over whatever lies below.
#include "core/model/autogentile.h"
#include "core/settings/settings.h"
#include "core/view/scenefootprint.h"
#include "gui/view/tagwidths.h"
#include "gui/view/tilepainter.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sylva {
namespace {

QImage patterned(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, ((x ^ y) * 29) & 0xFF));
        }
    }
    return image;
}

void drawNineTimes(QPainter& painter, const ViewGeometry& g, const AutogenObject& object) {
    QTextLayout layout(QString::fromStdString(object.displayName), painter.font(), painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const ScreenPoint anchor = idTagAnchor(g, object);
    const QPoint at(anchor.x - tagTextWidth(painter.fontMetrics(), object.displayName) / 2, anchor.y);
    const auto draw = [&](QPoint origin) {
        for (const QGlyphRun& run : layout.glyphRuns()) {
            painter.drawGlyphRun(QPointF(origin.x(), origin.y() - line.ascent()), run);
        }
    };
    painter.setPen(QColor(0x20, 0x20, 0x20));
    for (const QPoint step : {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0), QPoint(1, 0),
                              QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)}) {
        draw(at + step);
    }
    painter.setPen(Qt::white);
    draw(at);
}

TEST(IdTagsTest, EachLabelGivesThePixelsOfNineDrawsOfItsText) {
    ViewGeometry geometry;
    geometry.setImageSize(256, 256);
    geometry.setClientSize(700, 500);
    geometry.setZoom(2.0f);
    AutogenTile tile;
    // Repeated texts, tags over each other, over fills and the picture; glyphs from more than one
    // font.
    const std::vector<std::string> names{"Shed", "Barn 12", "Shed", "Hütte ∑ 家屋", "Shed", "W", "Barn 12"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float x = 0.05f + 0.09f * static_cast<float>(i);
        const float y = 0.1f + 0.03f * static_cast<float>(i % 3);
        AutogenObject object;
        object.corners = {TilePoint{x, y}, TilePoint{x + 0.2f, y}, TilePoint{x + 0.2f, y + 0.15f},
                          TilePoint{x, y + 0.15f}};
        object.displayName = names[i];
        tile.addLibObject(object);
    }
    const ConstKindLists lists = std::as_const(tile).kindLists();
    TileScene scene;
    scene.geometry = &geometry;
    scene.tile = patterned(256);
    scene.objects = &lists;
    scene.colours = ViewColours::fromSettings(Settings{});

    // Labels are kept between paints: a second paint draws them from the first one's shaping, and
    // a device of another resolution (larger glyphs) gets labels of its own.
    const QSize client(700, 500);
    for (const int dotsPerMetre : {3780, 3780, 7559, 3780}) {
        QImage expected(client, QImage::Format_RGB32);
        expected.setDotsPerMeterX(dotsPerMetre);
        expected.setDotsPerMeterY(dotsPerMetre);
        QImage painted = expected;
        scene.showIdTags = false;
        {
            QPainter painter(&expected);
            paintTileScene(painter, client, scene);
            painter.setFont(idTagFont());
            for (const AutogenObject& object : tile.list(ObjectKind::LibObject)) {
                drawNineTimes(painter, geometry, object);
            }
        }
        scene.showIdTags = true;
        {
            QPainter painter(&painted);
            paintTileScene(painter, client, scene);
        }
        EXPECT_EQ(painted, expected) << dotsPerMetre << " dots per metre";
    }
}

} // namespace
} // namespace sylva
