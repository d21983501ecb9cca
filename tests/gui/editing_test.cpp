// Whole editing gestures on the real window: Qt Test mouse and key events on the view's viewport,
// with the tile model checked afterwards.
#include "core/library/objectlibrary.h"
#include "core/settings/settingsfile.h"
#include "fixtures/objectbuilders.h"
#include "fixtures/tilesetup.h"
#include "gui/app/actionregistry.h"
#include "gui/app/colourstatusbar.h"
#include "gui/app/dialogbar.h"
#include "gui/app/maintoolbar.h"
#include "gui/app/mainwindow.h"
#include "gui/view/tileview.h"
#include "guifixture.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace sylva {
namespace {

using guitest::TileFolder;
using test::squareAt;

// An upright rectangle in tile units, used to check where generated objects ended up.
struct Box {
    float minX, minY, maxX, maxY;

    // Every corner has to lie inside, edges included, once each side is pushed out by the margin.
    // With 0.2 to 0.6 and a margin of 0.06, corners from 0.14 to 0.66 pass.
    bool holds(const AutogenObject& o, float margin) const {
        return std::all_of(o.corners.begin(), o.corners.end(), [&](TilePoint c) {
            return minX - margin <= c.x && c.x <= maxX + margin && minY - margin <= c.y &&
                   c.y <= maxY + margin;
        });
    }
};

float distance(TilePoint a, TilePoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Turns gestures given in tile coordinates into Qt Test events on a real window. The window opens
// without a tile, so a test calls openFixtureTile() itself and can look at the state before that.
class EditingTest : public guitest::MainWindowFixture {
  protected:
    // Waiting for the active window matters because Qt gives shortcuts only to an active window;
    // without it the key presses could go nowhere.
    void SetUp() override { openWindow(windowSize, guitest::WaitFor::Active); }

    // Every generator runs at once with its settings instead of opening its sheet first.
    void runToolsAtOnce() {
        // A reference into the session, so the flags change in the document's own settings. Call
        // this before starting a generator.
        Settings& s = view().document().editableSession().settings;
        // The loop runs over addresses, because a list of plain bools would hold copies and leave
        // the settings as they were.
        for (bool* popUp : {&s.autoVeg.popUp, &s.vegOptimise.popUp, &s.polyTree.popUp, &s.houseLine.popUp,
                            &s.rowHouseLine.popUp, &s.libObjectLine.popUp, &s.xmlObjectLine.popUp}) {
            *popUp = false;
        }
    }

    QWidget* viewport() { return view().viewport(); }

    // The geometry is read on each call, so a point stays right after a zoom or pan. The result is
    // in whole pixels, which is why positions set by the mouse are compared with a tolerance.
    QPoint at(TilePoint p) {
        const ScreenPoint s = view().geometry().tileToScreen(p);
        return {s.x, s.y};
    }
    // One client pixel in tile units, the precision of every gesture.
    float pixel() {
        // The tile is 1 unit wide and imageWidth * zoom pixels on screen. A picture of 1024 pixels
        // at zoom 0.5 covers 512, so one pixel is about 0.002 units.
        const ViewGeometry& g = view().geometry();
        return 1.0f / (static_cast<float>(g.imageWidth) * g.zoom);
    }

    void move(TilePoint p) { QTest::mouseMove(viewport(), at(p)); }
    void press(TilePoint p, Qt::KeyboardModifiers keys = {}) {
        // The mouse arrives before the button goes down, as with a real hand, so the view has seen
        // a move to this point first.
        move(p);
        QTest::mousePress(viewport(), Qt::LeftButton, keys, at(p));
    }
    void release(TilePoint p, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseRelease(viewport(), Qt::LeftButton, keys, at(p));
    }
    void click(TilePoint p, Qt::KeyboardModifiers keys = {}) {
        press(p, keys);
        release(p, keys);
    }
    // There is a single move between press and release. The modifier keys go with the press and
    // the release, not with the move.
    void drag(TilePoint from, TilePoint to, Qt::KeyboardModifiers keys = {}) {
        press(from, keys);
        move(to);
        release(to, keys);
    }
    void rightClick(TilePoint p) {
        move(p);
        QTest::mouseClick(viewport(), Qt::RightButton, {}, at(p));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(viewport(), k, keys); }

    // Front edge from `first` to `second`, then the depth at `depth`, created by the second press.
    void placeRectangle(TilePoint first, TilePoint second, TilePoint depth) {
        // The release after the front edge does not finish the object: the placement stays open,
        // the move shows it the depth, and only the next press creates it.
        drag(first, second);
        move(depth);
        click(depth);
    }

    // Half a pixel more than one pixel of tolerance absorbs the rounding in at(). The label tells
    // which corner failed, and the test goes on to the others.
    void expectNear(TilePoint actual, TilePoint expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1.5f * pixel()) << what;
        EXPECT_NEAR(actual.y, expected.y, 1.5f * pixel()) << what;
    }
};

TEST_F(EditingTest, ADragUpdatesTheCommandStatesAtPressAndReleaseNeverOnItsMoves) {
    openFixtureTile();
    AutogenObject house = squareAt(0.2f, 0.2f, 0.1f);
    house.selected = 1;
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(house); });
    key(Qt::Key_M);
    ASSERT_TRUE(action("move")->isChecked());
    // The spy is set up after the mode key, so state changes caused by choosing the mode are not
    // counted.
    QSignalSpy states(&view(), &TileView::stateChanged);

    press({0.25f, 0.25f});
    EXPECT_EQ(states.count(), 1);
    // Ten steps of 0.02 lead from 0.25 to 0.45. A signal sent per move would raise the count to
    // 11.
    for (int step = 1; step <= 10; ++step) {
        move({0.25f + 0.02f * static_cast<float>(step), 0.25f});
    }
    EXPECT_EQ(states.count(), 1);
    release({0.45f, 0.25f});
    EXPECT_EQ(states.count(), 2);
    // Corner 0 starts at 0.2 and is dragged by 0.2. The press and the release are each rounded to
    // a pixel, hence a tolerance of two.
    EXPECT_NEAR(tile().houses.front().corners[0].x, 0.4f, 2.0f * pixel());
    EXPECT_TRUE(action("undo")->isEnabled());
}

TEST_F(EditingTest, PlacingAHouseThenUndoAndRedoByTheirKeys) {
    openFixtureTile();
    key(Qt::Key_H);
    EXPECT_TRUE(action("house")->isChecked());
    EXPECT_FALSE(action("undo")->isEnabled());

    drag({0.2f, 0.2f}, {0.4f, 0.2f});
    // The button is up again, yet the placement is still waiting for its depth and the tile has no
    // house.
    EXPECT_EQ(view().machine().dragState(), DragState::Dragging);
    EXPECT_TRUE(tile().houses.empty());
    move({0.4f, 0.35f});
    click({0.4f, 0.35f});

    ASSERT_EQ(tile().houses.size(), 1u);
    // Corners run from the press to the release, then to the depth side and back. This reference
    // holds only until the undo below removes the house, so after the redo the house is looked up
    // anew.
    const AutogenObject& house = tile().houses.front();
    expectNear(house.corners[0], {0.2f, 0.2f}, "corner 0");
    expectNear(house.corners[1], {0.4f, 0.2f}, "corner 1");
    expectNear(house.corners[2], {0.4f, 0.35f}, "corner 2");
    expectNear(house.corners[3], {0.2f, 0.35f}, "corner 3");
    EXPECT_EQ(house.selected, 0);
    EXPECT_TRUE(action("undo")->isEnabled());
    EXPECT_FALSE(action("redo")->isEnabled());

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(tile().houses.empty());
    // The placement was a single step, so one undo leaves nothing more to take back.
    EXPECT_FALSE(action("undo")->isEnabled());
    EXPECT_TRUE(action("redo")->isEnabled());

    key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(tile().houses.size(), 1u);
    expectNear(tile().houses.front().corners[2], {0.4f, 0.35f}, "redone corner 2");
    EXPECT_TRUE(action("undo")->isEnabled());
    EXPECT_FALSE(action("redo")->isEnabled());
}

TEST_F(EditingTest, AShortFrontEdgeOrAFlatDepthPlacesNothing) {
    openFixtureTile();
    key(Qt::Key_R);
    // A press and release on one spot gives a front edge without length, and the gesture ends at
    // once.
    click({0.3f, 0.3f});
    EXPECT_EQ(view().machine().dragState(), DragState::Idle);
    drag({0.3f, 0.3f}, {0.5f, 0.3f});
    // Here the front is 0.2 long, but the click lies on the edge itself and the depth is zero.
    // Undo must stay disabled too, so a refused placement may not leave an empty step behind.
    click({0.5f, 0.3f});
    EXPECT_TRUE(tile().rowHouses.empty());
    EXPECT_FALSE(action("undo")->isEnabled());
}

// The first flag is the starting selection, the second whether the house that isn't under the
// mouse is expected to come along.
struct SmartDragCase {
    const char* name;
    bool otherSelectedFirst;
    bool otherMoves;
};

class SmartDragTest : public EditingTest, public ::testing::WithParamInterface<SmartDragCase> {};

// Pressing on an unselected house makes it the whole selection, and the other one is dropped and
// stays. Pressing on a house that is already selected keeps the selection, and both move.
TEST_P(SmartDragTest, DragsTheObjectUnderTheMouseOrTheWholeSelection) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.6f, 0.6f, 0.1f)); });
    if (GetParam().otherSelectedFirst) {
        action("selectAll")->trigger();
    } else {
        test::arrange(view().document(), [&](AutogenTile& tile) { tile.houses[1].selected = 1; });
    }
    key(Qt::Key_S, Qt::ShiftModifier);
    ASSERT_TRUE(action("smartSelect")->isChecked());

    // The drag is (0.1, 0.05), so corner 0 goes from (0.2, 0.2) to (0.3, 0.25), and the other
    // house, if it moves, from (0.6, 0.6) to (0.7, 0.65).
    drag({0.25f, 0.25f}, {0.35f, 0.3f});
    EXPECT_EQ(view().machine().drawMode(), DrawMode::SmartSelect);
    const AutogenObject& dragged = tile().houses[0];
    const AutogenObject& other = tile().houses[1];
    EXPECT_EQ(dragged.selected, 1);
    EXPECT_EQ(other.selected, GetParam().otherMoves ? 1 : 0);
    expectNear(dragged.corners[0], {0.3f, 0.25f}, "dragged house");
    expectNear(other.corners[0], GetParam().otherMoves ? TilePoint{0.7f, 0.65f} : TilePoint{0.6f, 0.6f},
               "other house");

    key(Qt::Key_Z, Qt::ControlModifier);
    // Compared exactly, without a pixel's tolerance: undo has to bring back the old coordinates,
    // not subtract a rounded distance. One step covers both houses.
    EXPECT_EQ(tile().houses[0].corners[0], (TilePoint{0.2f, 0.2f}));
    EXPECT_EQ(tile().houses[1].corners[0], (TilePoint{0.6f, 0.6f}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SmartDragTest,
                         ::testing::Values(SmartDragCase{"UnselectedHouseAlone", false, false},
                                           SmartDragCase{"SelectedHouseWithTheSelection", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, CutAndPasteByKeysRestoreTheHouseSelectedInItsPlace) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addVegArea(squareAt(0.6f, 0.6f, 0.1f)); });
    // A copy and not a reference, because the cut takes the house out of its list.
    const AutogenObject original = tile().houses.front();
    click({0.25f, 0.25f});
    ASSERT_EQ(tile().houses.front().selected, 1);
    EXPECT_FALSE(action("paste")->isEnabled());

    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(tile().houses.empty());
    // The unselected area has to survive the cut, which takes the selection only.
    EXPECT_EQ(tile().vegAreas.size(), 1u);
    EXPECT_TRUE(action("paste")->isEnabled());
    EXPECT_FALSE(action("cut")->isEnabled());

    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(tile().houses.size(), 1u);
    // Paste puts the house back at exactly its old corners, not beside them or at the mouse.
    EXPECT_EQ(tile().houses.front().corners, original.corners);
    EXPECT_EQ(tile().houses.front().selected, 1);
    EXPECT_EQ(tile().vegAreas.front().selected, 0);

    // Cut and paste are separate steps: the first undo removes the pasted house, the second brings
    // back the one that was cut.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(tile().houses.empty());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tile().houses.size(), 1u);
}

// The key and its modifiers choose the mode, the command is the action that has to show as
// checked, and the kind names the list that the generator fills.
struct DrawnShapeCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string_view command;
    ObjectKind filled;
    // Objects of a line may lie beside it by their width.
    float margin;
};

class DrawnShapeTest : public EditingTest, public ::testing::WithParamInterface<DrawnShapeCase> {};

TEST_P(DrawnShapeTest, RightClickEndsTheShapeAndFillsIt) {
    openFixtureTile();
    // With its sheet enabled, a generator would open it at the right click and wait for an answer
    // instead of filling the shape.
    runToolsAtOnce();
    const DrawnShapeCase& c = GetParam();
    key(c.key, c.modifiers);
    ASSERT_TRUE(action(c.command)->isChecked());
    // The corners of a square with sides of 0.4. Clicking them only collects vertices; the right
    // click on the last one ends the shape.
    const TilePoint vertices[] = {{0.2f, 0.2f}, {0.6f, 0.2f}, {0.6f, 0.6f}, {0.2f, 0.6f}};
    for (TilePoint v : vertices) {
        click(v);
    }
    EXPECT_TRUE(tile().list(c.filled).empty());
    rightClick({0.2f, 0.6f});

    const ObjectList& filled = tile().list(c.filled);
    ASSERT_FALSE(filled.empty());
    // The same square as the vertices, so an object placed well away from the drawn shape fails
    // the check.
    const Box drawn{0.2f, 0.2f, 0.6f, 0.6f};
    for (const AutogenObject& o : filled) {
        EXPECT_TRUE(drawn.holds(o, c.margin));
    }
    // A new shape begins at once.
    EXPECT_EQ(view().machine().dragState(), DragState::Collecting);
    EXPECT_TRUE(action(c.command)->isChecked());
    EXPECT_TRUE(action("undo")->isEnabled());
    // However many objects the generator made, they go in one undo step.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(tile().list(c.filled).empty());
}

// House lines get the wider margin of 0.06 because their houses stand beside the line, so they may
// reach from 0.14 to 0.66. The trees of the polygon get only 0.02.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnShapeTest,
    ::testing::Values(
        DrawnShapeCase{"TreePolygon", Qt::Key_Y, {}, "polygonTreeArea", ObjectKind::VegArea, 0.02f},
        DrawnShapeCase{"HouseLine", Qt::Key_H, Qt::ShiftModifier, "houseLine", ObjectKind::House, 0.06f},
        DrawnShapeCase{"RowHouseLine", Qt::Key_R, Qt::ShiftModifier, "rowHouseLine", ObjectKind::RowHouse,
                       0.06f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, RubberBandsSelectObjectsWithACornerStrictlyInside) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addVegArea(squareAt(0.6f, 0.6f, 0.1f)); });
    key(Qt::Key_S);
    ASSERT_TRUE(action("select")->isChecked());
    // The bands build on one another. Without Ctrl a band replaces the selection, so the third,
    // which catches no corner, clears what the first two gathered, and the fourth selects both
    // objects again for the Delete key below.
    const struct {
        TilePoint from;
        TilePoint to;
        Qt::KeyboardModifiers keys;
        int house;
        int vegArea;
    } bands[] = {
        {{0.15f, 0.15f}, {0.25f, 0.25f}, {}, 1, 0},                  // the house's corner 0
        {{0.65f, 0.65f}, {0.75f, 0.75f}, Qt::ControlModifier, 1, 1}, // Ctrl adds the area
        {{0.22f, 0.22f}, {0.28f, 0.28f}, {}, 0, 0},                  // inside the house, no corner
        {{0.1f, 0.1f}, {0.9f, 0.9f}, {}, 1, 1},                      // both
    };
    for (const auto& band : bands) {
        drag(band.from, band.to, band.keys);
        // The band's starting x is printed on failure to tell which of the four went wrong.
        EXPECT_EQ(tile().houses.front().selected, band.house) << band.from.x;
        EXPECT_EQ(tile().vegAreas.front().selected, band.vegArea) << band.from.x;
    }
    EXPECT_TRUE(action("select")->isChecked());
    EXPECT_TRUE(action("delete")->isEnabled());
    key(Qt::Key_Delete);
    EXPECT_TRUE(tile().houses.empty());
    EXPECT_TRUE(tile().vegAreas.empty());
}

TEST_F(EditingTest, SmartSelectBandOnEmptyGroundDeselectsFirst) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.6f, 0.6f, 0.1f)); });
    // Both houses start out selected, so the first has to lose its selection through the drag and
    // not merely lack one.
    action("selectAll")->trigger();
    // The press at 0.55 is on empty ground, so this is a band and not a move. It reaches 0.65 and
    // catches the second house's corner at (0.6, 0.6).
    drag({0.55f, 0.55f}, {0.65f, 0.65f});
    EXPECT_EQ(tile().houses[0].selected, 0);
    EXPECT_EQ(tile().houses[1].selected, 1);
    EXPECT_EQ(view().machine().drawMode(), DrawMode::SmartSelect);
}

// A placement abandoned in its depth step must leave the mouse to every other widget.
class AbandonedPlacementTest : public EditingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AbandonedPlacementTest, LeavesTheMouseFreeForTheToolbar) {
    openFixtureTile();
    key(Qt::Key_H);
    drag({0.2f, 0.2f}, {0.4f, 0.2f});
    move({0.4f, 0.3f});
    // The front edge is drawn and the depth still open: the point at which the view might hold on
    // to the mouse with no button down.
    ASSERT_EQ(view().machine().dragState(), DragState::Dragging);
    const bool byToolbar = GetParam();
    MainToolBar& toolbar = *window->mainToolBar();
    QToolButton* select = nullptr;
    QToolButton* smart = nullptr;
    // Buttons are recognised by their action and not by position, so the toolbar can be reordered.
    // An index without a button gives null and is passed over.
    for (int i = 0; i < toolbar.buttonCount(); ++i) {
        if (QToolButton* b = toolbar.button(i)) {
            select = b->defaultAction() == action("select") ? b : select;
            smart = b->defaultAction() == action("smartSelect") ? b : smart;
        }
    }
    ASSERT_NE(select, nullptr);
    if (byToolbar) {
        // A real click on the button, not a trigger of its action: if the view still held the
        // mouse, the button would not get it.
        QTest::mouseClick(select, Qt::LeftButton);
    } else {
        key(Qt::Key_S);
    }
    // Whichever way the mode was changed, no widget may be left holding the mouse, and the
    // half-placed house has to be gone.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(action("select")->isChecked());
    EXPECT_EQ(view().machine().dragState(), DragState::Idle);
    EXPECT_TRUE(tile().houses.empty());

    // A second click on another button shows that the toolbar really receives the mouse, also when
    // the placement was abandoned by key.
    QTest::mouseClick(smart, Qt::LeftButton);
    EXPECT_TRUE(action("smartSelect")->isChecked());
    EXPECT_FALSE(action("select")->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Ways, AbandonedPlacementTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByToolbar" : "ByKey"; });

// Length and depth are in tile units, for the front edge and the side running back from it.
struct LibraryPlacementCase {
    const char* name;
    Qt::Key key;
    ObjectKind kind;
    const char* expectedKey;
    const char* expectedName;
    float length;
    float depth;
};

class LibraryPlacementTest : public EditingTest,
                             public ::testing::WithParamInterface<LibraryPlacementCase> {};

TEST_P(LibraryPlacementTest, TakesKeyNameAndSizeFromTheDialogBarsChoice) {
    openFixtureTile();
    // Sizes here are a thousand times the tile units expected below: the 30 by 20 of "Sheds"
    // becomes 0.03 by 0.02. Class and items have different sizes, so a mix-up between them shows.
    view().document().editableSession().libraries.classes = {
        LibraryClass{"11111111111111111111111111111111", "Church", 50.0f, 40.0f, {}},
        LibraryClass{"22222222222222222222222222222222",
                     "Sheds",
                     30.0f,
                     20.0f,
                     {LibraryItem{1.0f, 0.0f, "33333333333333333333333333333333", "Shed", "", 10.0f, 5.0f},
                      LibraryItem{1.0f, 0.0f, "44444444444444444444444444444444", "Barn", "", 40.0f, 10.0f}}},
    };
    DialogBar& bar = *window->dialogBar();
    // The classes were put straight into the session, so the bar has to be refilled before an
    // index can be chosen. The class comes before the object, because choosing a class resets the
    // object choice.
    bar.refillClasses();
    bar.classes()->setCurrentIndex(1);
    bar.objects()->setCurrentIndex(1);

    const LibraryPlacementCase& c = GetParam();
    key(c.key);
    // The mouse goes well past the object's length: the front edge keeps the library's.
    drag({0.3f, 0.3f}, {0.6f, 0.3f});
    // The depth point lies below the front edge in y, 0.5 against 0.3, and so decides only on
    // which side the object goes, not how deep it is.
    move({0.45f, 0.5f});
    click({0.45f, 0.5f});

    const ObjectList& placed = tile().list(c.kind);
    ASSERT_EQ(placed.size(), 1u);
    const AutogenObject& o = placed.front();
    EXPECT_EQ(o.key, c.expectedKey);
    EXPECT_EQ(o.displayName, c.expectedName);
    // A much finer tolerance than for the corner below: the size comes from the library and
    // doesn't depend on pixels, whereas the first corner is where the mouse pressed.
    EXPECT_NEAR(distance(o.corners[0], o.corners[1]), c.length, 1e-5f);
    EXPECT_NEAR(distance(o.corners[1], o.corners[2]), c.depth, 1e-5f);
    expectNear(o.corners[0], {0.3f, 0.3f}, "first corner");
    EXPECT_GT(o.corners[2].y, o.corners[1].y); // on the mouse's side
}

// A library object takes key, name and size from the chosen class, an XML object from the chosen
// item inside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryPlacementTest,
    ::testing::Values(LibraryPlacementCase{"LibraryObject", Qt::Key_L, ObjectKind::LibObject,
                                           "22222222222222222222222222222222", "Sheds", 0.03f, 0.02f},
                      LibraryPlacementCase{"XmlObject", Qt::Key_X, ObjectKind::XmlObject,
                                           "44444444444444444444444444444444", "Barn", 0.04f, 0.01f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, VegetationGeneratorsRunFromTheirActions) {
    // The picture has to be on disk before the tile is opened, because the detection works from
    // it. Green is the strongest channel in its single colour, and that is enough to give some
    // vegetation.
    guitest::writeBytes(folder.bitmap,
                        guitest::solidBmp(TileFolder::side, TileFolder::side, QColor(0x40, 0x60, 0x40)));
    openFixtureTile();
    runToolsAtOnce();
    ASSERT_TRUE(action("detectForests")->isEnabled());
    action("detectForests")->trigger();
    EXPECT_FALSE(tile().vegAreas.empty());
    EXPECT_TRUE(action("undo")->isEnabled());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(tile().vegAreas.empty());

    // One area with sides of 0.5, large enough for the optimiser to split. A single undo has to
    // bring back the one area in place of all its parts.
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addVegArea(squareAt(0.2f, 0.2f, 0.5f)); });
    action("optimiseVegetation")->trigger();
    EXPECT_GT(tile().vegAreas.size(), 1u);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(tile().vegAreas.size(), 1u);

    // A single tree needs one click and no drag. It joins the area left by the undo, so the list
    // holds two and the tree is the last.
    key(Qt::Key_T);
    click({0.8f, 0.8f});
    ASSERT_EQ(tile().vegAreas.size(), 2u);
    const AutogenObject& tree = tile().vegAreas.back();
    // The width is fixed at 0.01 and owes nothing to the mouse, so the tolerance is tiny.
    EXPECT_NEAR(tree.corners[1].x - tree.corners[0].x, 0.01f, 1e-6f);
    // Corners 0 and 2 are opposite, so their mean is the centre, which has to be the clicked
    // point.
    expectNear({(tree.corners[0].x + tree.corners[2].x) / 2, (tree.corners[0].y + tree.corners[2].y) / 2},
               {0.8f, 0.8f}, "tree centre");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EditingTest, CompileXmlObjectsSavesTheTileThenLooksForTheCompiler) {
    // Without an open tile there is nothing to compile, and the command is disabled.
    EXPECT_FALSE(action("compileXmlObjects")->isEnabled());
    openFixtureTile();
    // A path in the test's own folder where no compiler exists, so the run ends in the message
    // whatever is installed on the machine.
    view().document().editableSession().settings.xmlObjects.bglcomp =
        (folder.bitmap.parent_path() / "no-compiler").string();
    view().document().edit({}, [](AutogenTile&) {});
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    ASSERT_TRUE(action("compileXmlObjects")->isEnabled());
    key(Qt::Key_K, Qt::AltModifier);
    // The tile file exists although the compiler was not found, so saving has to come before the
    // search.
    EXPECT_TRUE(std::filesystem::exists(folder.agn));
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Sorry, but I can't find bglcomp.exe!\nPlease go to the "
                                       "preferences and show me the where it is!\n(in the XML "
                                       "Objects tab)"});
    EXPECT_FALSE(view().document().isModified());
}

TEST_F(EditingTest, KeysStandInForTheLeftButtonAtTheMouse) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    // The commands the new house enables settle before the mouse goes anywhere.
    QCoreApplication::processEvents();
    // The keys carry no position of their own and act where the mouse last was, so a move comes
    // before each of them.
    move({0.25f, 0.25f});
    key(Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    move({0.35f, 0.25f});
    // D presses the button and U releases it. In between the mouse went 0.1 to the right, so
    // corner 0 moves from 0.2 to 0.3.
    key(Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
    expectNear(tile().houses.front().corners[0], {0.3f, 0.2f}, "moved by the keys");
    EXPECT_EQ(view().machine().dragState(), DragState::Idle);

    key(Qt::Key_S);
    // A click on empty ground in Select mode clears the selection; the next one, inside the moved
    // house, sets it again and becomes the starting point for the copy below.
    move({0.8f, 0.8f});
    key(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(tile().houses.front().selected, 0);
    move({0.35f, 0.25f});
    key(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(tile().houses.front().selected, 1);

    // Copy here: a copy of the selection, moved by the mouse's way from the last selecting click.
    move({0.35f, 0.65f});
    key(Qt::Key_C);
    // From the click at (0.35, 0.25) to the mouse at (0.35, 0.65) is 0.4 in y, so the copy's
    // corner 0 is at (0.3, 0.6). The selection passes to the copy and Move is switched on, ready
    // to adjust it.
    ASSERT_EQ(tile().houses.size(), 2u);
    EXPECT_EQ(tile().houses[0].selected, 0);
    EXPECT_EQ(tile().houses[1].selected, 1);
    expectNear(tile().houses[1].corners[0], {0.3f, 0.6f}, "copy");
    EXPECT_TRUE(action("move")->isChecked());
}

// A shortcut and the command that has to show as checked after it.
struct ModeKeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string_view checked;
};

TEST_F(EditingTest, EveryModeKeyChoosesItsMode) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.2f, 0.2f, 0.1f)); });
    action("selectAll")->trigger(); // Move needs a selection
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // All keys go to one window, each taking over from the mode before. The end of the order
    // matters: N follows directly on Shift+S, because the check after the loop expects Smart
    // Select still checked under Pan.
    const ModeKeyCase cases[] = {
        {Qt::Key_M, {}, "move"},
        {Qt::Key_S, {}, "select"},
        {Qt::Key_Z, {}, "zoomArea"},
        {Qt::Key_H, {}, "house"},
        {Qt::Key_H, shift, "houseLine"},
        {Qt::Key_R, {}, "rowHouse"},
        {Qt::Key_R, shift, "rowHouseLine"},
        {Qt::Key_V, {}, "simpleVegArea"},
        {Qt::Key_Y, {}, "polygonTreeArea"},
        {Qt::Key_L, {}, "libObject"},
        {Qt::Key_L, shift, "libObjectLine"},
        {Qt::Key_T, {}, "singleTree"},
        {Qt::Key_X, {}, "xmlObject"},
        {Qt::Key_X, shift, "xmlObjectLine"},
        {Qt::Key_S, shift, "smartSelect"},
        {Qt::Key_N, {}, "pan"},
    };
    for (const ModeKeyCase& c : cases) {
        key(c.key, c.modifiers);
        EXPECT_TRUE(action(c.checked)->isChecked()) << action(c.checked)->text().toStdString();
    }
    // Pan is armed inside Smart Select/Move, and both show it.
    EXPECT_TRUE(action("smartSelect")->isChecked());
}

TEST_F(EditingTest, SelectionKeysSelectTheirKindOnly) {
    openFixtureTile();
    // One small object of each kind, set apart from the others, so a wrong selection can be traced
    // to its kind.
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.1f, 0.1f, 0.05f)); });
    test::arrange(view().document(),
                  [&](AutogenTile& tile) { tile.addRowHouse(squareAt(0.3f, 0.1f, 0.05f)); });
    test::arrange(view().document(),
                  [&](AutogenTile& tile) { tile.addLibObject(squareAt(0.5f, 0.1f, 0.05f)); });
    test::arrange(view().document(),
                  [&](AutogenTile& tile) { tile.addVegArea(squareAt(0.7f, 0.1f, 0.05f)); });
    const struct {
        Qt::Key key;
        ObjectKind kind;
    } cases[] = {
        {Qt::Key_H, ObjectKind::House},
        {Qt::Key_R, ObjectKind::RowHouse},
        {Qt::Key_L, ObjectKind::LibObject},
        {Qt::Key_V, ObjectKind::VegArea},
    };
    for (const auto& c : cases) {
        // Starting from nothing selected, so an object left over from the previous key can't pass
        // for one this key selected.
        action("deselectAll")->trigger();
        key(c.key, Qt::AltModifier);
        // All four kinds are checked for each key: its own has to be selected and the other three
        // not.
        for (ObjectKind kind :
             {ObjectKind::House, ObjectKind::RowHouse, ObjectKind::LibObject, ObjectKind::VegArea}) {
            EXPECT_EQ(tile().list(kind).front().selected, kind == c.kind ? 1 : 0)
                << static_cast<int>(c.kind) << " " << static_cast<int>(kind);
        }
    }
    key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(tile().houses.front().selected, 1);
    EXPECT_EQ(tile().vegAreas.front().selected, 1);
}

TEST_F(EditingTest, ADragUpdatesTheCommandStatesAtPressAndReleaseOnly) {
    openFixtureTile();
    test::arrange(view().document(), [&](AutogenTile& tile) { tile.addHouse(squareAt(0.3f, 0.3f, 0.1f)); });
    key(Qt::Key_S);
    // This spy listens to the registry that updates the actions, not to the view's signal, so it
    // also catches updates started from elsewhere. It comes after the mode key for a clean count.
    QSignalSpy updates(&window->actions(), &ActionRegistry::statesUpdated);
    press({0.2f, 0.2f});
    // The band grows from 0.2 to 0.5 in thirty moves and ends up around the house at 0.3 to 0.4.
    // The count of 2 is the press and the release.
    for (int i = 1; i <= 30; ++i) {
        move({0.2f + 0.01f * static_cast<float>(i), 0.2f + 0.01f * static_cast<float>(i)});
    }
    release({0.5f, 0.5f});
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(tile().houses.front().selected, 1);
    EXPECT_TRUE(action("delete")->isEnabled());
}

TEST_F(EditingTest, TitleStarHintAndZoomFollowTheEditAndTheStandardKeysSaveAndQuit) {
    openFixtureTile();
    const QString bitmap = QString::fromStdString(folder.bitmap.string());
    EXPECT_EQ(guitest::shownTitle(*window), bitmap + " - Sylva");
    const ColourStatusBar& bar = *window->colourStatusBar();
    // The view is painted before each look at the zoom pane, and the expected text is built from
    // the zoom the geometry holds at that moment.
    window->view()->paintedImage();
    EXPECT_EQ(bar.zoomText().toStdString(), zoomPaneText(view().geometry().zoom));
    key(Qt::Key_H);
    EXPECT_EQ(bar.modeHint(), "House: drag the front, click the depth");
    placeRectangle({0.2f, 0.2f}, {0.4f, 0.2f}, {0.4f, 0.35f});
    ASSERT_EQ(tile().houses.size(), 1u);
    // The star for unsaved changes follows the path directly, before the blank and the program
    // name.
    EXPECT_EQ(guitest::shownTitle(*window), bitmap + "* - Sylva");
    key(Qt::Key_N);
    EXPECT_EQ(bar.modeHint(), "Pan: drag to move the view");
    key(Qt::Key_Plus);
    window->view()->paintedImage();
    EXPECT_EQ(bar.zoomText().toStdString(), zoomPaneText(view().geometry().zoom));

    // Saving to the known file takes the star away again.
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(guitest::shownTitle(*window), bitmap + " - Sylva");
    const std::filesystem::path other = folder.bitmap.parent_path() / "other.agn";
    // Stands in for the file dialog, which would block the test. It holds the path by reference,
    // so it may be called only while this test is running.
    window->chooseFile = [&](FileChoice choice, const QString&) {
        EXPECT_EQ(choice, FileChoice::SaveAs);
        return QString::fromStdString(other.string());
    };
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(std::filesystem::exists(other));
    // Both saves are done and nothing has changed since, so the window has to close without
    // asking.
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.asked.empty());
}

TEST_F(EditingTest, NoTwoActionsOrMenuMnemonicsShareAKey) {
    // Maps each key to the text of the action that has it. A second emplace of the same key
    // inserts nothing and returns the first entry, so the failure names both actions.
    std::map<QString, QString> owners;
    for (const QAction* a : window->findChildren<QAction*>()) {
        for (const QKeySequence& key : a->shortcuts()) {
            const auto [where, added] = owners.emplace(key.toString(), a->text());
            EXPECT_TRUE(added) << key.toString().toStdString() << ": " << where->second.toStdString()
                               << " and " << a->text().toStdString();
        }
    }
    for (const QAction* menu : window->menuBar()->actions()) {
        // The mnemonic of a menu title is Alt with its marked letter, in the same key space as the
        // shortcuts. Alt+H, for one, already selects the houses, so no menu may mark an H.
        const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
        ASSERT_FALSE(mnemonic.isEmpty()) << menu->text().toStdString();
        EXPECT_EQ(owners.count(mnemonic.toString()), 0u) << menu->text().toStdString();
    }
    // Within one menu a letter shared by two items would only move between them.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        // A new map for each menu, as the same letter in two different menus is no conflict.
        std::map<QString, QString> items;
        for (const QAction* item : menu->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            // Separators and items without a marked letter give an empty sequence; entered in the
            // map, they would all clash with one another.
            if (mnemonic.isEmpty()) {
                continue;
            }
            const auto [where, added] = items.emplace(mnemonic.toString(), item->text());
            EXPECT_TRUE(added) << where->second.toStdString() << " and " << item->text().toStdString();
        }
    }
}

} // namespace
} // namespace sylva

namespace sylva {
namespace {

using LibraryChoosersTest = guitest::MainWindowFixture;

TEST_F(LibraryChoosersTest, StartWithTheLibrariesTheSettingsNameAndFollowTheChoice) {
    useWorkingFolder();
    // The settings file has to be there before buildWindow(), since the window is expected to come
    // up with the library it names. The source folder is joined in when the test is compiled, so
    // the working folder doesn't matter.
    guitest::writeBytes(environment.workingFolder + "/Sylva.ini",
                        "[LibObjects]\nXMLFile=" SYLVA_SOURCE_DIR "/demo/Default.xml\n");
    buildWindow();

    const ObjectLibrary& library = window->document().session().libraries;
    ASSERT_FALSE(library.classes.empty());
    DialogBar& bar = *window->dialogBar();
    // The box has to list the classes in the library's order, since its index is used below as an
    // index into the classes.
    ASSERT_EQ(bar.classes()->count(), static_cast<int>(library.classes.size()));
    for (int i = 0; i < bar.classes()->count(); ++i) {
        EXPECT_EQ(bar.classes()->itemText(i).toStdString(),
                  library.classes[static_cast<std::size_t>(i)].name);
    }
    // A reference, so the later checks see what the two boxes change without fetching the
    // selection again. The first object of the first class is chosen before anyone touches the
    // bar.
    const DialogBarSelection& chosen = view().shapeTools().selection;
    EXPECT_EQ(chosen.className, "Demo Farm Buildings");
    EXPECT_EQ(chosen.objectName, "Demo Red Barn");

    bar.objects()->setCurrentIndex(1);
    EXPECT_EQ(chosen.objectName, "Demo Grain Silo");
    // A new class also resets the object: to the first item of that class, or to an empty name if
    // it has none.
    bar.classes()->setCurrentIndex(1);
    EXPECT_EQ(chosen.className, library.classes[1].name);
    EXPECT_EQ(chosen.objectName, library.classes[1].items.empty() ? "" : library.classes[1].items[0].name);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

} // namespace
} // namespace sylva
