// Paints of the editor view at zoom 1, 4 and 30: a 1024-pixel tile with its eight neighbours and
// 300 houses, 300 row houses, 300 library objects and 600 vegetation areas. `paintAtZoom` is one
// plain paint of the whole scene (the headless picture's path) into 1280 x 800 and 3840 x 2160;
// the `view` cases go through the view's kept frame on a 1280 x 800 and a 3840 x 2160 client area:
// a full paint (new bitmaps, as after a zoom or a load), a scroll by 40 pixels and one drag step of
// an object, each with the view's own thread count (threads 0) and on one thread (threads 1), the
// count used reported as "threads" and the CPU time that of the whole process.
#include "core/model/objectlist.h"
#include "core/platform/crtrandom.h"
#include "core/settings/settings.h"
#include "gui/view/bandedpaint.h"
#include "gui/view/tilepainter.h"
#include "gui/view/viewrenderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace sylva;

QGuiApplication& application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_paint_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

QImage picture(int side, QRgb base) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            row[x] = base ^ static_cast<QRgb>((x * 7 + y * 13) & 0x3F3F3F);
        }
    }
    return image;
}

ObjectList randomObjects(CrtRandom& random, int count, float size, bool named) {
    ObjectList objects;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(random.next()) / 32767.0f;
        const float y = static_cast<float>(random.next()) / 32767.0f;
        AutogenObject o;
        o.corners = {TilePoint{x, y}, TilePoint{x + size, y + size * 0.2f},
                     TilePoint{x + size * 0.8f, y + size}, TilePoint{x - size * 0.2f, y + size * 0.8f}};
        o.selected = i % 17 == 0 ? 1 : 0;
        if (named) {
            o.displayName = "Object " + std::to_string(i);
        }
        objects.push_back(o);
    }
    return objects;
}

// The benchmark's tile, objects and view at one zoom and client size.
struct Fixture {
    ObjectList houses;
    ObjectList rowHouses;
    ObjectList libObjects;
    ObjectList vegAreas;
    ObjectList xmlObjects;
    ConstKindLists lists{std::cref(houses), std::cref(rowHouses), std::cref(libObjects), std::cref(vegAreas),
                         std::cref(xmlObjects)};
    ViewGeometry geometry;
    TileScene scene;

    Fixture(float zoom, int width, int height) {
        application();
        CrtRandom random;
        random.seed(7);
        houses = randomObjects(random, 300, 0.01f, false);
        rowHouses = randomObjects(random, 300, 0.015f, false);
        libObjects = randomObjects(random, 300, 0.01f, true);
        vegAreas = randomObjects(random, 600, 0.03f, false);
        geometry.setImageSize(1024, 1024);
        geometry.setClientSize(width, height);
        geometry.setZoom(zoom);
        scene.geometry = &geometry;
        scene.tile = picture(1024, qRgb(90, 140, 70));
        for (QImage& neighbour : scene.neighbours) {
            neighbour = picture(1024, qRgb(60, 90, 50));
        }
        scene.objects = &lists;
        scene.colours = ViewColours::fromSettings(Settings{});
        scene.showIdTags = true;
    }

    // A house under the client centre, for the drag.
    AutogenObject& centralHouse() {
        const TilePoint centre = geometry.screenToTile(geometry.clientWidth / 2, geometry.clientHeight / 2);
        AutogenObject& house = houses.emplace_back();
        const float side = 0.01f;
        house.corners = {centre, TilePoint{centre.x + side, centre.y},
                         TilePoint{centre.x + side, centre.y + side}, TilePoint{centre.x, centre.y + side}};
        house.selected = 1;
        return house;
    }
};

// The view's threads for the case: its own count for argument 0, else the argument.
int viewThreads(const benchmark::State& state) {
    return state.range(3) == 0 ? paintThreadCount() : static_cast<int>(state.range(3));
}

Fixture viewFixture(const benchmark::State& state) {
    return Fixture(static_cast<float>(state.range(0)), static_cast<int>(state.range(1)),
                   static_cast<int>(state.range(2)));
}

void paintAtZoom(benchmark::State& state) {
    Fixture f(static_cast<float>(state.range(0)), static_cast<int>(state.range(1)),
              static_cast<int>(state.range(2)));
    QImage client(f.geometry.clientWidth, f.geometry.clientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&client);
        paintTileScene(painter, client.size(), f.scene);
        benchmark::ClobberMemory();
    }
}

// Swapping between two copies of the bitmap makes the cached background stale on every paint.
void viewFullPaint(benchmark::State& state) {
    Fixture f = viewFixture(state);
    ViewRenderer renderer(viewThreads(state));
    const QImage tiles[] = {f.scene.tile, f.scene.tile.copy()};
    int i = 0;
    for (auto _ : state) {
        f.scene.tile = tiles[++i % 2];
        benchmark::DoNotOptimize(renderer.render(f.scene));
    }
    state.counters["threads"] = viewThreads(state);
}

void viewScroll40(benchmark::State& state) {
    Fixture f = viewFixture(state);
    ViewRenderer renderer(viewThreads(state));
    renderer.render(f.scene);
    int step = 40;
    for (auto _ : state) {
        f.geometry.scrollX += step;
        step = -step;
        benchmark::DoNotOptimize(renderer.render(f.scene));
    }
    state.counters["threads"] = viewThreads(state);
}

void viewDragStep(benchmark::State& state) {
    Fixture f = viewFixture(state);
    AutogenObject& house = f.centralHouse();
    ViewRenderer renderer(viewThreads(state));
    renderer.render(f.scene);
    float step = 3.0f / (1024.0f * f.geometry.zoom);
    for (auto _ : state) {
        for (TilePoint& corner : house.corners) {
            corner.x += step;
        }
        step = -step;
        benchmark::DoNotOptimize(renderer.render(f.scene));
    }
    state.counters["threads"] = viewThreads(state);
}

// The view's cases at every zoom and both client sizes, on the view's threads and on one, timed by
// the wall clock with the CPU time of all the process's threads.
void atEveryZoom(benchmark::internal::Benchmark* b) {
    b->ArgNames({"zoom", "width", "height", "threads"})
        ->ArgsProduct({{1, 4, 30}, {1280}, {800}, {0, 1}})
        ->ArgsProduct({{1, 4, 30}, {3840}, {2160}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

} // namespace

BENCHMARK(paintAtZoom)
    ->ArgsProduct({{1, 4, 30}, {1280}, {800}})
    ->ArgsProduct({{1, 4, 30}, {3840}, {2160}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(viewFullPaint)->Apply(atEveryZoom);
BENCHMARK(viewScroll40)->Apply(atEveryZoom);
BENCHMARK(viewDragStep)->Apply(atEveryZoom);
