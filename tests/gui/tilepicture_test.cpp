#include "fixtures/objectbuilders.h"
#include "fixtures/tilesetup.h"
#include "gui/app/mainwindow.h"
#include "gui/view/tilepicture.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace sylva {
namespace {

using guitest::TileFolder;
using test::squareAt;

// The window's view as nothing but its client area, showing the folder's tile.
TileView& showBareView(MainWindow& window, const TileFolder& folder) {
    TileView& view = *window.view();
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.show();
    view.openTile(QString::fromStdString(folder.bitmap.string()));
    return view;
}

using TilePictureTest = guitest::MainWindowFixture;

TEST_F(TilePictureTest, WritesAPngOfTheTileAndNeighboursAsTheViewPaintsIt) {
    folder.writeAgn([](AutogenTile& tile) {
        tile.addHouse(squareAt(0.2f, 0.2f, 0.1f));
        tile.addVegArea(squareAt(0.9f, 0.4f, 0.3f));
    });
    // Display names come from the libraries, not the file: give the tagged object its name here.
    AutogenObject tagged = squareAt(0.4f, 0.6f, 0.3f);
    tagged.displayName = "Shed";
    Session session(messages, nullptr);
    TileDocument document(session);
    ASSERT_TRUE(document.openBitmap(folder.bitmap));
    test::arrange(document, [&](AutogenTile& tile) { tile.addLibObject(tagged); });

    const std::filesystem::path png = folder.bitmap.parent_path() / "picture.png";
    ASSERT_TRUE(writeTilePicture({&document, true}, png, messages));
    const QImage written(QString::fromStdString(png.string()));
    ASSERT_EQ(written.size(), QSize(3 * TileFolder::side, 3 * TileFolder::side));
    // The fast compression level is still lossless, and it does compress.
    EXPECT_EQ(written, paintTilePicture({&document, true}).convertToFormat(written.format()));
    EXPECT_LT(std::filesystem::file_size(png), 3u * written.width() * written.height() / 4);

    // The editor view at zoom 1 in a client area of the same size paints the same picture.
    MainWindow window(messages, nullptr);
    TileView& view = showBareView(window, folder);
    test::arrange(window.document(), [&](AutogenTile& tile) { tile.addLibObject(tagged); });
    view.setShowIdTags(true);
    view.resize(written.size());
    view.resetZoom();
    ASSERT_EQ(view.viewport()->size(), written.size());
    const QImage painted = view.paintedImage().convertToFormat(written.format());
    EXPECT_EQ(painted, written);
    // Spot checks: the tile in the middle, its dimmed east neighbour, the house's masked fill.
    EXPECT_EQ(QColor(written.pixel(96, 96)), TileFolder::tileColour);
    EXPECT_EQ(QColor(written.pixel(160, 96)), QColor(170, 170, 170));
    EXPECT_EQ(QColor(written.pixel(64 + 16, 64 + 16)), QColor(0x80, 0, 0));
    // The tag is white text centred on the object: just above its centre some pixels are far
    // redder than the picture (red 0x80) or the masked fill (red 0) could be.
    int white = 0;
    for (int x = 64 + 26; x < 64 + 45; ++x) {
        for (int y = 64 + 44; y < 64 + 48; ++y) {
            white += QColor(written.pixel(x, y)).red() > 0xD0 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 0);
}

// An ID tag stays white with a dark outline over every fill, even one drawn later, and a thin
// frame marks the tile's edge.
TEST_F(TilePictureTest, TagsStayLegibleOverLaterFillsAndTheTileHasAFrame) {
    MainWindow window(messages, nullptr);
    TileView& view = showBareView(window, folder);
    AutogenObject tagged = squareAt(0.1f, 0.1f, 0.8f);
    tagged.displayName = "Shed";
    test::arrange(window.document(), [&](AutogenTile& tile) {
        tile.addLibObject(tagged);
        tile.addVegArea(squareAt(0.0f, 0.0f, 1.0f)); // vegetation is filled after library objects
    });
    view.setShowIdTags(true);
    view.resize(3 * TileFolder::side, 3 * TileFolder::side);
    view.resetZoom();
    const QImage painted = view.paintedImage();
    const int side = TileFolder::side;
    int white = 0;
    int outline = 0;
    for (int x = side + 10; x < 2 * side - 10; ++x) {
        for (int y = side + 20; y < side + 36; ++y) {
            const QColor c = guitest::pixel(painted, x, y);
            white += c.red() > 0xD0 && c.green() > 0xD0 && c.blue() > 0xD0 ? 1 : 0;
            outline += c.red() < 0x40 && c.green() < 0x40 && c.blue() < 0x40 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(outline, 0);
    // The frame lies just outside the tile, over the neighbours' edge.
    EXPECT_EQ(guitest::pixel(painted, side - 1, side + side / 2), QColor(0xBE, 0xBE, 0xBE));
    EXPECT_EQ(guitest::pixel(painted, side + side / 2, side - 1), QColor(0xBE, 0xBE, 0xBE));
}

TEST_F(TilePictureTest, CorruptCoordinatesArePaintedSaturatedAndTheRestStaysAsItWas) {
    Session session(messages, nullptr);
    TileDocument document(session);
    ASSERT_TRUE(document.openBitmap(folder.bitmap));
    test::arrange(document, [&](AutogenTile& tile) { tile.houses.push_back(squareAt(0.2f, 0.2f, 0.1f)); });
    const TilePictureInput input{&document, true};
    const QImage clean = paintTilePicture(input);

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float huge = 6e36f;
    constexpr float largest = std::numeric_limits<float>::max();
    auto quad = [](TilePoint a, TilePoint b, TilePoint c, TilePoint d) {
        AutogenObject o;
        o.corners = {a, b, c, d};
        o.displayName = "Tagged";
        return o;
    };
    const TilePoint nowhere{nan, nan};
    struct Case {
        std::string name;
        AutogenObject object;
        bool offThePicture;
    };
    const std::vector<Case> cases{
        {"NotANumber", quad(nowhere, nowhere, nowhere, nowhere), true},
        {"FarSouthEast", quad({huge, huge}, {inf, huge}, {largest, largest}, {huge, inf}), true},
        {"FarNorthWest", quad({-huge, -huge}, {-inf, -huge}, {-largest, -largest}, {-huge, -inf}), true},
        {"OneCornerAway", quad({0.6f, 0.6f}, {0.7f, 0.6f}, {huge, nan}, {0.6f, 0.7f}), false},
        {"Everywhere", quad({-huge, -huge}, {huge, -huge}, {huge, huge}, {-huge, huge}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ObjectKind kind : {ObjectKind::LibObject, ObjectKind::XmlObject, ObjectKind::VegArea}) {
            test::arrange(document, [&](AutogenTile& tile) { tile.list(kind) = {c.object}; });
            const QImage painted = paintTilePicture(input);
            ASSERT_EQ(painted.size(), clean.size());
            if (c.offThePicture) {
                EXPECT_EQ(painted, clean);
            }
            test::arrange(document, [&](AutogenTile& tile) { tile.list(kind).clear(); });
        }
    }
}

TEST_F(TilePictureTest, NoBitmapNoPicture) {
    Session session(messages, nullptr);
    TileDocument document(session);
    document.bitmapPath = "missing.bmp";
    const std::filesystem::path png = std::filesystem::temp_directory_path() / "sylva-no-picture.png";
    EXPECT_EQ(writeTilePicture({&document, true}, png, messages).problem, RenderProblem::NoBitmap);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"No tile bitmap to paint"});
    EXPECT_FALSE(std::filesystem::exists(png));
}

} // namespace
} // namespace sylva
