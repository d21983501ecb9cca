/*
 * Drives the draw mode machine with scripted mouse gestures and mode commands, then checks its
 * mode, its drag state and what happened to the tile. Most tests write the gesture as a list of
 * steps, which play turns into calls on the machine one after another. The view fixture supplies
 * the document, the geometry, and a host and tools that record what the machine asks of them. In
 * its starting view 1000 pixels make one tile unit, so pixel 500 is tile coordinate 0.5.
 */
#include "core/view/drawmodemachine.h"
#include "fixtures/tilesetup.h"

#include "fakeviewhost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sylva {
namespace {

using test::pixelRect;
using test::selectionSummary;

enum class Act { Down, Move, Up, RightUp, DoubleClick, MiddleDown, Command };

// The defaults let a step give just what it uses. The tables fill it by position, as in
// {Act::DoubleClick, 1200, 500}, so the order of the fields matters.
struct Step {
    Act act;
    int x = 0;
    int y = 0;
    bool ctrl = false;
    ModeCommand command = ModeCommand::SmartSelect;
};

Step down(int x, int y, bool ctrl = false) {
    return {Act::Down, x, y, ctrl};
}
Step move(int x, int y) {
    return {Act::Move, x, y};
}
Step up(int x, int y, bool ctrl = false) {
    return {Act::Up, x, y, ctrl};
}
Step rightUp(int x, int y) {
    return {Act::RightUp, x, y};
}
// The position is a placeholder: play passes just the command on for this kind of step.
Step choose(ModeCommand command) {
    return {Act::Command, 0, 0, false, command};
}

// Nothing is reset before or after, so a second call carries on from the state the first one left.
// A step has no value for the fourth member of MouseInput; tests that need it set call mouseMove
// directly.
void play(DrawModeMachine& machine, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        const MouseInput input{s.x, s.y, s.ctrl};
        switch (s.act) {
        case Act::Down:
            machine.leftDown(input);
            break;
        case Act::Move:
            machine.mouseMove(input);
            break;
        case Act::Up:
            machine.leftUp(input);
            break;
        case Act::RightUp:
            machine.rightUp(input);
            break;
        case Act::DoubleClick:
            machine.leftDoubleClick(input);
            break;
        case Act::MiddleDown:
            machine.middleDown(input);
            break;
        case Act::Command:
            machine.command(s.command);
            break;
        }
    }
}

// The tile every gesture starts on: a house, an overlapping vegetation area and a row house,
// with the selection given as "house, veg area, row house" flags.
void buildTile(AutogenTile& tile, const char* selected) {
    // The string needs three characters, since each position is read; 'S' selects and any other
    // character does not. The house and the vegetation area overlap from 150 to 200, so the
    // presses at (120, 120) hit the house alone.
    tile.houses.push_back(pixelRect(100, 100, 200, 200, selected[0] == 'S'));
    tile.vegAreas.push_back(pixelRect(150, 150, 250, 250, selected[1] == 'S'));
    tile.rowHouses.push_back(pixelRect(600, 600, 700, 700, selected[2] == 'S'));
}

// The last two fields have defaults, so a case that leaves the house in place and the mouse
// released can omit them.
struct GestureCase {
    const char* name;
    const char* selectedBefore;
    std::vector<Step> steps;
    DrawMode mode;
    DragState state;
    // selectionSummary after the gesture: houses|row houses|lib objects|veg areas|XML objects.
    const char* selectionAfter;
    // True for the gestures that move objects. Changing just the selection gives nothing to undo.
    bool undoable;
    // Where the first house's corner 0 ends up, in pixels of the unscrolled view.
    ScreenPoint houseCorner{100, 100};
    // Whether the mouse is still captured at the end, which is expected where the steps stop
    // before the button is released.
    bool captured = false;
};

// In the first case the mouse goes from (120, 120) to (170, 150), so the house's corner moves by
// the same (50, 30) from (100, 100) to (150, 130). One corner inside a rubber band is enough to
// select: the Ctrl band from 50 to 160 takes in the house's corner at 100 and the vegetation
// area's at 150, though both objects reach beyond it. Kinds with no object on the tile leave their
// part of the summary empty.
const std::vector<GestureCase> gestureCases = {
    {"smart press on an unselected object selects only it and drags it",
     "--S",
     {down(120, 120), move(170, 150), up(170, 150)},
     DrawMode::SmartSelect,
     DragState::Idle,
     "S|-||-|",
     true,
     {150, 130}},
    {"smart press on a selected object drags the whole selection",
     "S-S",
     {down(120, 120), move(130, 140)},
     DrawMode::SmartMove,
     DragState::Moving,
     "S|S||-|",
     true,
     {110, 120},
     true},
    {"smart press on empty ground deselects and a click selects nothing",
     "S-S",
     {down(500, 500), up(500, 500)},
     DrawMode::SmartSelect,
     DragState::Idle,
     "-|-||-|",
     false},
    {"smart press on empty ground starts a rubber band",
     "S--",
     {down(500, 500), move(800, 800)},
     DrawMode::SmartBand,
     DragState::Dragging,
     "-|-||-|",
     false,
     {100, 100},
     true},
    {"smart rubber band selects by corners",
     "--S",
     {down(50, 50), move(210, 210), up(210, 210)},
     DrawMode::SmartSelect,
     DragState::Idle,
     "S|-||S|",
     false},
    {"smart rubber band with Ctrl adds to the selection",
     "--S",
     {down(50, 50, true), move(160, 160), up(160, 160, true)},
     DrawMode::SmartSelect,
     DragState::Idle,
     "S|S||S|",
     false},
    {"smart click with Ctrl toggles the object",
     "S-S",
     {down(120, 120, true), up(120, 120, true)},
     DrawMode::SmartSelect,
     DragState::Idle,
     "-|S||-|",
     false},
    {"Move drags the selection from anywhere",
     "-S-",
     {choose(ModeCommand::Move), down(900, 900), move(880, 890), up(880, 890)},
     DrawMode::Move,
     DragState::Idle,
     "-|-||S|",
     true},
    {"Select click replaces the selection",
     "S-S",
     {choose(ModeCommand::Select), down(650, 650), up(650, 650)},
     DrawMode::Select,
     DragState::Idle,
     "-|S||-|",
     false},
    {"Select with Ctrl keeps the selection and toggles",
     "S--",
     {choose(ModeCommand::Select), down(650, 650, true), up(650, 650, true)},
     DrawMode::Select,
     DragState::Idle,
     "S|S||-|",
     false},
    {"a mode command abandons a gesture without releasing the mouse",
     "---",
     {down(500, 500), move(600, 600), choose(ModeCommand::House)},
     DrawMode::House,
     DragState::Idle,
     "-|-||-|",
     false,
     {100, 100},
     true},
    {"Smart Select/Move leaves an armed pan armed",
     "---",
     {choose(ModeCommand::Pan), choose(ModeCommand::SmartSelect)},
     DrawMode::SmartSelect,
     DragState::PanArmed,
     "-|-||-|",
     false},
    {"a press while the pan is armed pans instead of selecting",
     "---",
     {choose(ModeCommand::Pan), down(120, 120), move(100, 100), up(100, 100)},
     DrawMode::SmartSelect,
     DragState::PanArmed,
     "-|-||-|",
     false},
    {"the release after a double click beside the tile ends in smart select",
     "---",
     {{Act::DoubleClick, 1200, 500}, up(1200, 500)},
     DrawMode::SmartSelect,
     DragState::Idle,
     "-|-||-|",
     false},
};

TEST(DrawModeMachineGestures, EndInTheExpectedModeStateAndSelection) {
    for (const GestureCase& c : gestureCases) {
        test::ViewFixture f;
        // Arranging the tile leaves no undo step, so canUndo below tells about the gesture alone.
        test::arrange(f.document, [&](AutogenTile& tile) { buildTile(tile, c.selectedBefore); });
        play(f.machine, c.steps);
        EXPECT_EQ(f.machine.drawMode(), c.mode) << c.name;
        EXPECT_EQ(f.machine.dragState(), c.state) << c.name;
        EXPECT_EQ(selectionSummary(f.tile), c.selectionAfter) << c.name;
        EXPECT_EQ(f.document.canUndo(), c.undoable) << c.name;
        EXPECT_EQ(f.host.captured, c.captured) << c.name;
        const TilePoint corner = f.tile.houses[0].corners[0];
        // Corners are floats in tile units; they are scaled back to pixels and compared with a
        // tolerance of a twentieth of a pixel.
        EXPECT_NEAR(corner.x * 1000, c.houseCorner.x, 0.05) << c.name;
        EXPECT_NEAR(corner.y * 1000, c.houseCorner.y, 0.05) << c.name;
    }
}

// ---- placing --------------------------------------------------------------------------------

struct PlacementCase {
    const char* name;
    ModeCommand command;
    std::vector<Step> steps;
    // The corners of the one object added (in pixels), or none.
    std::optional<std::array<ScreenPoint, 4>> placed;
    DragState state;
};

const std::vector<PlacementCase> placementCases = {
    {"house: front edge, then depth on the perpendicular",
     ModeCommand::House,
     {down(100, 500), move(300, 500), up(300, 500), move(250, 620), down(250, 620)},
     std::array<ScreenPoint, 4>{{{100, 500}, {300, 500}, {300, 620}, {100, 620}}},
     DragState::Idle},
    {"row house on a steep front edge takes its depth along x",
     ModeCommand::RowHouse,
     {down(500, 100), move(500, 300), up(500, 300), move(400, 280), down(400, 280)},
     std::array<ScreenPoint, 4>{{{500, 100}, {500, 300}, {400, 300}, {400, 100}}},
     DragState::Idle},
    {"slanted front edge keeps the object rectangular",
     ModeCommand::House,
     {down(100, 100), move(300, 200), up(300, 200), move(270, 260), down(270, 260)},
     std::array<ScreenPoint, 4>{{{100, 100}, {300, 200}, {270, 260}, {70, 160}}},
     DragState::Idle},
    {"a front edge shorter than 0.001 cancels",
     ModeCommand::House,
     {down(100, 500), up(100, 500)},
     std::nullopt,
     DragState::Idle},
    {"a depth of 0.001 or less creates nothing",
     ModeCommand::House,
     {down(100, 500), move(300, 500), up(300, 500), move(300, 501), down(300, 501)},
     std::nullopt,
     DragState::Idle},
    {"a press during the front edge goes on to the depth",
     ModeCommand::House,
     {down(100, 500), move(300, 500), down(300, 500)},
     std::nullopt,
     DragState::Dragging},
};

TEST(DrawModeMachinePlacing, FollowsFrontEdgeThenDepth) {
    for (const PlacementCase& c : placementCases) {
        test::ViewFixture f;
        f.machine.command(c.command);
        play(f.machine, c.steps);
        // Knows two lists: every command other than RowHouse is looked up among the houses. A case
        // for another kind of object needs its own list here.
        const ObjectList& list = c.command == ModeCommand::RowHouse ? f.tile.rowHouses : f.tile.houses;
        EXPECT_EQ(f.machine.dragState(), c.state) << c.name;
        // Asserted, because the checks below read the first element.
        ASSERT_EQ(list.size(), c.placed ? 1u : 0u) << c.name;
        EXPECT_EQ(f.document.canUndo(), c.placed.has_value()) << c.name;
        if (!c.placed) {
            continue;
        }
        // A newly placed object does not become the selection.
        EXPECT_EQ(list[0].selected, 0) << c.name;
        for (std::size_t i = 0; i < 4; ++i) {
            const TilePoint corner = list[0].corners[i];
            EXPECT_NEAR(corner.x * 1000, (*c.placed)[i].x, 0.05) << c.name << " corner " << i;
            EXPECT_NEAR(corner.y * 1000, (*c.placed)[i].y, 0.05) << c.name << " corner " << i;
        }
    }
}

// Joins the view fixture to a gtest fixture, so that TEST_F bodies can use the document, machine
// and tools by name. Every test gets a new one.
struct FixedSizeFixture : ::testing::Test, test::ViewFixture {};

TEST_F(FixedSizeFixture, LibraryObjectKeepsItsLibraryLengthAndDepth) {
    // The first two values are the length and the depth in tile units. The mouse is dragged 400
    // pixels each way, but the object measures 0.05 by 0.02: from (0.5, 0.5) the front edge ends
    // at x 0.55 and the depth at y 0.52. The mouse gives just the directions.
    tools.placement = {0.05f, 0.02f, "0123456789abcdef0123456789abcdef", "Church", 0, 0, 0, false, ""};
    machine.command(ModeCommand::LibObject);
    play(machine, {down(500, 500), move(900, 500), up(900, 500), move(900, 900), down(900, 900)});
    ASSERT_EQ(tile.libObjects.size(), 1u);
    const AutogenObject& object = tile.libObjects[0];
    EXPECT_EQ(object.key, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(object.displayName, "Church");
    EXPECT_NEAR(object.corners[1].x, 0.55f, 1e-6);
    EXPECT_NEAR(object.corners[2].y, 0.52f, 1e-6);
    EXPECT_NEAR(object.corners[3].x, 0.5f, 1e-6);
}

TEST_F(FixedSizeFixture, XmlObjectSizesAreScaledAndCarryTheParameters) {
    // The scale of 0.5 halves both sizes. The front edge runs down the screen from 0.5 to 0.5 +
    // 0.04 * 0.5 = 0.52, and the depth of 0.02 * 0.5 = 0.01 goes toward the mouse at smaller x,
    // ending at 0.49.
    tools.placement = {0.04f, 0.02f, "HANGAR", "Hangar", 0.5f, 2.0f, 3.0f, true, "DENSE"};
    machine.command(ModeCommand::XmlObject);
    // The depth is taken toward the mouse: here north of the front edge.
    play(machine, {down(500, 500), move(500, 900), up(500, 900), move(100, 100), down(100, 100)});
    ASSERT_EQ(tile.xmlObjects.size(), 1u);
    const AutogenObject& object = tile.xmlObjects[0];
    EXPECT_NEAR(object.corners[1].y, 0.52f, 1e-6);
    EXPECT_NEAR(object.corners[2].x, 0.49f, 1e-6);
    EXPECT_EQ(object.scale, 0.5f);
    EXPECT_EQ(object.pitch, 2.0f);
    EXPECT_EQ(object.altitude, 3.0f);
    EXPECT_TRUE(object.altitudeIsAgl);
    EXPECT_EQ(object.imageComplexity, "DENSE");
}

TEST_F(FixedSizeFixture, MissingLibraryItemCollapsesTheFrontEdgeAndCancels) {
    // With an empty placement the front edge has length 0, so its end stays on the first corner
    // however far the mouse goes. The release then cancels it like any front edge that is too
    // short.
    tools.placement = {};
    machine.command(ModeCommand::LibObject);
    play(machine, {down(500, 500), move(500, 500), move(700, 500), up(700, 500)});
    EXPECT_EQ(machine.drawnObject().corners[1], machine.drawnObject().corners[0]);
    EXPECT_EQ(machine.dragState(), DragState::Idle);
    EXPECT_TRUE(tile.libObjects.empty());
}

TEST_F(FixedSizeFixture, MouseBackOnTheFirstCornerGivesNoDirectionNotNaN) {
    tools.placement = {0.05f, 0.02f, std::nullopt, "Church", 0, 0, 0, false, ""};
    machine.command(ModeCommand::LibObject);
    // The mouse is exactly on the first corner, so the direction vector has length 0 and dividing
    // by that length would give NaN. NaN is not equal to anything, so the comparison below would
    // fail on it.
    play(machine, {down(500, 500), move(500, 500)});
    EXPECT_EQ(machine.drawnObject().corners[1], (TilePoint{0.5f, 0.5f}));
}

// ---- vegetation ----------------------------------------------------------------------------

TEST(DrawModeMachineVegetation, ClickWithoutDragAddsAZeroSizeArea) {
    test::ViewFixture f;
    f.machine.command(ModeCommand::SimpleVegArea);
    play(f.machine, {down(400, 300), up(400, 300)});
    ASSERT_EQ(f.tile.vegAreas.size(), 1u);
    // Opposite corners coincide. Unlike a house, an area has no smallest size below which it is
    // cancelled.
    EXPECT_EQ(f.tile.vegAreas[0].corners[0], f.tile.vegAreas[0].corners[2]);
    EXPECT_TRUE(f.document.canUndo());
    EXPECT_FALSE(f.host.captured);
}

// In the double click case the first press and release add the one area; the release after the
// double click adds nothing. In the last case the band belongs to Select, and choosing the
// vegetation mode abandons it, so the release that follows has no band to finish.
TEST(DrawModeMachineVegetation, OnlyAReleaseEndingTheModesOwnBandAddsAnArea) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::size_t areas;
    } cases[] = {
        {"double click", {down(400, 300), up(400, 300), {Act::DoubleClick, 400, 300}, up(400, 300)}, 1},
        {"release without press", {up(400, 300)}, 0},
        {"band begun in Select",
         {choose(ModeCommand::Select), down(100, 100), move(300, 300), choose(ModeCommand::SimpleVegArea),
          up(300, 300)},
         0},
    };
    for (const auto& c : cases) {
        test::ViewFixture f;
        f.machine.command(ModeCommand::SimpleVegArea);
        play(f.machine, c.steps);
        EXPECT_EQ(f.tile.vegAreas.size(), c.areas) << c.name;
    }
}

// A tree is a square of 10 pixels centred on the press, as the corners at 0.495 and 0.505 show.
// Pressed at -4 it reaches to 1 and touches the tile; at -6 it ends at -1 and misses it. On the
// other side 1004 starts at 999 and 1006 at 1001. The press alone places it, with no release.
TEST(DrawModeMachineVegetation, SingleTreeNeedsACornerOnTheTile) {
    const struct {
        int x;
        bool added;
    } cases[] = {{500, true}, {-4, true}, {-6, false}, {1004, true}, {1006, false}};
    for (const auto& c : cases) {
        test::ViewFixture f;
        f.machine.command(ModeCommand::SingleTree);
        play(f.machine, {down(c.x, 500)});
        EXPECT_EQ(f.tile.vegAreas.size(), c.added ? 1u : 0u) << c.x;
    }
    test::ViewFixture f;
    f.machine.command(ModeCommand::SingleTree);
    play(f.machine, {down(500, 500)});
    const AutogenObject& tree = f.tile.vegAreas[0];
    EXPECT_NEAR(tree.corners[0].x, 0.495f, 1e-6);
    EXPECT_NEAR(tree.corners[2].y, 0.505f, 1e-6);
}

// ---- lines and polygons --------------------------------------------------------------------

TEST(DrawModeMachineLines, RightClickEndsALineAndStartsTheNext) {
    test::ViewFixture f;
    f.machine.command(ModeCommand::RowHouseLine);
    play(f.machine,
         {move(100, 100), down(100, 100), move(200, 100), down(200, 100), move(300, 300), rightUp(300, 300)});
    EXPECT_EQ(f.tools.lineKind, ObjectKind::RowHouse);
    // The mouse was at (300, 300) for the right click, but that point is not part of the line: the
    // last vertex, which had been following the mouse, is set back onto the second clicked one, so
    // the same point appears twice.
    const std::vector<TilePoint> expected{{0.1f, 0.1f}, {0.2f, 0.1f}, {0.2f, 0.1f}};
    EXPECT_EQ(f.tools.line, expected);
    // The tools record their own edit, or a sheet's OK does: nothing is recorded before.
    EXPECT_FALSE(f.tools.undoBefore);
    EXPECT_EQ(f.machine.dragState(), DragState::Collecting);
    // The next line has already begun with a single vertex that waits for the mouse.
    EXPECT_EQ(f.machine.linePoints(), (std::vector<TilePoint>{{0.0f, 0.0f}}));
    EXPECT_TRUE(f.machine.isChecked(ModeCommand::RowHouseLine));
    EXPECT_FALSE(f.machine.isChecked(ModeCommand::RowHouse));
    // While a line is being collected the right click ends it and does not open the pop-up menu.
    EXPECT_FALSE(f.host.menuAt.has_value());
}

TEST(DrawModeMachineLines, OneClickedVertexIsDiscarded) {
    test::ViewFixture f;
    f.machine.command(ModeCommand::HouseLine);
    // One clicked vertex and the one following the mouse do not make a line, so the tools are not
    // called and collecting starts over with a single vertex.
    play(f.machine, {move(100, 100), down(100, 100), move(200, 100), rightUp(200, 100)});
    EXPECT_FALSE(f.tools.lineKind.has_value());
    EXPECT_FALSE(f.document.canUndo());
    EXPECT_EQ(f.machine.linePoints().size(), 1u);
}

TEST(DrawModeMachineLines, PolygonClosesOnItsFirstVertexAndRestarts) {
    test::ViewFixture f;
    f.machine.command(ModeCommand::PolygonTreeArea);
    play(f.machine, {move(100, 100), down(100, 100), move(400, 100), down(400, 100), move(400, 400),
                     down(400, 400), move(100, 400), rightUp(100, 400)});
    // The vertex that followed the mouse to (100, 400) is replaced by the first one, which closes
    // the shape: three clicks give four points.
    const std::vector<TilePoint> expected{{0.1f, 0.1f}, {0.4f, 0.1f}, {0.4f, 0.4f}, {0.1f, 0.1f}};
    EXPECT_EQ(f.tools.polygon, expected);
    // The tools record their own edit, or a sheet's OK does: nothing is recorded before.
    EXPECT_FALSE(f.tools.undoBefore);
    EXPECT_EQ(f.machine.drawMode(), DrawMode::VegArea);
    EXPECT_EQ(f.machine.dragState(), DragState::Collecting);
    EXPECT_EQ(f.machine.linePoints().size(), 1u);
    EXPECT_TRUE(f.tile.vegAreas.empty());
}

// With the pointer already on the first corner when the mode is chosen, a click without a move
// still puts the first vertex under the pointer, in every mode that collects vertices; so does
// every later click, wherever the last move left the floating vertex.
TEST(DrawModeMachineLines, EveryClickPutsItsVertexUnderThePointerWithoutAMoveBefore) {
    const ModeCommand collecting[] = {ModeCommand::HouseLine,       ModeCommand::HouseLineToolbar,
                                      ModeCommand::RowHouseLine,    ModeCommand::RowHouseLineToolbar,
                                      ModeCommand::PolygonTreeArea, ModeCommand::LibObjectLine,
                                      ModeCommand::XmlObjectLine};
    for (const ModeCommand mode : collecting) {
        test::ViewFixture f;
        // This move comes before the mode is chosen, so the first press has no move of its own in
        // that mode.
        play(f.machine, {move(300, 300)});
        f.machine.command(mode);
        // The last move stops at (500, 300) but the next press is at (600, 400). The vertex must
        // be taken from the press, so (0.6, 0.4) is expected.
        play(f.machine, {down(300, 300), move(500, 300), down(600, 400), down(600, 600), rightUp(600, 600)});
        // The polygon mode leaves lineKind empty and delivers its points separately, so this picks
        // the list that was filled.
        const std::vector<TilePoint>& sent = f.tools.lineKind ? f.tools.line : f.tools.polygon;
        ASSERT_GE(sent.size(), 3u) << static_cast<int>(mode);
        EXPECT_EQ(sent[0], (TilePoint{0.3f, 0.3f})) << static_cast<int>(mode);
        EXPECT_EQ(sent[1], (TilePoint{0.6f, 0.4f})) << static_cast<int>(mode);
        EXPECT_EQ(sent[2], (TilePoint{0.6f, 0.6f})) << static_cast<int>(mode);
    }
}

// ---- zoom, pan, pop-up menu, neighbours ----------------------------------------------------

TEST(DrawModeMachineView, ZoomAreaAppliesTheRubberBand) {
    test::ViewFixture f;
    f.machine.command(ModeCommand::ZoomArea);
    // The band starts at 100 and is 300 pixels wide. The expected scroll position is that start at
    // the new zoom, 100 * 3 = 300.
    play(f.machine, {down(100, 100), move(400, 300), up(400, 300)});
    EXPECT_EQ(f.geometry.zoom, 3.0f);
    EXPECT_EQ(f.geometry.scrollX, 300);
    EXPECT_EQ(f.machine.dragState(), DragState::Idle);
}

TEST(DrawModeMachineView, PanDragsTheScrollPosition) {
    test::ViewFixture f;
    f.geometry.setZoom(4.0f);
    // Read after the zoom is set, so that the expected values are relative to where the pan
    // starts.
    const int scrollX = f.geometry.scrollX;
    const int scrollY = f.geometry.scrollY;
    f.machine.command(ModeCommand::Pan);
    EXPECT_TRUE(f.machine.isChecked(ModeCommand::Pan));
    play(f.machine, {down(500, 500), move(400, 450)});
    EXPECT_EQ(f.machine.dragState(), DragState::Panning);
    EXPECT_EQ(f.geometry.scrollX, scrollX + 100);
    EXPECT_EQ(f.geometry.scrollY, scrollY + 50);
    // Passes the fourth member of MouseInput, which play cannot set. The mouse is now 50 pixels
    // left of the press, not 100, so the scroll position goes back to 50 past the start: it
    // follows the distance from the press.
    f.machine.mouseMove({450, 450, false, true});
    EXPECT_EQ(f.geometry.scrollX, scrollX + 50);
}

TEST(DrawModeMachineView, MiddleButtonPansInAnyMode) {
    test::ViewFixture f;
    f.geometry.setZoom(4.0f);
    const int scrollX = f.geometry.scrollX;
    f.machine.command(ModeCommand::House);
    f.machine.middleDown({500, 500});
    f.machine.mouseMove({470, 500, false, true});
    EXPECT_EQ(f.geometry.scrollX, scrollX + 30);
    // Panning with the middle button does not show in the drag state, so the House mode stays
    // ready for a press.
    EXPECT_EQ(f.machine.dragState(), DragState::Idle);
}

TEST(DrawModeMachineView, RightClickOnTheTileShowsTheEditMenu) {
    test::ViewFixture f;
    // A client larger than the tile leaves a margin, so that a click 5 pixels before the origin
    // falls beside the tile and opens no menu.
    f.geometry.setClientSize(1200, 1200);
    f.geometry.updateScrollRanges();
    const int origin = f.geometry.originX;
    f.machine.rightUp({origin - 5, 500});
    EXPECT_FALSE(f.host.menuAt.has_value());
    test::arrange(f.document, [&](AutogenTile& tile) { tile.houses.push_back(pixelRect(0, 0, 10, 10, 1)); });
    // The tile's far corner still counts as on the tile. The selected house is nowhere near it:
    // the selection commands depend on there being a selection, not on what was clicked.
    f.machine.rightUp({origin + 1000, origin + 1000});
    ASSERT_TRUE(f.host.menuAt.has_value());
    EXPECT_TRUE(f.host.menuSelectionCommands);
}

// Neighbours are counted upward while pixels grow downward: a click above the tile at y -100 gives
// +1, and one below at 1200 gives -1. A click past a corner changes both numbers.
TEST(DrawModeMachineView, DoubleClickBesideTheTileOpensThatNeighbour) {
    const struct {
        ScreenPoint at;
        ScreenPoint neighbour;
    } cases[] = {
        {{1100, 500}, {1, 0}}, {{-100, 500}, {-1, 0}}, {{500, -100}, {0, 1}}, {{-5, 1200}, {-1, -1}}};
    for (const auto& c : cases) {
        test::ViewFixture f;
        f.machine.leftDoubleClick({c.at.x, c.at.y});
        ASSERT_TRUE(f.host.neighbour.has_value());
        EXPECT_EQ(*f.host.neighbour, c.neighbour);
        // Just the state between the double click and its release; the gesture table above shows
        // the release ending it in smart select.
        EXPECT_EQ(f.machine.drawMode(), DrawMode::SmartBand);
    }
}

TEST(DrawModeMachineView, DoubleClickBesideTheTileThatStaysKeepsTheMode) {
    test::ViewFixture f;
    f.machine.command(ModeCommand::House);
    const DrawMode before = f.machine.drawMode();
    // Makes the host refuse to open the neighbour. It is still asked, but the mode must then stay
    // as it was.
    f.host.opensNeighbour = false;
    f.machine.leftDoubleClick({1100, 500});
    ASSERT_TRUE(f.host.neighbour.has_value());
    EXPECT_EQ(f.machine.drawMode(), before);
}

// Leaves the house selected, the anchor at (150, 150) and the mouse at (450, 350) with no button
// down. The tests below start from that distance of (300, 200).
struct PopupFixture : ::testing::Test, test::ViewFixture {
    void SetUp() override {
        test::arrange(document,
                      [&](AutogenTile& tile) { tile.houses.push_back(pixelRect(100, 100, 200, 200)); });
        // A click selection leaves the anchor at the click.
        machine.command(ModeCommand::Select);
        play(machine, {down(150, 150), up(150, 150), move(450, 350)});
    }
};

// The corner at (100, 100) moves by (300, 200) to (400, 300). The anchor then takes the mouse
// position, so repeating the command without moving the mouse would cover no distance.
TEST_F(PopupFixture, MoveHereMovesTheSelectionFromTheAnchor) {
    machine.moveHere();
    ASSERT_EQ(tile.houses.size(), 1u);
    EXPECT_NEAR(tile.houses[0].corners[0].x, 0.4f, 1e-6);
    EXPECT_NEAR(tile.houses[0].corners[0].y, 0.3f, 1e-6);
    EXPECT_TRUE(document.canUndo());
    EXPECT_EQ(machine.selectAnchor(), machine.mouseTile());
}

// The copy is added after the original and takes over the selection, which gives "-S" for the two
// houses. A single undo removes it again.
TEST_F(PopupFixture, CopyHereLeavesTheOriginalAndSelectsTheCopyInMoveMode) {
    machine.copyHere();
    ASSERT_EQ(tile.houses.size(), 2u);
    EXPECT_EQ(selectionSummary(tile), "-S||||");
    EXPECT_NEAR(tile.houses[1].corners[0].x, 0.4f, 1e-6);
    EXPECT_EQ(machine.drawMode(), DrawMode::Move);
    document.undo();
    EXPECT_EQ(tile.houses.size(), 1u);
}

TEST_F(PopupFixture, CopyHereWithoutSelectionKeepsTheClipboard) {
    // Fills the clipboard while the house is still selected; the selection is cleared afterwards.
    // The double click on the tile then has nothing to copy, and must not empty the clipboard, add
    // an undo step or change the mode.
    document.copySelected(false);
    test::arrange(document, [&](AutogenTile& tile) { tile.setAllSelected(0); });
    machine.leftDoubleClick({450, 350});
    EXPECT_EQ(tile.houses.size(), 1u);
    EXPECT_TRUE(document.hasClipboard());
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(machine.drawMode(), DrawMode::Select);
}

TEST_F(PopupFixture, CenterHereScrollsTheMouseToTheCentre) {
    // The client is 1000 pixels wide and high, so its centre is at 500. Scrolling by 450 - 500 =
    // -50 is a negative position, which the view accepts.
    machine.centerHere();
    EXPECT_EQ(geometry.scrollX, 450 - 500);
    EXPECT_EQ(geometry.scrollY, 350 - 500);
}

TEST_F(PopupFixture, KeyboardClickActsAtTheLastMousePosition) {
    machine.mouseMove({650, 650});
    // The second house is put under the mouse after the move, so the click must look up what lies
    // at the remembered position when it happens.
    test::arrange(document, [&](AutogenTile& tile) { tile.houses.push_back(pixelRect(600, 600, 700, 700)); });
    machine.clickAtLastMouse();
    EXPECT_EQ(selectionSummary(tile), "-S||||");
    machine.command(ModeCommand::SimpleVegArea);
    // Press and release are separate here, with the band open in between. With no move the area
    // has no size, yet it is added.
    machine.pressAtLastMouse();
    EXPECT_EQ(machine.dragState(), DragState::Dragging);
    machine.releaseAtLastMouse();
    EXPECT_EQ(tile.vegAreas.size(), 1u);
}

// ---- commands ------------------------------------------------------------------------------

TEST(DrawModeMachineCommands, CheckAndEnableStates) {
    test::ViewFixture f;
    EXPECT_TRUE(f.machine.isChecked(ModeCommand::SmartSelect));
    EXPECT_FALSE(f.machine.isEnabled(ModeCommand::Select, false));
    EXPECT_TRUE(f.machine.isEnabled(ModeCommand::Select, true));
    // Move needs a selection: it is disabled while the tile has none and becomes enabled once a
    // selected house is added.
    EXPECT_FALSE(f.machine.isEnabled(ModeCommand::Move, true));
    test::arrange(f.document, [&](AutogenTile& tile) { tile.houses.push_back(pixelRect(0, 0, 10, 10, 1)); });
    EXPECT_TRUE(f.machine.isEnabled(ModeCommand::MoveToolbar, true));

    // Each row names an entry that must be checked and one that must not. Several commands come in
    // pairs, and choosing the toolbar one also checks its partner, as HouseLineToolbar does
    // HouseLine. Line and single-object entries share a draw mode, so the drag state has to tell
    // them apart.
    const struct {
        ModeCommand command;
        DrawMode mode;
        DragState state;
        ModeCommand checked;
        ModeCommand unchecked;
    } cases[] = {
        {ModeCommand::Move, DrawMode::Move, DragState::Idle, ModeCommand::MoveToolbar, ModeCommand::Select},
        {ModeCommand::HouseLineToolbar, DrawMode::House, DragState::Collecting, ModeCommand::HouseLine,
         ModeCommand::House},
        {ModeCommand::RowHouseLineToolbar, DrawMode::RowHouse, DragState::Collecting,
         ModeCommand::RowHouseLine, ModeCommand::RowHouse},
        {ModeCommand::XmlObject, DrawMode::XmlObject, DragState::Idle, ModeCommand::XmlObject,
         ModeCommand::XmlObjectLine},
        {ModeCommand::LibObjectLine, DrawMode::LibObject, DragState::Collecting, ModeCommand::LibObjectLine,
         ModeCommand::LibObject},
        {ModeCommand::PolygonTreeArea, DrawMode::VegArea, DragState::Collecting, ModeCommand::PolygonTreeArea,
         ModeCommand::SimpleVegArea},
        {ModeCommand::SimpleVegArea, DrawMode::VegArea, DragState::Idle, ModeCommand::SimpleVegArea,
         ModeCommand::PolygonTreeArea},
        {ModeCommand::SingleTree, DrawMode::SingleTree, DragState::Idle, ModeCommand::SingleTree,
         ModeCommand::SmartSelect},
        {ModeCommand::ZoomArea, DrawMode::ZoomArea, DragState::Idle, ModeCommand::ZoomArea, ModeCommand::Pan},
    };
    for (const auto& c : cases) {
        // Arms the pan before every command. None of the rows ends in PanArmed, so each of these
        // commands must disarm it, in contrast to SmartSelect, which leaves it armed. The machine
        // is shared by the rows, so each one starts from the mode the last one set.
        f.machine.command(ModeCommand::Pan);
        f.machine.command(c.command);
        EXPECT_EQ(f.machine.drawMode(), c.mode) << static_cast<int>(c.command);
        EXPECT_EQ(f.machine.dragState(), c.state) << static_cast<int>(c.command);
        EXPECT_TRUE(f.machine.isChecked(c.checked)) << static_cast<int>(c.command);
        EXPECT_FALSE(f.machine.isChecked(c.unchecked)) << static_cast<int>(c.command);
    }
    f.machine.command(ModeCommand::Select);
    f.machine.command(ModeCommand::Pan);
    // While the pan is armed the mode below it is not shown as checked.
    EXPECT_FALSE(f.machine.isChecked(ModeCommand::Select));
}

} // namespace
} // namespace sylva
