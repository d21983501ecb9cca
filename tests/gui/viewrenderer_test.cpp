// The view's kept frame against one plain paint of the whole scene, after every kind of step the
// editor takes: scrolls, zooms, drags, rubber bands, placements, selection, new bitmaps, colours
// and resizes. Any stale pixel of the cache or any seam of a band shows as a difference.
#include "core/platform/crtrandom.h"
#include "core/settings/settings.h"
#include "gui/view/bandedpaint.h"
#include "gui/view/viewrenderer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sylva {
namespace {

// A picture with detail at every pixel, so a sample taken from a wrong source pixel shows.
QImage patterned(int side, int seed) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Each channel has its own step in x and y and wraps at 256: one pixel to the right
            // adds 37 to red, one down adds 11. The seed shifts the channels, so pictures made
            // with different seeds can be told apart.
            row[x] = qRgb((x * 37 + y * 11 + seed) & 0xFF, (x * 5 + y * 53 + seed * 3) & 0xFF,
                          ((x ^ y) * 29 + seed) & 0xFF);
        }
    }
    return image;
}

// Makes count objects from the given generator, which moves on with each call, so the order of the
// calls decides what a list contains.
ObjectList scattered(CrtRandom& random, int count, float size, bool named) {
    ObjectList objects;
    for (int i = 0; i < count; ++i) {
        // A draw of 0 gives -0.2 and one of 32767 gives 1.2, so some objects lie across the tile's
        // sides or wholly outside it.
        const float x = static_cast<float>(random.next()) / 32767.0f * 1.4f - 0.2f;
        const float y = static_cast<float>(random.next()) / 32767.0f * 1.4f - 0.2f;
        AutogenObject o;
        // A tilted four-sided figure, so its edges cross pixel rows and columns at a slant, where
        // a wrong clip or shift shows.
        o.corners = {TilePoint{x, y}, TilePoint{x + size, y + size * 0.3f},
                     TilePoint{x + size * 0.7f, y + size}, TilePoint{x - size * 0.3f, y + size * 0.7f}};
        // Every seventh object from the first is selected, 9 of 60, so both ways of drawing occur
        // in each list.
        o.selected = i % 7 == 0 ? 1 : 0;
        if (named) {
            o.displayName = "Barn " + std::to_string(i);
        }
        objects.push_back(o);
    }
    return objects;
}

// The view keeps small paints on one thread; these tests split them anyway, so that every band
// edge meets the objects.
constexpr int everyBandSize = 1;

// The scene points to the members geometry, lists and drawn. A test changes those members in place
// and then calls expectSameAsFullPaint, which renders through the kept frame and compares it with
// a fresh paint of the same scene.
class ViewRendererTest : public ::testing::Test {
  protected:
    ViewRendererTest() {
        CrtRandom random;
        // A fixed seed gives the same objects in each run. The five lists draw from one generator,
        // so changing a count or the order here changes the lists after it.
        random.seed(11);
        houses = scattered(random, 60, 0.02f, false);
        rowHouses = scattered(random, 40, 0.03f, false);
        libObjects = scattered(random, 40, 0.015f, true);
        vegAreas = scattered(random, 50, 0.06f, false);
        xmlObjects = scattered(random, 20, 0.02f, true);
        geometry.setImageSize(256, 256);
        geometry.setClientSize(900, 600);
        scene.geometry = &geometry;
        scene.tile = patterned(256, 0);
        for (std::size_t i = 0; i < scene.neighbours.size(); ++i) {
            // Seeds 40, 80, 120 and so on differ from the tile's 0, so a pixel taken from the
            // wrong neighbour does not match.
            scene.neighbours[i] = patterned(256, static_cast<int>(i + 1) * 40);
        }
        scene.neighbours[4] = QImage(); // an east neighbour that is not loaded
        scene.objects = &lists;
        scene.colours = ViewColours::fromSettings(Settings{});
        scene.showIdTags = true;
        scene.shape = {DrawMode::SmartSelect, DragState::Idle, &drawn, points};
    }

    // The reference picture: painted into a new image from the scene as it is now, with nothing
    // kept from earlier steps.
    QImage fullPaint() const {
        QImage image(geometry.clientWidth, geometry.clientHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        paintTileScene(painter, image.size(), scene);
        return image;
    }

    void expectSameAsFullPaint(ViewRenderer& renderer, const std::string& step) {
        renderer.render(scene);
        const QImage expected = fullPaint();
        // The rows are read by the expected size below, so a frame of another size must not get
        // that far. ASSERT leaves just this helper; the calling test goes on with its next step.
        ASSERT_EQ(renderer.frame().size(), expected.size()) << step;
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < expected.height(); ++y) {
            const auto* got = reinterpret_cast<const QRgb*>(renderer.frame().constScanLine(y));
            const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < expected.width(); ++x) {
                // The count goes up for differing pixels alone, because && skips the increment
                // when they agree. Its old value is 0 once, at the first difference, and that
                // position is reported.
                if (got[x] != want[x] && differing++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
        EXPECT_EQ(differing, 0) << step << ": first at " << first.x() << "," << first.y();
        if (differing) {
            // Written on failure, for comparing by eye. A later failing step overwrites both
            // pictures.
            renderer.frame().save("/tmp/got.png");
            expected.save("/tmp/want.png");
        }
    }

    // Measures from corner 0 in screen pixels, so the answer depends on the present scroll and
    // zoom. The list must not be empty, since the result of min_element is dereferenced.
    AutogenObject& houseNearestTo(int x, int y) {
        const auto distance = [&](const AutogenObject& o) {
            const ScreenPoint p = geometry.tileToScreen(o.corners[0]);
            return std::hypot(p.x - x, p.y - y);
        };
        return *std::min_element(
            houses.begin(), houses.end(),
            [&](const AutogenObject& a, const AutogenObject& b) { return distance(a) < distance(b); });
    }

    // Changes the offsets alone; the renderer learns of it at the next render, so several changes
    // can be gathered into one paint.
    void scrollBy(int dx, int dy) {
        geometry.scrollX += dx;
        geometry.scrollY += dy;
    }

    ObjectList houses, rowHouses, libObjects, vegAreas, xmlObjects;
    // Holds references to the five lists, so objects added, erased or moved in them are seen by
    // the next paint without building this again.
    ConstKindLists lists{std::cref(houses), std::cref(rowHouses), std::cref(libObjects), std::cref(vegAreas),
                         std::cref(xmlObjects)};
    ViewGeometry geometry;
    AutogenObject drawn;
    std::vector<TilePoint> points;
    TileScene scene;
};

void moveBy(AutogenObject& object, float dx, float dy) {
    for (TilePoint& c : object.corners) {
        c.x += dx;
        c.y += dy;
    }
}

TEST_F(ViewRendererTest, EveryStepOfAnEditingSessionMatchesAFullPaint) {
    // The steps build on one another and must keep their order: each one changes the state left by
    // the step before, and the renderer has to find out by itself what became stale.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"first paint", [] {}},
        {"nothing changed", [] {}},
        {"scroll right 40", [&] { scrollBy(40, 0); }},
        {"scroll up 37 and left 3", [&] { scrollBy(-3, -37); }},
        {"scroll and drag before one paint",
         [&] {
             scrollBy(-20, 11);
             // The house nearest the middle of the 900 by 600 client, so the drag is in view and
             // its old place must be repainted where the scroll has moved it.
             moveBy(houseNearestTo(450, 300), 0.01f, 0.0f);
         }},
        {"scroll beyond the client", [&] { scrollBy(1000, 700); }},
        {"zoom 4", [&] { geometry.setZoom(4.0f); }},
        {"scroll at zoom 4", [&] { scrollBy(13, -40); }},
        {"drag a house", [&] { moveBy(houses[3], 0.004f, 0.002f); }},
        {"drag it again", [&] { moveBy(houses[3], -0.001f, 0.003f); }},
        {"drag a tagged object", [&] { moveBy(libObjects[5], 0.01f, -0.004f); }},
        {"select a vegetation area", [&] { vegAreas[2].selected = 1; }},
        {"rename a tag", [&] { xmlObjects[1].displayName = "A much longer name than before"; }},
        {"zoom 30", [&] { geometry.setZoom(30.0f); }},
        {"scroll at zoom 30", [&] { scrollBy(-40, 25); }},
        {"zoom 0.75 (smooth)", [&] { geometry.setZoom(0.75f); }},
        {"scroll while smooth", [&] { scrollBy(40, 9); }},
        {"zoom 1.5", [&] { geometry.setZoom(1.5f); }},
        {"scroll at zoom 1.5", [&] { scrollBy(7, 40); }},
        {"rubber band",
         [&] {
             drawn.corners = {TilePoint{0.2f, 0.2f}, TilePoint{0.5f, 0.2f}, TilePoint{0.5f, 0.6f},
                              TilePoint{0.2f, 0.6f}};
             scene.shape = {DrawMode::SmartBand, DragState::Dragging, &drawn, points};
         }},
        {"rubber band grows",
         [&] {
             // One corner moves out, from 0.5, 0.6 to 0.7, 0.8, so the old outline has to
             // disappear as well as the new one appear.
             drawn.corners[2] = TilePoint{0.7f, 0.8f};
         }},
        {"rubber band ends",
         [&] {
             // The corners stay in drawn; the idle state alone has to make the band vanish from
             // the frame.
             scene.shape = {DrawMode::SmartSelect, DragState::Idle, &drawn, points};
         }},
        {"front edge of a house",
         [&] {
             // Corners 2 and 3 repeat corners 1 and 0, so the house has no depth yet and is a mere
             // line.
             drawn.corners = {TilePoint{0.4f, 0.4f}, TilePoint{0.45f, 0.41f}, TilePoint{0.45f, 0.41f},
                              TilePoint{0.4f, 0.4f}};
             scene.shape = {DrawMode::House, DragState::FrontEdge, &drawn, points};
         }},
        {"depth of the house",
         [&] {
             // The two back corners leave the front edge, and the line becomes a figure with an
             // area.
             drawn.corners[2] = TilePoint{0.44f, 0.46f};
             drawn.corners[3] = TilePoint{0.39f, 0.45f};
             scene.shape = {DrawMode::House, DragState::Dragging, &drawn, points};
         }},
        {"house placed",
         [&] {
             // The list gets a copy, so later changes to drawn do not move the placed house.
             houses.push_back(drawn);
             scene.shape = {DrawMode::House, DragState::Idle, &drawn, points};
         }},
        {"object deleted", [&] { rowHouses.erase(rowHouses.begin() + 4); }},
        {"an object line",
         [&] {
             points = {TilePoint{0.1f, 0.1f}, TilePoint{0.3f, 0.2f}, TilePoint{0.35f, 0.5f}};
             scene.shape = {DrawMode::House, DragState::Collecting, &drawn, points};
         }},
        {"new bitmap", [&] { scene.tile = patterned(256, 99); }},
        {"bitmap flipped", [&] { scene.tile = scene.tile.mirrored(false, true); }},
        {"colours", [&] { scene.colours.houses.fill = 0x00FF00; }},
        {"no shading", [&] { scene.shadeObjects = false; }},
        {"no tags", [&] { scene.showIdTags = false; }},
        {"resize", [&] { geometry.setClientSize(700, 650); }},
        {"scroll after the resize", [&] { scrollBy(-40, 0); }},
    };
    // The second pass begins with a new renderer but with the zoom, scroll, colours and tile the
    // first one ended with.
    for (int threads : {1, 4}) {
        ViewRenderer renderer(threads, everyBandSize);
        for (const auto& [name, step] : steps) {
            step();
            expectSameAsFullPaint(renderer, name + " (" + std::to_string(threads) + " threads)");
        }
        // Takes off the house placed by the steps, which is last in the list, and restores the
        // client size, so the second pass does not gather houses and its scroll beyond the client
        // is again larger than the client.
        houses.pop_back();
        geometry.setClientSize(900, 600);
    }
}

// A scroll shifts the kept frame; whatever does not shift exactly (objects across the sides, a
// vertex rounded to the other pixel, the shape being drawn) must be painted again.
TEST_F(ViewRendererTest, ScrollsInEveryDirectionMatchAFullPaint) {
    drawn.corners = {TilePoint{0.1f, 0.1f}, TilePoint{0.6f, 0.1f}, TilePoint{0.6f, 0.7f},
                     TilePoint{0.1f, 0.7f}};
    CrtRandom random;
    random.seed(5);
    // Scrolls by -60 to 60 pixels: a remainder of 0 gives -60 and one of 120 gives 60.
    const auto delta = [&random] { return static_cast<int>(random.next() % 121) - 60; };
    // The kept frame moves within itself, band by band; with 12 bands of 50 rows a scroll may
    // move rows across more than one band.
    for (const int threads : {3, 12}) {
        ViewRenderer renderer(threads, everyBandSize);
        for (const float zoom : {1.0f, 0.75f, 1.5f, 4.0f, 30.0f}) {
            geometry.setZoom(zoom);
            for (int step = 0; step < 25; ++step) {
                // Steps 7 to 9 and 17 to 19 draw the shape, so scrolls are met before it appears,
                // while it is there and after it has gone.
                const bool banding = step % 10 >= 7;
                scene.shape = banding
                                  ? ShapeInProgress{DrawMode::Select, DragState::Dragging, &drawn, points}
                                  : ShapeInProgress{DrawMode::SmartSelect, DragState::Idle, &drawn, points};
                // The steps go round in threes: 0 scrolls both ways, 1 up or down alone, 2
                // sideways alone. Step 4 therefore has dx 0 and step 5 has dy 0.
                const int dx = step % 3 == 1 ? 0 : delta();
                const int dy = step % 3 == 2 ? 0 : delta();
                scrollBy(dx, dy);
                expectSameAsFullPaint(renderer, "zoom " + std::to_string(zoom) + ", scroll " +
                                                    std::to_string(step) + " by " + std::to_string(dx) + "," +
                                                    std::to_string(dy) + ", " + std::to_string(threads) +
                                                    " threads");
            }
        }
    }
}

TEST_F(ViewRendererTest, ReportsOnlyTheRectangleOfWhatChanged) {
    geometry.setZoom(4.0f);
    // The reference stays valid because nothing else is added to houses in this test.
    AutogenObject& central = houses.emplace_back();
    central.corners = {TilePoint{0.5f, 0.5f}, TilePoint{0.51f, 0.5f}, TilePoint{0.51f, 0.51f},
                       TilePoint{0.5f, 0.51f}};
    ViewRenderer renderer(2, everyBandSize);
    // A new renderer has no frame to keep, so the first render reports the whole client; the
    // second finds nothing changed and reports an empty rectangle.
    EXPECT_EQ(renderer.render(scene), QRect(0, 0, 900, 600));
    EXPECT_TRUE(renderer.render(scene).isEmpty());
    moveBy(central, 0.001f, 0.0f);
    // Asking must not use up the change: the render below still has to paint and report this same
    // rectangle.
    const QRect moved = renderer.pendingChange(scene);
    EXPECT_FALSE(moved.isEmpty());
    // The limit is a quarter of the client, 135000 pixels, so repainting everything for one small
    // house fails.
    EXPECT_LT(moved.width() * moved.height(), 900 * 600 / 4);
    EXPECT_EQ(renderer.render(scene), moved);
}

// Bands on several threads give the pixels of one paint, at every zoom and with areas that do
// not start at the client's edge.
TEST_F(ViewRendererTest, BandedPaintEqualsASingleThreadedPaint) {
    // A paint of less than two of the view's least bands stays on the calling thread.
    EXPECT_EQ(leastBandHeight(1280, defaultLeastBandPixels), 820);
    // The height shrinks as the width grows, rounded up to whole rows: at three times the width, a
    // third of 820 is 273.3 and becomes 274.
    EXPECT_EQ(leastBandHeight(3840, defaultLeastBandPixels), 274);
    geometry.setClientSize(1600, 1200);
    for (const float zoom : {0.5f, 1.0f, 2.5f, 4.0f, 30.0f}) {
        geometry.setZoom(zoom);
        const QImage expected = fullPaint();
        PaintWorkers workers(6);
        // The second area ends at 1107 across and 1014 down, so it leaves a margin on all four
        // sides of the client.
        for (const QRect& area : {QRect(0, 0, 1600, 1200), QRect(130, 211, 977, 803)}) {
            // Starts from the finished picture, so a band that paints outside the area is caught
            // just like one that paints wrongly inside it.
            QImage banded = expected.copy();
            // Magenta marks what has still to be painted: a row left out between two bands keeps
            // the colour and fails the comparison. The painter is a temporary and lets go of the
            // image before the bands start on it.
            QPainter(&banded).fillRect(area, Qt::magenta);
            paintInBands(
                banded, area, workers,
                [this](QPainter& painter, const QRect& band) {
                    // Background first, or it would cover the objects. Both calls get the full
                    // client size along with the band, so positions are worked out for the whole
                    // view and not from the band's corner.
                    paintSceneBackground(painter, QSize(1600, 1200), scene, band);
                    paintSceneObjects(painter, QSize(1600, 1200), scene, band);
                },
                everyBandSize);
            EXPECT_EQ(banded, expected) << "zoom " << zoom << " area " << area.x();
        }
    }
}

} // namespace
} // namespace sylva
