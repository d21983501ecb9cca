// Painting a tile to a PNG file without a window.
#include "gui/view/tilepicture.h"

#include "core/platform/atomicfile.h"
#include "gui/view/bitmapimage.h"
#include "gui/view/tilepainter.h"
#include "gui/widgets/numericlocale.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <memory>

namespace sylva {

// A picture needs a GUI application for its fonts; the batch command line has none, and no display.
std::shared_ptr<void> pictureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "sylva";
    static char* argv[] = {name, nullptr};
    auto application = std::make_shared<QGuiApplication>(argc, argv);
    keepNumbersInCLocale();
    return application;
}

QImage paintTilePicture(const TilePictureInput& input) {
    if (input.document == nullptr) {
        return {};
    }
    const TileDocument& document = *input.document;
    const TileBitmap& bitmap = document.bitmap;
    if (!bitmap.isLoaded() || bitmap.width() <= 0) {
        return {};
    }
    const int side = 3 * bitmap.width();
    ViewGeometry geometry;
    geometry.setImageSize(bitmap.width(), bitmap.height());
    geometry.setClientSize(side, side);

    TileScene scene;
    scene.geometry = &geometry;
    scene.tile = imageFromBitmap(bitmap);
    for (std::size_t i = 0; i < document.neighbours.size(); ++i) {
        scene.neighbours[i] = imageFromBitmap(document.neighbours[i]);
    }
    scene.colours = ViewColours::fromSettings(document.session().settings);
    scene.showIdTags = input.showIdTags;
    const ConstKindLists lists = document.tile().kindLists();
    scene.objects = &lists;

    QImage picture(side, side, QImage::Format_RGB32);
    QPainter painter(&picture);
    paintTileScene(painter, picture.size(), scene);
    return picture;
}

int writeTilePicture(const TilePictureInput& input, const std::filesystem::path& pngPath,
                     Messages& messages) {
    const std::shared_ptr<void> application = pictureApplication();
    const QImage picture = paintTilePicture(input);
    if (picture.isNull()) {
        messages.show("No tile bitmap to paint");
        return -1;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The fastest deflate level: the picture stays lossless, and at the default level the
    // compression costs several times the painting.
    QImageWriter writer(&buffer, "PNG");
    writer.setCompression(1);
    // An encoder that fails (no PNG plug-in, no memory) must not leave an empty file behind.
    const bool encoded = writer.write(picture);
    if (!encoded ||
        !writeFileAtomically(pngPath, std::string_view(png.constData(), static_cast<std::size_t>(png.size())))
             .ok) {
        messages.show(formatMessage("Could not write file\n%s", {pngPath.string()}));
        return -1;
    }
    return 0;
}

} // namespace sylva
