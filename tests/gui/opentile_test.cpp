// Open by Coordinates from its command, the File Search and the choice among copies, and the
// preview open dialog.
#include "core/tiles/simulatorposition.h"
#include "core/tiles/tilename.h"
#include "fixtures/objectbuilders.h"
#include "fixtures/tilesetup.h"
#include "gui/app/mainwindow.h"
#include "gui/tiles/filesearchdialog.h"
#include "gui/tiles/multipletilesdialog.h"
#include "gui/tiles/openbycoordinatesdialog.h"
#include "gui/tiles/previewfiledialog.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"
#include "modaldialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <bit>
#include <cstdint>
#include <functional>

namespace sylva {
namespace {

using guitest::onNextModal;
using guitest::pressOk;
using guitest::solidBmp;
using guitest::TileFolder;
using guitest::typeInto;
using guitest::writeBytes;
using test::squareAt;

// Fifteen base-4 digits and "Su". The bitmap keeps the whole name, while the autogen file has
// "an.agn" in place of "Su", as in 003321112320000an.agn.
const std::string tileName = "003321112320000Su";

class OpenTileTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        root = dir.path().toStdString();
        openWindow(QSize());
    }

    void putBitmap(const std::filesystem::path& relative) {
        std::filesystem::create_directories((root / relative).parent_path());
        writeBytes(root / relative, solidBmp(16, 16, Qt::white));
    }
    TileDocument& document() { return window->view()->document(); }
    // Opens the command's dialog and fills it; `then` runs on the dialog before OK.
    void openByCoordinates(const std::string& folder, bool scan, const std::string& name,
                           const std::function<void(OpenByCoordinatesDialog*)>& then = {}) {
        // Queued before the trigger below, which blocks until the dialog closes. The extra step
        // runs before OK because pressing OK may open a nested dialog and not return until that is
        // closed, so its handler must be in place by then.
        onNextModal<OpenByCoordinatesDialog>([=](OpenByCoordinatesDialog* dialog) {
            typeInto(dialog->folderEdit(), QString::fromStdString(folder));
            dialog->scanBox()->setChecked(scan);
            typeInto(dialog->tileNameEdit(), QString::fromStdString(name));
            if (then) {
                then(dialog);
            }
            pressOk(dialog);
        });
        window->action("openByCoordinates")->trigger();
    }

    QTemporaryDir dir;
    std::filesystem::path root;
};

TEST_F(OpenTileTest, TheCoordinatesGiveTheTileName) {
    onNextModal<OpenByCoordinatesDialog>([](OpenByCoordinatesDialog* dialog) {
        typeInto(dialog->latitudeEdit(), "47.5");
        typeInto(dialog->longitudeEdit(), "8.5");
        EXPECT_EQ(dialog->tileNameEdit()->text().toStdString(), tileNameAt(47.5, 8.5));
        dialog->latitudeHemisphere()->setCurrentIndex(1);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends the signal itself.
        emit dialog->latitudeHemisphere()->activated(1);
        EXPECT_EQ(dialog->tileNameEdit()->text().toStdString(), tileNameAt(-47.5, 8.5));
        // Degrees and minutes: 8 30 is 8 + 30 / 60 = 8.5, and the minus sign makes it west, so the
        // name expected below is that of -8.5.
        typeInto(dialog->longitudeEdit(), "-8 30");
        // The sign flips the hemisphere as soon as it makes a number.
        EXPECT_EQ(dialog->longitudeEdit()->text(), "8 30");
        EXPECT_EQ(dialog->longitudeHemisphere()->currentText(), "W");
        // Without a simulator the fields stay as they are.
        QTest::mouseClick(dialog->getFromFsButton(), Qt::LeftButton);
        EXPECT_EQ(dialog->tileNameEdit()->text().toStdString(), tileNameAt(-47.5, -8.5));
        dialog->reject();
    });
    window->action("openByCoordinates")->trigger();
    // The dialog was rejected, so none of what was typed may have reached the document.
    EXPECT_FALSE(document().hasTileName());
}

TEST_F(OpenTileTest, GetFromFsTakesTheSimulatorsPosition) {
    // The module answers the variable's double, in memory order after eight unused characters.
    struct Simulator final : SimulatorConnection {
        // Works backwards from the degrees that the dialog should show: it divides by the scale
        // that turns the raw value into degrees. For latitude, -33.5 becomes about -3722873.6. A
        // variable other than the latitude gets the longitude.
        std::optional<std::string> request(int variable) override {
            const double degrees = variable == latitudeVariable ? -33.5 / (90.0 / 10001750.0)
                                                                : 151.25 / (360.0 / 281474976710656.0);
            const auto bits = std::bit_cast<std::uint64_t>(degrees);
            std::string text = "00000000";
            // Writes the lowest byte first, each as two hex digits padded with a zero, so a byte
            // of 5 becomes "05". Eight unused characters and sixteen digits make an answer of 24
            // characters.
            for (int i = 0; i < 8; ++i) {
                text +=
                    QStringLiteral("%1").arg((bits >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0')).toStdString();
            }
            return text;
        }
    } simulator;
    OpenByCoordinatesDialog dialog(OpenByCoordinatesForm({}, "/t"), simulator, messages);
    QTest::mouseClick(dialog.getFromFsButton(), Qt::LeftButton);
    // The field takes the magnitude and the hemisphere box the sign: -33.5 shows as 33.5 and S.
    EXPECT_EQ(dialog.latitudeEdit()->text(), "33.5");
    EXPECT_EQ(dialog.latitudeHemisphere()->currentText(), "S");
    EXPECT_EQ(dialog.longitudeEdit()->text(), "151.25");
    EXPECT_EQ(dialog.longitudeHemisphere()->currentText(), "E");
    EXPECT_EQ(dialog.tileNameEdit()->text().toStdString(), tileNameAt(-33.5, 151.25));
}

TEST_F(OpenTileTest, OpensTheTileInTheFolderOrSaysItIsMissing) {
    putBitmap(tileName + ".bmp");
    openByCoordinates(root.string(), false, tileName);
    EXPECT_EQ(document().bitmapPath, root / (tileName + ".bmp"));
    EXPECT_EQ(window->document().session().settings.sceneryTextures, root.string());

    // Differs from the existing tile in the last digit alone, so the folder is right and the file
    // is not there. After the message the document must still hold the first tile.
    openByCoordinates(root.string(), false, "003321112320001Su");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"File not found!"});
    EXPECT_EQ(document().agnPath.filename(), "003321112320000an.agn");
}

TEST_F(OpenTileTest, AScanOpensTheOneCopyItFinds) {
    putBitmap("a/b/" + tileName + ".bmp");
    // Counting this file would give two copies and open the dialog that asks between them, which
    // nothing here answers.
    putBitmap("c/" + std::string("003321112320000su.bmp")); // another letter case is another file
    openByCoordinates(root.string(), true, tileName);
    EXPECT_EQ(document().bitmapPath, root / "a" / "b" / (tileName + ".bmp"));
    EXPECT_TRUE(document().saveTargets.empty());
    EXPECT_TRUE(messages.shown.empty());

    openByCoordinates(root.string(), true, "003321112320003Su");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"No files found!"});
}

TEST_F(OpenTileTest, SeveralCopiesAskWhichToLoadAndWhereToSave) {
    for (const char* folder : {"a", "b", "c"}) {
        putBitmap(std::string(folder) + "/" + tileName + ".bmp");
    }
    openByCoordinates(root.string(), true, tileName, [](OpenByCoordinatesDialog* dialog) {
        // Passes the dialog that is already open, because the nested one opens on top of it while
        // OK is being pressed.
        onNextModal<MultipleTilesDialog>(
            [](MultipleTilesDialog* choice) {
                ASSERT_EQ(choice->loadChooser()->count(), 3);
                EXPECT_EQ(choice->saveTargets()->selectedItems().size(), 3);
                // The copies are listed in folder order a, b, c. Index 1 loads b, and deselecting
                // item 2 removes c, which leaves a and b as save targets; the targets name the
                // autogen files, not the bitmaps.
                choice->loadChooser()->setCurrentIndex(1);
                choice->saveTargets()->item(2)->setSelected(false);
                pressOk(choice);
            },
            dialog);
    });
    EXPECT_EQ(document().bitmapPath, root / "b" / (tileName + ".bmp"));
    EXPECT_EQ(document().saveTargets,
              (std::vector<std::filesystem::path>{root / "a" / "003321112320000an.agn",
                                                  root / "b" / "003321112320000an.agn"}));

    // Cancel keeps the tile on screen and where it saves.
    onNextModal<OpenByCoordinatesDialog>([this](OpenByCoordinatesDialog* dialog) {
        // Only the scan box is set, so the search depends on the folder and tile name that the
        // dialog opens with after the previous round.
        dialog->scanBox()->setChecked(true);
        onNextModal<MultipleTilesDialog>([](MultipleTilesDialog* choice) { choice->reject(); }, dialog);
        pressOk(dialog);
    });
    window->action("openByCoordinates")->trigger();
    EXPECT_EQ(document().bitmapPath, root / "b" / (tileName + ".bmp"));
    EXPECT_EQ(document().saveTargets.size(), 2u);
}

TEST_F(OpenTileTest, TheSearchShowsItsCountAndAbortKeepsWhatWasFound) {
    for (int i = 0; i < 40; ++i) {
        putBitmap("f" + std::to_string(10 + i) + "/" + tileName + ".bmp");
    }
    FileSearchDialog search(root, tileName + ".bmp");
    EXPECT_EQ(search.countLabel()->text(), "0");
    // The zero timer fires once exec() runs the event loop. How many files the search has found by
    // then depends on timing, so only the upper limit and the agreement of label and result are
    // checked.
    QTimer::singleShot(0, &search, [&search] { QTest::mouseClick(search.abortButton(), Qt::LeftButton); });
    EXPECT_EQ(search.exec(), QDialog::Accepted);
    EXPECT_LE(search.found().size(), 40u);
    EXPECT_EQ(search.countLabel()->text().toULongLong(), search.found().size());

    FileSearchDialog whole(root, tileName + ".bmp");
    EXPECT_EQ(whole.exec(), QDialog::Accepted);
    EXPECT_EQ(whole.found().size(), 40u);
    EXPECT_EQ(whole.countLabel()->text(), "40");

    // The close box cancels the open and leaves no worker behind.
    FileSearchDialog closed(root, tileName + ".bmp");
    // Comes at the same moment as the abort above, but the result is Rejected, whereas aborting
    // returns Accepted with what was found.
    QTimer::singleShot(0, &closed, [&closed] { closed.reject(); });
    EXPECT_EQ(closed.exec(), QDialog::Rejected);
}

TEST_F(OpenTileTest, ThePreviewShowsTheTileWithItsObjectsAndCounts) {
    folder.writeAgn([](AutogenTile& tile) {
        // The house covers 0 to 0.5 in both directions, so the point at a quarter of the width and
        // height lies in it. The point at a quarter and three quarters is clear of all three
        // objects.
        tile.addHouse(squareAt(0.0f, 0.0f, 0.5f));
        tile.addRowHouse(squareAt(0.6f, 0.6f, 0.1f));
        AutogenObject veg = squareAt(0.6f, 0.0f, 0.2f);
        tile.addVegArea(veg);
    });
    PreviewFileDialog dialog(folder.dir.path());
    dialog.showPreviewOf(QString::fromStdString(folder.agn.string()));
    // The first three counts add up to the fourth, 1 + 1 + 0 = 2, and the vegetation area brings
    // the last to 2 + 1 = 3.
    const QString expected[] = {"1", "1", "0", "2", "1", "3"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dialog.countText(i), expected[i]) << i;
    }
    const QImage shown = dialog.frame()->grab().toImage();
    // The house is filled red over the picture's colour, the bare picture shows beside it.
    const QColor house = shown.pixelColor(shown.width() / 4, shown.height() / 4);
    const QColor bare = shown.pixelColor(shown.width() / 4, shown.height() * 3 / 4);
    EXPECT_EQ(bare, TileFolder::tileColour);
    EXPECT_EQ(house.green(), 0);
    EXPECT_GT(house.red(), 0);

    dialog.objectsBox()->setChecked(false);
    const QImage plain = dialog.frame()->grab().toImage();
    EXPECT_EQ(plain.pixelColor(plain.width() / 4, plain.height() / 4), TileFolder::tileColour);

    // A file that is no picture keeps the preview; without a preview there is a cross.
    dialog.showPreviewOf(QString::fromStdString((folder.bitmap.parent_path() / "nothing.bmp").string()));
    EXPECT_EQ(dialog.countText(5), "3");
    dialog.previewBox()->setChecked(false);
    EXPECT_FALSE(dialog.objectsBox()->isEnabled());
    const QImage cross = dialog.frame()->grab().toImage();
    EXPECT_NE(cross.pixelColor(cross.width() / 2, cross.height() / 2), TileFolder::tileColour);
}

TEST_F(OpenTileTest, FileOpenShowsThePreviewDialogAndOpensTheChosenAgnsBitmap) {
    folder.writeAgn([](AutogenTile& tile) { tile.addHouse(squareAt(0.1f, 0.1f, 0.2f)); });
    onNextModal<PreviewFileDialog>([this](PreviewFileDialog* dialog) {
        EXPECT_TRUE(dialog->previewBox()->isChecked());
        dialog->selectFile(QString::fromStdString(folder.agn.string()));
        dialog->showPreviewOf(QString::fromStdString(folder.agn.string()));
        EXPECT_EQ(dialog->countText(0), "1");
        // accept() is public and virtual in QDialog, so the call through the base class is allowed
        // and still runs the derived dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    window->action("open")->trigger();
    EXPECT_EQ(document().bitmapPath, folder.bitmap);
    EXPECT_EQ(document().tile().houses.size(), 1u);
}

TEST_F(OpenTileTest, ABitmapWithoutAutogenFileShowsNoObjects) {
    PreviewFileDialog dialog(folder.dir.path());
    dialog.showPreviewOf(QString::fromStdString(folder.bitmap.string()));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dialog.countText(i), "0") << i;
    }
    const QImage shown = dialog.frame()->grab().toImage();
    // The cross drawn without a preview passes through the centre, so the tile's colour there
    // proves that the picture is shown even with no autogen file.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), TileFolder::tileColour);
}

} // namespace
} // namespace sylva
