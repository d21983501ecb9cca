// One paint of the editor view at zoom 1, 4 and 30: a 1024-pixel tile with its eight neighbours
// and 300 houses, 300 row houses, 300 library objects and 600 vegetation areas, into a client
// area of 1280 x 800.
#include "core/model/objectlist.h"
#include "core/platform/crtrandom.h"
#include "core/settings/settings.h"
#include "gui/view/tilepainter.h"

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

void paintAtZoom(benchmark::State& state) {
    application();
    CrtRandom random;
    random.seed(7);
    ObjectList houses = randomObjects(random, 300, 0.01f, false);
    ObjectList rowHouses = randomObjects(random, 300, 0.015f, false);
    ObjectList libObjects = randomObjects(random, 300, 0.01f, true);
    ObjectList vegAreas = randomObjects(random, 600, 0.03f, false);
    ObjectList xmlObjects;
    const ConstKindLists lists{std::cref(houses), std::cref(rowHouses), std::cref(libObjects),
                               std::cref(vegAreas), std::cref(xmlObjects)};

    ViewGeometry geometry;
    geometry.setImageSize(1024, 1024);
    geometry.setClientSize(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    geometry.setZoom(static_cast<float>(state.range(0)));

    TileScene scene;
    scene.geometry = &geometry;
    scene.tile = picture(1024, qRgb(90, 140, 70));
    for (QImage& neighbour : scene.neighbours) {
        neighbour = picture(1024, qRgb(60, 90, 50));
    }
    scene.objects = &lists;
    scene.colours = ViewColours::fromSettings(Settings{});
    scene.showIdTags = true;

    QImage client(geometry.clientWidth, geometry.clientHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&client);
        benchmark::DoNotOptimize(paintTileScene(painter, client.size(), scene));
    }
}

} // namespace

BENCHMARK(paintAtZoom)->ArgsProduct({{1, 4, 30}, {1280}, {800}})->ArgsProduct({{1, 4, 30}, {3840}, {2160}})->Unit(benchmark::kMillisecond);
