// Painting a tile to a PNG file without a window.
#include "gui/view/tilepicture.h"

#include "core/platform/atomicfile.h"
#include "gui/view/bitmapimage.h"
#include "gui/view/tilepainter.h"
#include "gui/widgets/numericlocale.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace sylva {

namespace {

// Qt looks for the user's runtime folder and warns when there is none, as in a batch run from cron
// or a container; a run without one gets a private folder (mode 0700) for as long as it paints.
class PictureApplication {
  public:
    PictureApplication() {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
            runtimeFolder_.emplace(QDir::tempPath() + QStringLiteral("/sylva-runtime-XXXXXX")).isValid()) {
            qputenv("XDG_RUNTIME_DIR", runtimeFolder_->path().toLocal8Bit());
        } else {
            runtimeFolder_.reset();
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_.emplace(argc_, argv_);
        keepNumbersInCLocale();
    }
    PictureApplication(const PictureApplication&) = delete;
    PictureApplication& operator=(const PictureApplication&) = delete;
    ~PictureApplication() {
        application_.reset();
        if (runtimeFolder_) {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }

  private:
    std::optional<QTemporaryDir> runtimeFolder_;
    inline static int argc_ = 1;
    inline static char name_[] = "sylva";
    inline static char* argv_[] = {name_, nullptr};
    std::optional<QGuiApplication> application_;
};

} // namespace

// A picture needs a GUI application for its fonts; the batch command line has none, and no display.
std::shared_ptr<void> pictureApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    return std::make_shared<PictureApplication>();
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

RenderStatus writeTilePicture(const TilePictureInput& input, const std::filesystem::path& pngPath,
                              Messages& messages) {
    const std::shared_ptr<void> application = pictureApplication();
    const QImage picture = paintTilePicture(input);
    if (picture.isNull()) {
        messages.show("No tile bitmap to paint");
        return RenderStatus::failure(RenderProblem::NoBitmap);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Deflate's fastest level: the picture stays lossless, and at the default level the compression
    // costs several times the painting. Qt's PNG scale runs from 0 to 100 onto deflate's levels 0
    // to 9; below 11 it only stores.
    QImageWriter writer(&buffer, "PNG");
    writer.setCompression(15);
    // An encoder that fails (no PNG plug-in, no memory) must not leave an empty file behind.
    const WriteStatus written =
        writer.write(picture)
            ? writeFileAtomically(pngPath,
                                  std::string_view(png.constData(), static_cast<std::size_t>(png.size())))
            : WriteStatus::failure(WriteProblem::CannotWrite, {}, "the PNG encoder failed");
    if (!written) {
        messages.show(formatMessage("Could not write file\n%s", {pngPath.string()}));
        return RenderStatus::failure(RenderProblem::CannotWrite, {}, written.reason);
    }
    return {};
}

} // namespace sylva
