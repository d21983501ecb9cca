/*
 * Drives the main window the way a user does, through actions, menus, toolbar buttons, mouse and
 * wheel events, and compares the outcome with texts, files on disk and painted pixels. The tests
 * share a scratch tile folder and a message recorder that answers questions with a preset reply,
 * so the reply has to be set before the action that asks. Objects are put into the tile with
 * test::arrange(), then the view is painted, and then colours or counters are read. Some tests use
 * the fixture's window, others build a MainWindow of their own to look at its state before a tile
 * is open or after a restart.
 */
#include "core/app/buildinfo.h"
#include "core/commands/commandregistry.h"
#include "core/commands/commandrouter.h"
#include "core/library/objectlibrary.h"
#include "core/platform/abbreviatedpath.h"
#include "fixtures/objectbuilders.h"
#include "fixtures/scratchdemo.h"
#include "fixtures/tilesetup.h"
#include "gui/app/actionregistry.h"
#include "gui/app/colourstatusbar.h"
#include "gui/app/dialogbar.h"
#include "gui/app/helpcommands.h"
#include "gui/app/maintoolbar.h"
#include "gui/app/mainwindow.h"
#include "gui/app/navigatordialog.h"
#include "gui/app/toolbarcustomisedialog.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"
#include "modaldialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

namespace sylva {
namespace {

using guitest::pixel;
using guitest::TileFolder;
using test::squareAt;

// Adds two helpers to the shared fixture: one brings up the 64-pixel tile at a known zoom, the
// other reads a colour at a tile point. Tests can therefore name places in tile units from 0 to 1
// and need not know where the tile lies in the client area.
class MainWindowTest : public guitest::MainWindowFixture {
  protected:
    // The window showing the fixture tile at zoom 1.
    void showFixtureTile() {
        openWindow();
        openFixtureTile();
        // The zoom is reset last, so the tests start from 1 whatever zoom opening the tile has
        // left.
        view().resetZoom();
    }

    // The painted colour at a tile point.
    static QColor paintedAt(MainWindow& window, TilePoint p) {
        // The image is asked for on each call, so calls before and after a change compare the two
        // states. The point is converted by the view's own geometry, which keeps the helper
        // independent of window size and scroll position; the point must lie inside the client
        // area.
        const QImage image = window.view()->paintedImage();
        const ScreenPoint s = window.view()->geometry().tileToScreen(p);
        return pixel(image, s.x, s.y);
    }
};

TEST_F(MainWindowTest, StartsTitledSylvaWithMenusBarsAndEmptyPanes) {
    MainWindow window(messages, nullptr);
    EXPECT_EQ(window.windowTitle(), "Sylva");
    QStringList menus;
    // The texts are compared with their ampersands, which mark the access keys in Qt, so moving a
    // key to another letter fails here as well as renaming or reordering a menu.
    for (QAction* menu : window.menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Mode", "V&iew", "Pla&cemarks", "Hel&p"}));

    QStringList labels;
    for (QLabel* label : window.dialogBar()->findChildren<QLabel*>()) {
        labels << label->text();
    }
    // The search also finds any other label in the bar, so these two captions must exist but their
    // position and the number of labels stay free.
    EXPECT_TRUE(labels.contains("Classes:"));
    EXPECT_TRUE(labels.contains("XML Objects:"));
    EXPECT_EQ(window.dialogBar()->xmlParams()->text(), "XML Params");
    EXPECT_TRUE(window.dialogBar()->tileName()->isReadOnly());

    // Before a tile is open the counters are blank rather than zero.
    for (StatusPane pane : {StatusPane::Cursor, StatusPane::Houses, StatusPane::TotalObjects}) {
        EXPECT_TRUE(window.colourStatusBar()->paneText(pane).isEmpty());
    }
    // Nothing to zoom or navigate before a tile is open.
    EXPECT_FALSE(window.action("zoomIn")->isEnabled());
    EXPECT_FALSE(window.action("goNorth")->isEnabled());
}

// An icon that exists but paints nothing (a picture format the machine cannot draw) is as bad
// as none: at both toolbar sides it must give a picture of that side with visible pixels.
bool drawsAtToolbarSides(const QIcon& icon) {
    for (int side : {16, 24}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        // QIcon may return a smaller pixmap than asked for when it has no larger picture. The
        // check also catches a null image, whose size is never the wanted one, before its pixels
        // are read.
        if (image.size() != QSize(side, side)) {
            return false;
        }
        bool visible = false;
        // Both loops stop at the first pixel with an alpha above 0; one such pixel is enough to
        // count as a picture.
        for (int y = 0; y < side && !visible; ++y) {
            for (int x = 0; x < side && !visible; ++x) {
                visible = qAlpha(image.pixel(x, y)) > 0;
            }
        }
        if (!visible) {
            return false;
        }
    }
    return true;
}

TEST_F(MainWindowTest, ToolbarHasItsFortySevenEntriesInOrder) {
    MainWindow window(messages, nullptr);
    const MainToolBar& toolbar = *window.mainToolBar();
    // The table of buttons is the expectation and the toolbar is compared with it index by index.
    // An entry without a command is a separator and takes an index like a button, so the fixed
    // positions used in other tests, such as 1, 10, 11 and 12, count separators too.
    const auto expected = toolbarButtons();
    // Both sizes are asserted and not merely expected, because the loop below indexes the table
    // and the toolbar up to 46.
    ASSERT_EQ(expected.size(), 47u);
    ASSERT_EQ(toolbar.buttonCount(), 47);
    for (int i = 0; i < 47; ++i) {
        const ToolbarButton& entry = expected[static_cast<std::size_t>(i)];
        EXPECT_EQ(toolbar.isSeparator(i), entry.command.empty()) << i;
        EXPECT_EQ(toolbar.isButtonShown(i), entry.shownInitially) << i;
        if (!entry.command.empty()) {
            EXPECT_EQ(toolbar.button(i)->defaultAction(), window.action(entry.command)) << i;
            EXPECT_TRUE(drawsAtToolbarSides(toolbar.button(i)->defaultAction()->icon())) << i;
        }
    }
    // Drop-down styles: Open has an arrow, the Zoom and object buttons open their menus.
    EXPECT_EQ(toolbar.button(0)->popupMode(), QToolButton::MenuButtonPopup);
    // With InstantPopup a click anywhere on the button opens the menu, whereas MenuButtonPopup
    // runs the button's own action unless the arrow is hit.
    EXPECT_EQ(toolbar.button(11)->popupMode(), QToolButton::InstantPopup);
    QStringList zoomItems;
    for (QAction* item : toolbar.button(11)->menu()->actions()) {
        zoomItems << item->text();
    }
    EXPECT_EQ(zoomItems, QStringList({"Zoom in", "Zoom out", "Reset zoom", "Zoom Area", "Zoom Fit"}));
}

TEST_F(MainWindowTest, ToolbarTextAndIconOptions) {
    MainWindow window(messages, nullptr);
    MainToolBar& toolbar = *window.mainToolBar();
    // The three text options are taken in an order that shows each one's effect: the selective one
    // labels Open but not Save, the full one then adds Save, and the last one takes the text from
    // Open again.
    window.action("selectedText")->trigger();
    EXPECT_EQ(toolbar.button(0)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon); // Open
    EXPECT_EQ(toolbar.button(1)->toolButtonStyle(), Qt::ToolButtonIconOnly);       // Save
    window.action("textLabels")->trigger();
    EXPECT_EQ(toolbar.button(1)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    window.action("noText")->trigger();
    EXPECT_EQ(toolbar.button(0)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    window.action("smallIcons")->trigger();
    EXPECT_EQ(toolbar.iconSize(), QSize(16, 16));
    // The check marks are read after an explicit update, so the test does not depend on when the
    // window refreshes them by itself. Small and large icons exclude each other.
    window.updateCommandStates();
    EXPECT_TRUE(window.action("smallIcons")->isChecked());
    EXPECT_FALSE(window.action("largeIcons")->isChecked());
    EXPECT_TRUE(window.action("noText")->isChecked());
}

// Entry 12 starts hidden and entry 1 starts shown, so ticking one and clearing the other changes
// both from their defaults. A second window that merely came up with the default layout would fail
// both checks.
TEST_F(MainWindowTest, CustomisationShowsHiddenButtonsAndLayoutSurvivesARestart) {
    {
        MainWindow window(messages, nullptr);
        ToolbarCustomiseDialog dialog(*window.mainToolBar());
        ASSERT_EQ(dialog.entries()->count(), 47);
        EXPECT_EQ(dialog.entries()->item(12)->text(), "Zoom in");
        dialog.entries()->item(12)->setCheckState(Qt::Checked);
        dialog.entries()->item(1)->setCheckState(Qt::Unchecked);
        // The ticks live in the dialog's list until apply() carries them over to the toolbar; the
        // dialog itself is never shown.
        dialog.apply();
        EXPECT_TRUE(window.mainToolBar()->isButtonShown(12));
        EXPECT_FALSE(window.mainToolBar()->isButtonShown(1));
        window.action("smallIcons")->trigger();
        // The window is closed and then destroyed at the end of the block, so the next one can
        // know the layout only from what was saved.
        window.close();
    }
    MainWindow again(messages, nullptr);
    EXPECT_TRUE(again.mainToolBar()->isButtonShown(12));
    EXPECT_FALSE(again.mainToolBar()->isButtonShown(1));
    EXPECT_EQ(again.mainToolBar()->iconOption(), IconOption::Small);
}

TEST_F(MainWindowTest, ABrokenSavedLayoutIsIgnored) {
    // The unusable value is stored before the window is made, because a window takes up its saved
    // layout while it is constructed. What must come out is the default layout, with entry 1 shown
    // and entry 12 hidden.
    QSettings().setValue("ToolbarState3", QByteArray("not a layout"));
    MainWindow window(messages, nullptr);
    EXPECT_TRUE(window.mainToolBar()->isButtonShown(1));
    EXPECT_FALSE(window.mainToolBar()->isButtonShown(12));
}

TEST_F(MainWindowTest, RecentTilesMenusShowNoFilesUntilATileIsOpened) {
    MainWindow window(messages, nullptr);
    QMenu menu;
    window.fillRecentMenu(&menu);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(), "(No files)");
    EXPECT_FALSE(menu.actions().front()->isEnabled());

    window.view()->openTile(QString::fromStdString(folder.bitmap.string()));
    // The same menu is filled a second time: still having one action proves that filling replaces
    // the old content, here the disabled placeholder, instead of adding to it.
    window.fillRecentMenu(&menu);
    ASSERT_EQ(menu.actions().size(), 1);
    const QString bitmap = QString::fromStdString(folder.bitmap.string());
    EXPECT_EQ(menu.actions().front()->text(),
              "&1 " + QString::fromStdString(abbreviatedPath(bitmap.toStdString(), 30)));
    // The limit is the three characters of the number prefix plus the 30 allowed for the shortened
    // path, 3 + 30 = 33. The full path remains readable in the tooltip, and the action's data
    // holds the command number of the first recent tile.
    EXPECT_LE(menu.actions().front()->text().size(), 33);
    EXPECT_EQ(menu.actions().front()->toolTip(), bitmap);
    EXPECT_EQ(menu.actions().front()->data().toInt(), firstRecentTileCommand);
}

TEST_F(MainWindowTest, OpeningATileSetsTitleNameRecentListAndCounters) {
    // The objects are written to disk before the tile is opened, so the counters below show what
    // was read from the file: 2 houses, 0 row houses and 0 library objects make 2 buildings, and 1
    // vegetation area brings the total to 3.
    folder.writeAgn([](AutogenTile& tile) {
        tile.addHouse(squareAt(0.1f, 0.1f, 0.1f));
        tile.addHouse(squareAt(0.3f, 0.1f, 0.1f));
        tile.addVegArea(squareAt(0.5f, 0.5f, 0.2f));
    });
    showFixtureTile();
    const QString bitmap = QString::fromStdString(folder.bitmap.string());
    EXPECT_EQ(guitest::shownTitle(*window), bitmap + " - Sylva");
    EXPECT_EQ(window->dialogBar()->tileName()->text(), "003321112320000an.agn");
    EXPECT_EQ(window->recentTiles().entry(0), bitmap);
    EXPECT_TRUE(window->action("goNorth")->isEnabled());

    // The returned image is not needed; the view is painted so that the counters are up to date
    // before the panes are read.
    window->view()->paintedImage();
    const ColourStatusBar& bar = *window->colourStatusBar();
    EXPECT_EQ(bar.paneText(StatusPane::Houses), "Houses: 2");
    EXPECT_EQ(bar.paneText(StatusPane::RowHouses), "Row houses: 0");
    EXPECT_EQ(bar.paneText(StatusPane::LibObjects), "Lib objects: 0");
    EXPECT_EQ(bar.paneText(StatusPane::TotalBuildings), "Total buildings: 2");
    EXPECT_EQ(bar.paneText(StatusPane::VegAreas), "Veg areas: 1");
    EXPECT_EQ(bar.paneText(StatusPane::TotalObjects), "Total objects: 3");
    EXPECT_EQ(bar.paneColour(StatusPane::Houses), paneBlack);
    EXPECT_EQ(bar.paneLabel(StatusPane::Houses)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// One row of the counter table: how many houses and row houses to place, and the colours the
// houses pane and the total buildings pane must then have.
struct CounterColourCase {
    int houses;
    int rowHouses;
    ColourRef housesColour;
    ColourRef buildingsColour;
};

// WithParamInterface adds the parameter to a fixture that already derives from the plain test
// class, so the window helpers stay available.
class CounterColourTest : public MainWindowTest, public ::testing::WithParamInterface<CounterColourCase> {};

TEST_P(CounterColourTest, PanesWarnInTheirColours) {
    showFixtureTile();
    // House i lies at x = 0.001 * i with a side of 0.001, so the houses stand side by side; number
    // 300, the last one in the cases below, begins at 0.3. The remainder by 900 keeps larger
    // counts inside the tile by starting over at the left.
    for (int i = 0; i < GetParam().houses; ++i) {
        test::arrange(window->document(), [&](AutogenTile& tile) {
            tile.addHouse(squareAt(0.001f * static_cast<float>(i % 900), 0.5f, 0.001f));
        });
    }
    // The row houses get a line of their own at y = 0.7, clear of the houses at 0.5.
    for (int i = 0; i < GetParam().rowHouses; ++i) {
        test::arrange(window->document(), [&](AutogenTile& tile) {
            tile.addRowHouse(squareAt(0.001f * static_cast<float>(i % 900), 0.7f, 0.001f));
        });
    }
    window->view()->paintedImage();
    const ColourStatusBar& bar = *window->colourStatusBar();
    EXPECT_EQ(bar.paneColour(StatusPane::Houses), GetParam().housesColour);
    EXPECT_EQ(bar.paneColour(StatusPane::TotalBuildings), GetParam().buildingsColour);
    // The pane's recorded colour and the label's palette are checked apart, since the right colour
    // in the bar's state is of no use if it does not reach the widget.
    const QColor shown = bar.paneLabel(StatusPane::Houses)->palette().color(QPalette::WindowText);
    EXPECT_EQ(shown, QColor(redOf(GetParam().housesColour), greenOf(GetParam().housesColour),
                            blueOf(GetParam().housesColour)));
}

// The last two cases differ by one row house. With 200 + 100 = 300 buildings both panes stay
// black; with 200 + 101 = 301 the total turns red and the houses pane yellow, although the number
// of houses is the same. In the first case the houses alone make 301 and both are red.
INSTANTIATE_TEST_SUITE_P(Cases, CounterColourTest,
                         ::testing::Values(CounterColourCase{301, 0, paneRed, paneRed},
                                           CounterColourCase{200, 101, paneYellow, paneRed},
                                           CounterColourCase{200, 100, paneBlack, paneBlack}));

TEST_F(MainWindowTest, HouseFillIsItsColourAndedWithThePicture) {
    showFixtureTile();
    // The house used below spans 0.2 to 0.3, about pixels 13 to 19 of the 64-pixel tile at zoom 1.
    // The point 0.25 is pixel 16, clear of the outline, so it shows the fill alone. The first
    // check reads the bare picture there as a baseline.
    const TilePoint inside{0.25f, 0.25f};
    EXPECT_EQ(paintedAt(*window, inside), TileFolder::tileColour);

    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    EXPECT_EQ(paintedAt(*window, inside), QColor(0x80, 0x00, 0x00)); // red AND picture
    EXPECT_EQ(paintedAt(*window, {0.25f, 0.2f}), QColor(Qt::white)); // front edge
    EXPECT_EQ(paintedAt(*window, {0.2f, 0.25f}), QColor(Qt::black)); // frame

    // Shading is on at the start, so one trigger turns it off and the picture shows unchanged
    // inside the house.
    window->action("shadeObjects")->trigger();
    EXPECT_EQ(paintedAt(*window, inside), TileFolder::tileColour);
}

// The front edge is white for a selected and an unselected house alike, so it is the fill and the
// frame that tell the two apart.
TEST_F(MainWindowTest, SelectedHouseUsesTheSelectedColours) {
    showFixtureTile();
    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    window->action("selectAll")->trigger();
    EXPECT_EQ(paintedAt(*window, {0.25f, 0.25f}), QColor(0x80, 0xC0, 0x00)); // yellow AND picture
    EXPECT_EQ(paintedAt(*window, {0.25f, 0.2f}), QColor(Qt::white));         // selected front
    EXPECT_EQ(paintedAt(*window, {0.2f, 0.25f}), QColor(Qt::yellow));        // selected frame
}

TEST_F(MainWindowTest, UnknownColourNameDrawsBlack) {
    showFixtureTile();
    window->document().editableSession().settings.houseColours = {"purple", "pink", "orange"};
    // The settings were changed directly in the session, so the view has to be told to take the
    // colours up again before it paints.
    window->view()->refreshColours();
    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    // Black AND any picture is black, so the fill hides the picture instead of tinting it.
    EXPECT_EQ(paintedAt(*window, {0.25f, 0.25f}), QColor(Qt::black));
    EXPECT_EQ(paintedAt(*window, {0.25f, 0.2f}), QColor(Qt::black));
}

TEST_F(MainWindowTest, NeighboursAreDimmedAndObjectsOutsideTheTileDrawnWhereTheyFall) {
    showFixtureTile();
    // The east neighbour is pure white on disk and shows at two thirds of its brightness, 255 * 2
    // / 3 = 170.
    EXPECT_EQ(paintedAt(*window, {1.5f, 0.5f}), QColor(170, 170, 170));
    // No west neighbour in the folder: nothing is drawn there.
    EXPECT_EQ(paintedAt(*window, {-0.5f, 0.5f}), QColor(Qt::black));
    // The house goes straight into the list, so whatever addHouse() may do with corners beyond 1
    // plays no part. It spans x from 0.95 to 1.15, and the point read at 1.1 lies over the
    // neighbour, where red AND 170 grey leaves (170, 0, 0).
    test::arrange(window->document(),
                  [&](AutogenTile& tile) { tile.houses.push_back(squareAt(0.95f, 0.4f, 0.2f)); });
    EXPECT_EQ(paintedAt(*window, {1.1f, 0.5f}), QColor(170, 0, 0));
}

TEST_F(MainWindowTest, VegetationIsDrawnOverBuildings) {
    showFixtureTile();
    // The vegetation is added before the house on purpose: if drawing followed the order of
    // adding, the house's white front edge would end up on top.
    test::arrange(window->document(),
                  [&](AutogenTile& tile) { tile.addVegArea(squareAt(0.2f, 0.2f, 0.1f)); });
    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    // Red AND then green AND leaves nothing: the house lies under the vegetation area.
    EXPECT_EQ(paintedAt(*window, {0.25f, 0.25f}), QColor(Qt::black));
    EXPECT_EQ(paintedAt(*window, {0.25f, 0.2f}), QColor(Qt::green)); // vegetation's front on top
}

TEST_F(MainWindowTest, ZoomCommandsKeepTheirLimits) {
    showFixtureTile();
    // Eighty steps overshoot either end. In half steps, as the wheel takes them, 30 is 58 steps
    // away from 1, so the remaining ones show that the zoom stays at its limit.
    for (int i = 0; i < 80; ++i) {
        window->action("zoomIn")->trigger();
    }
    EXPECT_FLOAT_EQ(window->view()->geometry().zoom, 30.0f);
    for (int i = 0; i < 80; ++i) {
        window->action("zoomOut")->trigger();
    }
    EXPECT_FLOAT_EQ(window->view()->geometry().zoom, 0.25f);
    window->action("zoomFit")->trigger();
    // The shorter client side decides the fit: a client of 640 by 480 would give 480 / 64 = 7.5.
    const QSize client = window->view()->viewport()->size();
    EXPECT_FLOAT_EQ(window->view()->geometry().zoom,
                    static_cast<float>(std::min(client.width(), client.height())) / TileFolder::side);
}

TEST_F(MainWindowTest, ReplacingAModifiedTileAsksToSave) {
    showFixtureTile();
    // The empty edit and the arranged house together leave a tile that counts as changed and has
    // something to save; without a change, going east would ask nothing.
    window->document().edit({}, [](AutogenTile&) {});
    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    // The reply is set first because the question is asked and answered while the click is being
    // handled.
    messages.reply = true;
    window->navigator()->findChild<QPushButton*>("goE")->click();
    ASSERT_EQ(messages.asked, std::vector<std::string>{"Would you like to save your changes?"});
    EXPECT_TRUE(std::filesystem::exists(folder.agn));
    EXPECT_EQ(window->view()->document().bitmapPath.filename().string(),
              neighbourName(TileFolder::name, 1, 0) + ".bmp");
    // The neighbour has no .agn of its own, so a house here would be one carried over from the
    // tile just left.
    EXPECT_TRUE(window->view()->tile().houses.empty());
    EXPECT_EQ(guitest::shownTitle(*window).toStdString(),
              window->view()->document().bitmapPath.string() + " - Sylva");
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheChangedTileAndTheWindow) {
    showFixtureTile();
    window->document().edit({}, [](AutogenTile&) {});
    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    // The folder in this path does not exist, so the save cannot succeed even though the user
    // agrees to it.
    window->view()->document().agnPath = folder.bitmap.parent_path() / "missing" / "x.agn";
    messages.reply = true;
    window->navigator()->findChild<QPushButton*>("goE")->click();
    EXPECT_EQ(window->view()->document().bitmapPath, folder.bitmap);
    EXPECT_EQ(window->view()->tile().houses.size(), 1u);
    // Closing asks a second time and fails to save again, so the window must refuse to close; this
    // makes the two questions counted below.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messages.asked.size(), 2u);
    // Declining to save is the way out: the change is given up and the same window now closes.
    messages.reply = false;
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, SaveAsWritesTheChosenFileAndLaterSavesGoThere) {
    showFixtureTile();
    const std::filesystem::path other = folder.bitmap.parent_path() / "copy.agn";
    // The hook stands in for the file dialog, which would otherwise block the test, and also
    // checks what kind of choice the window asks for.
    window->chooseFile = [&](FileChoice choice, const QString&) {
        EXPECT_EQ(choice, FileChoice::SaveAs);
        return QString::fromStdString(other.string());
    };
    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    window->action("saveAs")->trigger();
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(folder.agn));
    EXPECT_EQ(window->documentTitle(), "copy.agn");
    EXPECT_EQ(guitest::shownTitle(*window), "copy.agn - Sylva");
    // The file is removed so that its return proves that the plain save wrote to the new path; the
    // tile's usual .agn must still not appear.
    std::filesystem::remove(other);
    window->action("save")->trigger();
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(folder.agn));
}

TEST_F(MainWindowTest, AFailedSaveAsKeepsTheTitleAndTheFileLaterSavesWrite) {
    showFixtureTile();
    const QString title = guitest::shownTitle(*window);
    window->chooseFile = [&](FileChoice, const QString&) {
        return QString::fromStdString((folder.bitmap.parent_path() / "missing" / "copy.agn").string());
    };
    window->action("saveAs")->trigger();
    // Exactly one message reports the failure. The title and the tile name keep their old values,
    // and the save that follows writes the usual .agn, so the failed path was not taken over.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(guitest::shownTitle(*window), title);
    EXPECT_EQ(window->dialogBar()->tileName()->text(), "003321112320000an.agn");
    window->action("save")->trigger();
    EXPECT_TRUE(std::filesystem::exists(folder.agn));
}

TEST_F(MainWindowTest, OpenAcceptsAnAgnFileForItsBitmapAndMergeAddsObjects) {
    folder.writeAgn([](AutogenTile& tile) { tile.addHouse(squareAt(0.1f, 0.1f, 0.1f)); });
    MainWindow window(messages, nullptr);
    window.chooseFile = [&](FileChoice, const QString&) {
        return QString::fromStdString(folder.agn.string());
    };
    // An .agn is chosen, yet the document ends up with the bitmap belonging to it, along with the
    // one house from the file.
    window.action("open")->trigger();
    EXPECT_EQ(window.view()->document().bitmapPath, folder.bitmap);
    EXPECT_EQ(window.view()->tile().houses.size(), 1u);
    // The same hook answers again with the same file, so the tile's own house is added a second
    // time, 1 + 1 = 2; equal objects are not folded into one.
    window.action("mergeAgn")->trigger();
    EXPECT_EQ(window.view()->tile().houses.size(), 2u);
}

TEST_F(MainWindowTest, EditCommandsFollowTheSelection) {
    showFixtureTile();
    // The reference is taken once and read after each command, so the test relies on the view
    // keeping the same tile object through cut, paste and undo. The lambdas below have a parameter
    // of the same name that hides it.
    const AutogenTile& tile = window->view()->tile();
    test::arrange(window->document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.1f, 0.1f, 0.1f)); });
    test::arrange(window->document(),
                  [&](AutogenTile& tile) { tile.addVegArea(squareAt(0.5f, 0.5f, 0.1f)); });
    // arrange() changes the tile without running a command, so the enabled states are refreshed by
    // hand here. After a triggered action the test reads them without such a call.
    window->updateCommandStates();
    EXPECT_FALSE(window->action("delete")->isEnabled());
    window->action("selectHouses")->trigger();
    EXPECT_TRUE(window->action("delete")->isEnabled());
    window->action("cut")->trigger();
    EXPECT_TRUE(tile.houses.empty());
    EXPECT_EQ(tile.vegAreas.size(), 1u);
    EXPECT_TRUE(window->action("paste")->isEnabled());
    window->action("paste")->trigger();
    EXPECT_EQ(tile.houses.size(), 1u);
    // Undo goes backwards through the commands: the first one takes the paste back, leaving no
    // house, and the second takes the cut back, which restores the original one.
    window->action("undo")->trigger();
    EXPECT_TRUE(tile.houses.empty());
    window->action("undo")->trigger();
    EXPECT_EQ(tile.houses.size(), 1u);
}

// Tests the bar by itself, without a main window, on a small library with one filled and one empty
// class.
class DialogBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        library.classes = {
            LibraryClass{"c1",
                         "Sheds",
                         0.0f,
                         0.0f,
                         {LibraryItem{1.0f, 0.0f, "g1", "Shed Large", "", 10.0f, 5.0f},
                          LibraryItem{1.0f, 0.0f, "g2", "Barn", "", 20.0f, 8.0f}}},
            LibraryClass{"c2", "Empty", 0.0f, 0.0f, {}},
        };
        // The bar needs the library before its class list can be filled from it.
        bar.setLibrary(&library);
        bar.refillClasses();
    }

    QStringList objectTexts() const {
        QStringList texts;
        for (int i = 0; i < bar.objects()->count(); ++i) {
            texts << bar.objects()->itemText(i);
        }
        return texts;
    }

    // Declared before the bar and so destroyed after it: the bar works on this object through a
    // pointer and also adds to it.
    ObjectLibrary library;
    DialogBar bar;
};

TEST_F(DialogBarTest, ASelectedClassShowsExactlyItsItems) {
    EXPECT_EQ(bar.classes()->count(), 2);
    EXPECT_EQ(bar.selectedClass(), "Sheds");
    EXPECT_EQ(objectTexts(), QStringList({"Shed Large", "Barn"}));
    EXPECT_EQ(bar.selectedObject(), "Shed Large");
    bar.classes()->setCurrentIndex(1);
    // The empty class must clear the object list and the selection, not leave the items of the
    // class before.
    EXPECT_TRUE(objectTexts().isEmpty());
    EXPECT_EQ(bar.selectedObject(), "");
}

TEST_F(DialogBarTest, SelectOrAddFindsByBeginningAndAddsOnlyWhatIsMissing) {
    // The name is matched without regard to case, so the existing class is selected and no third
    // one appears.
    bar.selectOrAddClass("sHEDS");
    EXPECT_EQ(bar.selectedClass(), "Sheds");
    ASSERT_EQ(library.classes.size(), 2u);

    // "Shed" is the beginning of "Shed Large", which counts as found: that item is selected, the
    // given guid and sizes are dropped, and the class keeps its 2 items.
    bar.selectOrAddObject("Shed", "g9", 1.0f, 1.0f, "");
    EXPECT_EQ(bar.selectedObject(), "Shed Large");
    EXPECT_EQ(library.classes[0].items.size(), 2u);

    // Nothing begins with this name, so a third item is appended to the selected class, with its
    // guid, sizes and model file.
    bar.selectOrAddObject("Silo", "g3", 4.0f, 3.0f, "silo.mdl");
    EXPECT_EQ(bar.selectedObject(), "Silo");
    ASSERT_EQ(library.classes[0].items.size(), 3u);
    EXPECT_EQ(library.classes[0].items[2].guid, "g3");
    EXPECT_EQ(library.classes[0].items[2].mdlFile, "silo.mdl");
    EXPECT_FLOAT_EQ(library.classes[0].items[2].length, 4.0f);

    // A missing class is appended to the library and selected at once, and its object list starts
    // empty.
    bar.selectOrAddClass("Towers");
    EXPECT_EQ(bar.selectedClass(), "Towers");
    ASSERT_EQ(library.classes.size(), 3u);
    EXPECT_EQ(library.classes[2].name, "Towers");
    EXPECT_TRUE(library.classes[2].items.empty());
    EXPECT_TRUE(objectTexts().isEmpty());
}

TEST_F(DialogBarTest, ShowTileNameKeepsTheFileNameOnly) {
    bar.showTileName("/data/tiles/00332111232an.agn");
    EXPECT_EQ(bar.tileName()->text(), "00332111232an.agn");
}

using StartupTileTest = guitest::MainWindowFixture;

TEST_F(StartupTileTest, OpensTheAnnotatedTileOfTheWorkingFolderBeforeRecentOnes) {
    {
        MainWindow window(messages, nullptr);
        window.openStartupTile(QDir(folder.dir.path()));
        // Bitmaps alone are not a tile to start on, and there is no recent tile yet.
        EXPECT_FALSE(window.view()->document().hasTileName());
        // The tile enters the recent list of this window, which is then closed so that the next
        // window can find the entry.
        window.recentTiles().add(QString::fromStdString(folder.bitmap.string()));
        window.close();
    }
    {
        MainWindow window(messages, nullptr);
        // A folder that does not exist offers no tile, so the start falls back to the recent one.
        window.openStartupTile(QDir(QDir::tempPath() + "/sylva-no-such-folder"));
        EXPECT_EQ(window.view()->document().bitmapPath, folder.bitmap);
    }
    // Now the folder holds an .agn as well and so has a tile to start on. The newest recent entry
    // names a file that is not there, so a start that tried recent tiles first would go for the
    // wrong one.
    folder.writeAgn([](AutogenTile&) {});
    MainWindow window(messages, nullptr);
    window.recentTiles().add("/nowhere/000000000000000su.bmp");
    window.openStartupTile(QDir(folder.dir.path()));
    EXPECT_EQ(window.view()->document().bitmapPath, folder.bitmap);
}

using DemoTileTest = guitest::MainWindowFixture;

TEST_F(DemoTileTest, TheDemoFolderOpensItsTileWithNeighboursInTheWindow) {
    MainWindow window(messages, nullptr);
    window.resize(1000, 760);
    window.show();
    const test::ScratchDemo scratch;
    const QDir demo(QString::fromStdString(scratch.path().string()));
    window.openStartupTile(demo);
    const QString bitmap = demo.absoluteFilePath("011223200300303su.bmp");
    ASSERT_EQ(window.view()->document().bitmapPath.string(), bitmap.toStdString());
    EXPECT_EQ(guitest::shownTitle(window), bitmap + " - Sylva");
    EXPECT_EQ(window.dialogBar()->tileName()->text(), "011223200300303an.agn");
    EXPECT_TRUE(window.view()->document().bitmap.isLoaded());
    for (const TileBitmap& neighbour : window.view()->document().neighbours) {
        EXPECT_TRUE(neighbour.isLoaded());
    }
    window.view()->resetZoom();
    const QImage painted = window.view()->paintedImage();
    const ViewGeometry& g = window.view()->geometry();
    // Zoom 1 in a client area wider than the bitmap: the tile is centred with the west neighbour
    // drawn left of it, so nothing there is the black of an empty client area.
    const ScreenPoint west = g.tileToScreen({-0.02f, 0.5f});
    // The point must lie within the image before its pixel is read; a window too narrow to show
    // anything left of the tile stops the test here.
    ASSERT_GT(west.x, 0);
    EXPECT_NE(QColor(painted.pixel(west.x, west.y)), QColor(Qt::black));
    // The expected counts come from the opened tile and not from numbers written here, so the
    // demo's content can change without touching this test.
    const auto& tile = window.view()->tile();
    EXPECT_EQ(window.colourStatusBar()->paneText(StatusPane::Houses).toStdString(),
              "Houses: " + std::to_string(tile.houses.size()));
    EXPECT_EQ(window.colourStatusBar()->paneText(StatusPane::VegAreas).toStdString(),
              "Veg areas: " + std::to_string(tile.vegAreas.size()));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

using ActionRegistryTest = guitest::MainWindowFixture;

TEST_F(ActionRegistryTest, EveryMenuKeyBecomesTheActionsShortcut) {
    MainWindow window(messages, nullptr);
    for (const CommandSpec& spec : window.commands().all()) {
        // The local variable has the same name as the function and hides it within its own
        // initialiser, hence the qualified call.
        const QString menuText = QString::fromStdString(sylva::menuText(spec));
        const qsizetype tab = menuText.indexOf('\t');
        QAction* action = window.action(spec.id);
        // A tab parts the menu text from its key. Without one, indexOf() gives -1 and the action
        // must have no shortcut.
        if (tab < 0) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << menuText.toStdString();
            continue;
        }
        EXPECT_EQ(action->text(), menuText.left(tab)) << menuText.toStdString();
        ASSERT_FALSE(action->shortcut().isEmpty()) << menuText.toStdString();
        // Both sides go through QKeySequence, so the keys are compared and not the spelling of
        // their names.
        EXPECT_EQ(action->shortcut().toString(), QKeySequence(menuText.mid(tab + 1)).toString())
            << menuText.toStdString();
    }
    // Plus and comma are also the separators Qt uses within key texts, so these two are checked
    // against key codes instead of parsed text.
    EXPECT_EQ(window.action("zoomIn")->shortcut(), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(window.action("rotateLeft")->shortcut(), QKeySequence(Qt::Key_Comma));
    EXPECT_EQ(window.action("copy")->shortcuts().size(), 2);
    EXPECT_EQ(window.action("copy")->shortcuts().at(1), QKeySequence(QStringLiteral("Ctrl+Insert")));
    // An unknown id throws instead of giving null, which is why the tests use the result of
    // action() without checking it.
    EXPECT_THROW(window.action("noSuchCommand"), std::out_of_range);
}

// Every action a menu shows, its sub-menus included.
void collectMenuActions(const QMenu* menu, std::set<QString>& reached) {
    for (QAction* item : menu->actions()) {
        // Actions are gathered by object name, the same name the commands are looked up by at the
        // end. The set takes an action met in several menus just once, and an item that opens a
        // sub-menu is recorded along with its content.
        reached.insert(item->objectName());
        if (item->menu() != nullptr) {
            collectMenuActions(item->menu(), reached);
        }
    }
}

TEST_F(ActionRegistryTest, EveryCommandIsBoundAndReachableFromAMenuOrTheToolbar) {
    MainWindow window(messages, nullptr);
    std::set<QString> reached;
    for (QAction* menu : window.menuBar()->actions()) {
        collectMenuActions(menu->menu(), reached);
    }
    collectMenuActions(window.view()->editMenu(), reached);
    // "More..." follows the twenty placemarks the menu lists; "Transparent" is in the bars' menu.
    for (int i = 0; i < 21; ++i) {
        window.document().editableSession().placemarks.add({"p", "/t"});
    }
    // The menu is filled after the placemarks were added, for it lists what the session holds at
    // the time of the call.
    window.fillPlacemarksMenu();
    collectMenuActions(window.placemarksMenu(), reached);
    // Qt hands the menu made by createPopupMenu() over to the caller, so it has to be deleted
    // here.
    std::unique_ptr<QMenu> barsMenu(window.createPopupMenu());
    collectMenuActions(barsMenu.get(), reached);
    const MainToolBar& toolbar = *window.mainToolBar();
    for (int i = 0; i < toolbar.buttonCount(); ++i) {
        // An index may have no button, as with a separator, so the pointer is checked first.
        if (QToolButton* button = toolbar.button(i)) {
            reached.insert(button->defaultAction()->objectName());
            if (button->menu() != nullptr) {
                collectMenuActions(button->menu(), reached);
            }
        }
    }
    // Both conditions matter: a command that is shown but not bound would do nothing when chosen,
    // and a bound one that no menu or button shows could not be found by browsing.
    for (const CommandSpec& spec : window.commands().all()) {
        EXPECT_TRUE(reached.contains(window.action(spec.id)->objectName())) << spec.id;
        EXPECT_TRUE(window.router().isBound(spec.id)) << spec.id;
    }
    // The pop-up shows the window's own actions, not copies.
    EXPECT_EQ(window.view()->editMenu()->actions().front(), window.action("copyHere"));
}

TEST_F(ActionRegistryTest, TooltipsNameTheKey) {
    MainWindow window(messages, nullptr);
    EXPECT_EQ(window.action("pan")->toolTip(), "Pan (N)");
    EXPECT_EQ(window.action("open")->toolTip(), "Open (Ctrl+O)");
    EXPECT_EQ(window.action("shadeObjects")->toolTip(), "Shade objects");
    const QToolButton* pan = window.mainToolBar()->button(10);
    // The index is fixed, so the test first makes sure that the button there is still Pan.
    ASSERT_EQ(pan->defaultAction(), window.action("pan"));
    EXPECT_EQ(pan->toolTip(), "Pan (N)");
    EXPECT_EQ(window.action("moveSelected")->toolTip(), "Move selected (M)");
    for (const ToolbarButton& entry : toolbarButtons()) {
        if (entry.command.empty()) {
            continue;
        }
        const CommandSpec& spec = window.commands().at(entry.command);
        // A command may borrow its key from another one, named in keyOf; the tooltip then shows
        // the key of that other command. Where neither has a key nothing is checked.
        const std::string_view key = spec.keyOf.empty() ? spec.key : window.commands().at(spec.keyOf).key;
        if (!key.empty()) {
            EXPECT_TRUE(window.action(entry.command)
                            ->toolTip()
                            .endsWith(QStringLiteral(" (%1)").arg(QString::fromUtf8(key))))
                << entry.command;
        }
    }
}

using HelpMenuTest = guitest::MainWindowFixture;

TEST_F(HelpMenuTest, KeyboardShortcutsListEveryCommandWithItsKeysOnce) {
    MainWindow window(messages, nullptr);
    KeyboardShortcutsDialog dialog(window.commands());
    const QTableWidget& table = *dialog.table();
    std::map<QString, int> rowsOfKey;
    for (int row = 0; row < table.rowCount(); ++row) {
        // Splitting at comma and blank, not at the comma alone, keeps the comma key itself whole:
        // a cell holding just "," gives one key.
        for (const QString& key :
             table.item(row, 1)->text().split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            ++rowsOfKey[key];
        }
    }
    int commandsWithKeys = 0;
    for (const CommandSpec& spec : window.commands().all()) {
        if (spec.key.empty()) {
            continue;
        }
        ++commandsWithKeys;
        // A key missing from the table is counted as 0 by the map's operator[], so missing and
        // repeated keys both fail.
        EXPECT_EQ(rowsOfKey[QString::fromUtf8(spec.key)], 1) << spec.id;
    }
    // Guards the loop above, which would pass without testing anything if no command had a key.
    EXPECT_GT(commandsWithKeys, 40);
    // Each command a user runs is listed once under a name of its own; the toolbar buttons that
    // only open a menu of listed commands and the toolbar's second number of a mode are not.
    std::set<QString> names;
    for (int row = 0; row < table.rowCount(); ++row) {
        // insert() reports false for a name that is already there, so a repeated name fails at its
        // second row.
        EXPECT_TRUE(names.insert(table.item(row, 0)->text()).second)
            << table.item(row, 0)->text().toStdString();
    }
    int listed = 0;
    for (const CommandSpec& spec : window.commands().all()) {
        // The conditional takes in the whole test before it: a command that merely opens a menu or
        // borrows its key adds 0, any other adds 1.
        listed += spec.opensMenuOnly || !spec.keyOf.empty() ? 0 : 1;
    }
    EXPECT_EQ(table.rowCount(), listed);
    EXPECT_EQ(names.count(QStringLiteral("Left click at the mouse pointer")), 1u);
    // Both columns show whole: the list scrolls only up and down.
    dialog.show();
    // Measured once the dialog is shown, so that the layout has given the table its real width.
    // The header's length is the sum of the column widths.
    EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
    QStringList helpMenu;
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->text() == QStringLiteral("Hel&p")) {
            for (QAction* item : menu->menu()->actions()) {
                helpMenu.append(item->text());
            }
        }
    }
    EXPECT_EQ(helpMenu, (QStringList{"&Keyboard Shortcuts", "Sylva &Manual", "&About Sylva..."}));
}

TEST_F(HelpMenuTest, AboutShowsTheApplicationsIcon) {
    openWindow();
    const QImage sylvaIcon = ActionRegistry::commandIcon("sylva").pixmap(48, 48).toImage();
    ASSERT_FALSE(sylvaIcon.isNull());
    QImage shown;
    QString title;
    // The handler has to be in place before the action is triggered, because the modal box holds
    // up the trigger until it is closed. Its picture and title are copied out first, as the box
    // may be gone afterwards.
    guitest::onNextModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->iconPixmap().toImage();
        title = box->windowTitle();
        box->accept();
    });
    action("about")->trigger();
    EXPECT_EQ(title, QStringLiteral("About Sylva"));
    // Both images are brought to one format so that the comparison is about pixels and not about
    // how they are stored.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), sylvaIcon.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(
        action("about")->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
        ActionRegistry::commandIcon("sylva").pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32));
}

TEST_F(HelpMenuTest, AboutNamesTheVersionTheBuildDateAndTheLibraries) {
    const QString text = aboutText();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Sylva %1\n\nBuilt on ").arg(QString::fromUtf8(sylvaVersion()))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(__DATE__))) << text.toStdString();
    // The line break before and the blank after each name demand a line of its own that begins
    // with the library and goes on after it.
    for (const char* library : {"Qt ", "curl ", "libsodium ", "GDAL ", "GEOS "}) {
        EXPECT_TRUE(text.contains(QStringLiteral("\n") + QString::fromUtf8(library))) << library;
    }
}

// The same helpers under a name of its own, for the tests that send input to the view.
class ViewInputTest : public MainWindowTest {};

TEST_F(ViewInputTest, ScrollBarStepsMoveTheViewByOneAndFifty) {
    showFixtureTile();
    TileView& view = *window->view();
    // The view must be zoomed in far enough to scroll. At the limit of 30 the 64-pixel tile is
    // 1920 pixels wide, and the assertion below makes sure that there is room for a full page
    // step.
    for (int i = 0; i < 60; ++i) {
        view.zoomIn();
    }
    ASSERT_GT(view.geometry().maxScrollX, 200);
    const int start = view.geometry().scrollX;
    view.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page step is 50 but stops at the end of the range, hence the smaller of the two values.
    EXPECT_EQ(view.geometry().scrollX, std::min(start + 50, view.geometry().maxScrollX));
    const int paged = view.geometry().scrollX;
    view.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(view.geometry().scrollX, paged - 1);
    EXPECT_EQ(view.horizontalScrollBar()->value(), paged - 1);
}

TEST_F(ViewInputTest, ZoomAreaDragZoomsToTheRectangle) {
    showFixtureTile();
    TileView& view = *window->view();
    window->action("zoomArea")->trigger();
    EXPECT_TRUE(window->action("zoomArea")->isChecked());
    // Both corners are worked out before the drag, since the zoom changes the geometry and the
    // same tile points would then lie elsewhere.
    const ScreenPoint from = view.geometry().tileToScreen({0.25f, 0.25f});
    const ScreenPoint to = view.geometry().tileToScreen({0.5f, 0.5f});
    QWidget* viewport = view.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(from.x, from.y));
    QTest::mouseMove(viewport, QPoint(to.x, to.y));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(to.x, to.y));
    const QSize client = viewport->size();
    // The divisions are between whole numbers, so the zoom is a whole number too. At zoom 1 the
    // rectangle is 16 pixels wide: a client of 400 by 300 gives 400 / 16 = 25 and 300 / 16 = 18,
    // and the smaller one, 18, lets the rectangle fit both ways.
    const float expected =
        static_cast<float>(std::min(client.width() / (to.x - from.x), client.height() / (to.y - from.y)));
    EXPECT_FLOAT_EQ(view.geometry().zoom, expected);
}

TEST_F(ViewInputTest, CursorPaneShowsTheTilePointUnderTheMouse) {
    showFixtureTile();
    TileView& view = *window->view();
    const ScreenPoint at = view.geometry().tileToScreen({0.25f, 0.75f});
    QTest::mouseMove(view.viewport(), QPoint(at.x, at.y));
    // The expected point is converted back from the whole pixel the mouse is on, as rounding to
    // that pixel may move it slightly away from 0.25 and 0.75.
    const TilePoint expected = view.geometry().screenToTile(at.x, at.y);
    EXPECT_EQ(window->colourStatusBar()->paneText(StatusPane::Cursor),
              QString::asprintf("%.4f;%.4f", expected.x, expected.y));
    EXPECT_EQ(window->colourStatusBar()->paneColour(StatusPane::Cursor), paneBlack);
}

TEST_F(ViewInputTest, WheelZoomsInHalfSteps) {
    showFixtureTile();
    TileView& view = *window->view();
    // An angle delta of 120 is one notch of an ordinary wheel, positive when turned forward, and
    // takes the zoom from 1 to 1.5. The event goes to the viewport, which is where a scroll area
    // receives its wheel input.
    QWheelEvent forward(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 120), Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &forward);
    EXPECT_FLOAT_EQ(view.geometry().zoom, 1.5f);
}

using DialogBarMenuTest = guitest::MainWindowFixture;

TEST_F(DialogBarMenuTest, TransparentFromTheBarsMenuTogglesItsOwnBackground) {
    MainWindow window(messages, nullptr);
    DialogBar& bar = *window.dialogBar();
    EXPECT_TRUE(bar.transparent());
    // The two flags are opposites: a transparent bar leaves its background unfilled, and one that
    // is not transparent fills it.
    EXPECT_FALSE(bar.autoFillBackground());
    std::unique_ptr<QMenu> menu(window.createPopupMenu());
    // The entry is expected at the end of the menu, after whatever else it lists.
    QAction* transparent = menu->actions().back();
    EXPECT_EQ(transparent->text(), "Transparent");
    EXPECT_TRUE(transparent->isChecked());
    transparent->trigger();
    EXPECT_FALSE(bar.transparent());
    EXPECT_TRUE(bar.autoFillBackground());
    EXPECT_FALSE(transparent->isChecked());
}

} // namespace
} // namespace sylva
