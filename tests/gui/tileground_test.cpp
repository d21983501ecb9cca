// The black ground is filled only where no opaque bitmap lies; every other pixel must still get a
// bitmap's colour, at any zoom and scroll, whatever the image held before. A pixel left unwritten
// shows as a difference between a paint over black and a paint over another colour.
#include "gui/view/tilepainter.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace sylva {
namespace {

QImage patterned(int side, int seed) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11 + seed) & 0xFF, (x * 5 + y * 53) & 0xFF, (x ^ y) & 0xFF));
        }
    }
    return image;
}

QImage backgroundOver(QRgb before, const TileScene& scene, QSize client, const QRect& area) {
    QImage image(client, QImage::Format_RGB32);
    image.fill(before);
    QPainter painter(&image);
    paintSceneBackground(painter, client, scene, area);
    return image;
}

TEST(TileGroundTest, EveryPixelOfTheBackgroundIsPaintedWhateverLayBelow) {
    struct Case {
        float zoom;
        int side;
        int scrollX;
        int scrollY;
    };
    // Zooms below one (smooth scaling), fractional and large ones; sides that are and are not
    // powers of two; scrolls that leave the tile partly out of the client.
    const Case cases[] = {{0.37f, 300, 0, 0},      {0.5f, 256, -40, 17}, {1.0f, 256, 0, 0},
                          {1.0f, 300, 131, -77},   {2.5f, 300, 250, 90}, {3.3f, 257, -300, 211},
                          {30.0f, 256, 3000, 2000}};
    const QSize client(640, 420);
    for (const Case& c : cases) {
        ViewGeometry geometry;
        geometry.setImageSize(c.side, c.side);
        geometry.setClientSize(client.width(), client.height());
        geometry.setZoom(c.zoom);
        geometry.scrollX += c.scrollX;
        geometry.scrollY += c.scrollY;
        TileScene scene;
        scene.geometry = &geometry;
        scene.tile = patterned(c.side, 0);
        for (std::size_t i = 0; i < scene.neighbours.size(); ++i) {
            scene.neighbours[i] = patterned(c.side, static_cast<int>(i + 1) * 40);
        }
        // A neighbour that is not loaded, and one with an alpha channel, show the ground.
        scene.neighbours[4] = QImage();
        scene.neighbours[6] = scene.neighbours[6].convertToFormat(QImage::Format_ARGB32);
        for (const QRect& area : {QRect(QPoint(0, 0), client), QRect(37, 23, 301, 257)}) {
            EXPECT_EQ(backgroundOver(qRgb(255, 0, 255), scene, client, area).copy(area),
                      backgroundOver(qRgb(0, 0, 0), scene, client, area).copy(area))
                << "zoom " << c.zoom << ", side " << c.side << ", scroll " << c.scrollX << "/" << c.scrollY;
        }
    }
}

} // namespace
} // namespace sylva
