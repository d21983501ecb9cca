// A tile whose bitmap cannot be read, as the editor meets it: the message names the file and
// why, the tile on screen stays, and the recent tiles show the ones that are gone greyed out.
#include "fixtures/objectbuilders.h"
#include "gui/app/mainwindow.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace sylva {
namespace {

using guitest::TileFolder;
using test::squareAt;

// Each test starts from a window that already shows the fixture tile, triggers one action that
// meets a file it cannot read or find, and then reads the collected messages or menu entries.
class UnreadableTileTest : public guitest::MainWindowFixture {
  protected:
    void SetUp() override {
        openWindow();
        openFixtureTile();
        // The fixture tile starts without houses, so this one marks it: a tile read again or
        // replaced would not have a count of exactly 1.
        test::arrange(window->document(),
                      [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
        // Taken after the house is added, so the later comparison is with the title of the changed
        // tile.
        title = guitest::shownTitle(*window);
    }
    // The fixture tile is still the one shown, with its objects and title.
    void expectTheTileStays(const std::string& why) {
        // Adds the caller's label to a failure in here, since the tests share these expectations.
        SCOPED_TRACE(why);
        EXPECT_EQ(window->view()->document().bitmapPath, folder.bitmap);
        EXPECT_EQ(window->view()->document().agnPath, folder.agn);
        EXPECT_EQ(window->view()->tile().houses.size(), 1u);
        EXPECT_TRUE(window->view()->document().bitmap.isLoaded());
        EXPECT_EQ(guitest::shownTitle(*window), title);
    }

    QString title;
};

TEST_F(UnreadableTileTest, AMissingNeighbourIsNamedAndTheTileStays) {
    window->action("goWest")->trigger();
    // The test writes no file of this name, so the step west, -1 in x and 0 in y, fails on opening
    // it.
    const std::filesystem::path west =
        folder.bitmap.parent_path() / (neighbourName(TileFolder::name, -1, 0) + ".bmp");
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open file\n" + west.string() +
                                                       "\nNo such file or directory"});
    expectTheTileStays("west");
}

TEST_F(UnreadableTileTest, APictureOfRandomBytesIsNamedAndTheTileStays) {
    const std::filesystem::path broken = folder.bitmap.parent_path() / "003321112320003su.bmp";
    // The length counts 2 leading bytes and 27 characters of text. The blank after \x91 also ends
    // the hex escape, which would otherwise take in hex digits that follow it.
    guitest::writeBytes(broken, std::string("\x07\x91 these bytes are no picture", 29));
    window->chooseFile = [&](FileChoice, const QString&) { return QString::fromStdString(broken.string()); };
    window->action("open")->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open file\n" + broken.string() +
                                                       "\nunknown picture format"});
    EXPECT_EQ(messages.errors, messages.shown) << "shown with the error icon";
    expectTheTileStays("random bytes");
}

TEST_F(UnreadableTileTest, RecentTilesThatAreGoneAreGreyedOut) {
    const QString gone = QString::fromStdString((folder.bitmap.parent_path() / "gone" / "xsu.bmp").string());
    // Added after the fixture tile was opened, so it comes first in the menu: entry 0 is the
    // missing file, entry 1 the fixture tile.
    window->recentTiles().add(gone);
    QMenu menu;
    window->fillRecentMenu(&menu);
    const QList<QAction*> entries = menu.actions();
    // Stops the test here on a wrong count, because the entries are then read by index.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->toolTip(), gone);
    EXPECT_FALSE(entries[0]->isEnabled());
    EXPECT_EQ(entries[1]->toolTip(), QString::fromStdString(folder.bitmap.string()));
    EXPECT_TRUE(entries[1]->isEnabled());
}

} // namespace
} // namespace sylva
