/*
 * Checks which client pixels have to be repainted after a change to the scene. A test takes one
 * SceneFootprint, edits the fixture's lists, tags or geometry, takes another and compares the two;
 * the answer covers the old and the new place of what differs. A shape in progress joins through
 * ShapeFootprint, and after a scroll the old footprint is shifted before it is compared.
 */
#include "core/view/scenefootprint.h"
#include "fixtures/objectbuilders.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

using test::squareAt;

// A 1000-pixel tile at zoom 1 with no origin, so tile units read as thousandths of client pixels.
class SceneFootprintTest : public ::testing::Test {
  protected:
    SceneFootprintTest() {
        geometry.setImageSize(1000, 1000);
        geometry.setClientSize(1000, 1000);
        // squareAt takes the top left corner and the side, so houses[1] spans pixels 500 to 550.
        houses = {squareAt(0.1f, 0.1f, 0.05f), squareAt(0.5f, 0.5f, 0.05f)};
        libObjects = {squareAt(0.3f, 0.3f, 0.02f)};
        libObjects[0].displayName = "Well";
        tags.shown = true;
        tags.textWidth = [](const std::string& text) { return 6 * static_cast<int>(text.size()); };
        tags.ascent = 9;
        tags.descent = 3;
    }

    // Reads the fixture's state at the moment of the call. A footprint taken before an edit keeps
    // the old state, which the comparisons rely on.
    SceneFootprint footprint(ShapeFootprint shape = {}) const {
        return SceneFootprint::of(geometry, lists, tags, shape);
    }

    ViewGeometry geometry;
    ObjectList houses, rowHouses, libObjects, vegAreas, xmlObjects;
    // The lists are held by reference, so a test can edit houses or libObjects and the next
    // footprint sees it.
    ConstKindLists lists{std::cref(houses), std::cref(rowHouses), std::cref(libObjects), std::cref(vegAreas),
                         std::cref(xmlObjects)};
    TagMetrics tags;
};

TEST_F(SceneFootprintTest, AnUnchangedSceneChangesNothing) {
    EXPECT_TRUE(footprint().changedSince(footprint()).isEmpty());
}

TEST_F(SceneFootprintTest, AMovedObjectChangesItsOldAndNewPlaceWithRoomForItsOutline) {
    const SceneFootprint before = footprint();
    // The outline now spans 520 to 570 by 510 to 560. The union with the old square starts at 498
    // and ends at 573 and 563: two pixels of margin, plus one because right and bottom are
    // exclusive.
    houses[1] = squareAt(0.52f, 0.51f, 0.05f);
    const ClientRect changed = footprint().changedSince(before);
    EXPECT_EQ(changed, (ClientRect{500 - 2, 500 - 2, 570 + 1 + 2, 560 + 1 + 2}));
    EXPECT_EQ(changed, before.changedSince(footprint()));
}

TEST_F(SceneFootprintTest, EachKindOfChangeCoversTheObjectsArea) {
    const SceneFootprint before = footprint();
    const ClientRect secondHouse{498, 498, 553, 553};
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"selected", [&] { houses[1].selected = 1; }},
        {"removed", [&] { houses.pop_back(); }},
    };
    for (const auto& [name, change] : changes) {
        const ObjectList saved = houses;
        change();
        EXPECT_EQ(footprint().changedSince(before), secondHouse) << name;
        houses = saved;
    }
    houses.push_back(squareAt(0.8f, 0.8f, 0.01f));
    EXPECT_EQ(footprint().changedSince(before), (ClientRect{798, 798, 813, 813})) << "added";
}

TEST_F(SceneFootprintTest, TagsWidenTheAreaAndARenameChangesIt) {
    const ClientRect outline{298, 298, 323, 323};
    // Centre (310, 310); "Well" is 24 wide: 12 to each side plus one, ascent 9, descent 3, margin 4.
    const ClientRect tag{310 - 13 - 4, 310 - 9 - 4, 310 + 13 + 1 + 4, 310 + 3 + 1 + 4};
    EXPECT_EQ(objectArea(geometry, libObjects[0], ObjectKind::LibObject, tags), outline.united(tag));
    EXPECT_EQ(objectArea(geometry, libObjects[0], ObjectKind::House, tags), outline) << "houses carry no tag";
    const SceneFootprint before = footprint();
    // 23 characters at 6 pixels make 138, so the new tag reaches past the old one on both sides.
    libObjects[0].displayName = "Old well of the village";
    const ClientRect changed = footprint().changedSince(before);
    EXPECT_LT(changed.left, tag.left);
    EXPECT_GT(changed.right, tag.right);
    tags.shown = false;
    EXPECT_EQ(objectArea(geometry, libObjects[0], ObjectKind::LibObject, tags), outline);
}

TEST_F(SceneFootprintTest, TheShapeInProgressChangesItsOldAndNewArea) {
    AutogenObject band = squareAt(0.2f, 0.2f, 0.1f);
    const ShapeFootprint first = shapeFootprint(geometry, DrawMode::Select, DragState::Dragging, &band, {});
    EXPECT_EQ(first.area, (ClientRect{198, 198, 303, 303}));
    // The box grows to 400 by 350 and contains the first one, so the union is the new area itself.
    band.corners[2] = TilePoint{0.4f, 0.35f};
    const ShapeFootprint second = shapeFootprint(geometry, DrawMode::Select, DragState::Dragging, &band, {});
    EXPECT_EQ(footprint(second).changedSince(footprint(first)), (ClientRect{198, 198, 403, 353}));
    const ShapeFootprint idle = shapeFootprint(geometry, DrawMode::Select, DragState::Idle, &band, {});
    EXPECT_TRUE(idle.area.isEmpty());
    EXPECT_EQ(footprint(idle).changedSince(footprint(second)), second.area);
    // The same rectangle in another mode has another colour.
    const ShapeFootprint zoomBand =
        shapeFootprint(geometry, DrawMode::ZoomArea, DragState::Dragging, &band, {});
    EXPECT_EQ(footprint(zoomBand).changedSince(footprint(second)), second.area);
    // While points are collected the line counts and the band passed along does not: 100 to 600 by
    // 100 to 200, plus margins.
    const std::vector<TilePoint> line{{0.1f, 0.1f}, {0.6f, 0.2f}};
    EXPECT_EQ(shapeFootprint(geometry, DrawMode::House, DragState::Collecting, &band, line).area,
              (ClientRect{98, 98, 603, 203}));
}

// The view scrolls 40 pixels right: the picture moves left by 40.
TEST_F(SceneFootprintTest, AfterAScrollOnlyWhatCrossesASideOrDidNotMoveWithThePictureIsRepainted) {
    const ClientRect client{0, 0, 1000, 1000};
    houses.push_back(squareAt(-0.01f, 0.3f, 0.05f)); // across the left side before and after
    houses.push_back(squareAt(0.02f, 0.6f, 0.05f));  // inside before, across the left side after
    const SceneFootprint before = footprint();
    geometry.scrollX += 40;
    // After the scroll the two houses span -50 to 0 and -20 to 30. With margins their union runs
    // from -52 to 33, and clipping to the client area leaves 0 to 33.
    EXPECT_EQ(footprint().changedAfterScroll(before, -40, 0, client),
              (std::vector<ClientRect>{{0, 298, 33, 653}}))
        << "the two objects at the left side, nothing inside";

    houses[1] = squareAt(0.52f, 0.5f, 0.05f); // moved 20 pixels as well as scrolled
    const std::vector<ClientRect> moved = footprint().changedAfterScroll(before, -40, 0, client);
    ASSERT_EQ(moved.size(), 2u);
    // Shifted by -40 the old place is 458 to 513, and the new one is 478 to 533.
    EXPECT_EQ(moved[0], (ClientRect{458, 498, 533, 553})) << "its old place shifted and its new place";
}

TEST_F(SceneFootprintTest, CorruptCoordinatesStayInsideIntegerPixels) {
    // Converting 1e30 to int directly is undefined in C++, so the area has to come from saturated
    // pixels.
    houses[0].corners[2] = TilePoint{1e30f, -1e30f};
    const ClientRect area = objectArea(geometry, houses[0], ObjectKind::House, tags);
    EXPECT_FALSE(area.isEmpty());
    EXPECT_LT(area.left, area.right);
}

} // namespace
} // namespace sylva
