// One step of the forest detection sheet's live preview on a tile of 1024 or 4096 pixels a side
// (argument "side"): the saved areas go back, forest detection runs on the whole bitmap with the
// page's values, and the view paints its client area of 1280 x 800 again. Fixed width (mode 0)
// scans one grid; fixed number (mode 1) shrinks the grid until the count fits.
#include "core/preferences/forestdetectionpage.h"
#include "core/preferences/sheetview.h"
#include "gui/view/tileview.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace sylva;

QApplication& application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_preview_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Forest in irregular patches over fields, so detection finds partly wooded cells everywhere.
QImage landscape(int side) {
    QImage image(side, side, QImage::Format_RGB888);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool forest = ((x / 37) * 7 + (y / 53) * 3 + (x * y / 4099)) % 5 < 2;
            image.setPixelColor(x, y, forest ? QColor(0x3C, 0x5A, 0x2E) : QColor(0xC8, 0xB4, 0x64));
        }
    }
    return image;
}

// Repaints the view at once, as the preview does while the sheet is open.
class PaintingView final : public SheetView {
  public:
    explicit PaintingView(TileView& view) : view_(view) {}
    void redraw() override { benchmark::DoNotOptimize(view_.paintedImage().constBits()); }
    void flipBitmaps() override {}

  private:
    TileView& view_;
};

void forestPreviewStep(benchmark::State& state) {
    application();
    QTemporaryDir folder;
    const QString bitmap = folder.filePath(QStringLiteral("003321112320000su.bmp"));
    landscape(static_cast<int>(state.range(1))).save(bitmap, "BMP");
    RecordedMessages messages;
    Session session(messages, nullptr);
    TileDocument document(session);
    TileView view(document);
    view.resize(1280, 800);
    view.openTile(bitmap);
    PaintingView painting(view);
    ForestDetectionPage page(document, &painting, document.bitmap);
    page.show();
    page.setMode(state.range(0) == 0 ? AreaMode::FixedWidth : AreaMode::FixedNumber);
    int step = 0;
    for (auto _ : state) {
        page.setThresholdPercent(60 + (step++ % 10));
    }
    state.counters["areas"] = static_cast<double>(view.tile().vegAreas.size());
}

} // namespace

BENCHMARK(forestPreviewStep)
    ->ArgNames({"mode", "side"})
    ->ArgsProduct({{0, 1}, {1024, 4096}})
    ->Unit(benchmark::kMillisecond);
