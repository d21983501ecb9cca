/*
 * Checks how the objects of a tile are shuffled, thinned to limits and jittered. Numbered objects
 * carry their starting position in the key, so a test can read from the keys who moved and who was
 * deleted. Shuffling is compared with a plain reference that uses the same seed, and jitter with a
 * second generator that repeats the same draws. This works only while the tested code draws in the
 * same order and number, so an extra draw breaks these tests even if the result looks just as
 * random. runRandomiser is then tested with combinations of its choices.
 */
#include "core/tools/randomiser.h"

#include "core/model/geometry.h"
#include "core/platform/crtrandom.h"
#include "core/platform/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sylva {
namespace {

// A constant time makes the shuffle seed, and with it the resulting order, the same on each run.
std::uint32_t fixedClock() {
    return 1'700'000'000u;
}

AutogenObject numbered(int n, int selected = 0) {
    AutogenObject object;
    // The remainder keeps x below 0.9, so even object 1000 lies within the tile. Positions repeat
    // after 900 objects, but the keys do not.
    const float x = 0.001f * static_cast<float>(n % 900);
    object.corners = {TilePoint{x, 0.5f}, TilePoint{x + 0.01f, 0.5f}, TilePoint{x + 0.01f, 0.51f},
                      TilePoint{x, 0.51f}};
    object.key = std::to_string(n);
    object.selected = selected;
    return object;
}

ObjectList numberedList(int count, int firstNumber = 0) {
    ObjectList list;
    for (int i = 0; i < count; ++i) {
        list.push_back(numbered(firstNumber + i));
    }
    return list;
}

std::vector<std::string> keysOf(const ObjectList& list) {
    std::vector<std::string> keys;
    for (const AutogenObject& o : list) {
        keys.push_back(o.key);
    }
    return keys;
}

// Straightforward shuffle: draw an index in 0..n-1 from r * n / (2^30 / 32769), take that
// object out and append it.
ObjectList referenceShuffle(ObjectList unselected, std::uint32_t seed) {
    CrtRandom generator;
    generator.seed(seed);
    ObjectList out;
    while (!unselected.empty()) {
        const double n = static_cast<double>(unselected.size());
        // A draw is at most 32767, and 32767 * 32769 is 2^30 - 1, so the quotient stays just below
        // n and the index within the list. With n = 100 a draw of 16384 gives 50.
        const auto i = static_cast<std::size_t>(std::floor(generator.next() * n * 32769.0 / 1073741824.0));
        out.push_back(unselected[i]);
        unselected.erase(unselected.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

TEST(RandomiseOrder, ShufflesLikeTheReferenceOnLargeLists) {
    for (int count : {1, 2, 3, 100, 1000}) {
        ObjectList list = numberedList(count);
        // The reference takes the list by value, so the real shuffle still starts from the
        // original order.
        const ObjectList expected = referenceShuffle(list, fixedClock());
        randomiseOrder(list, fixedClock);
        EXPECT_EQ(keysOf(list), keysOf(expected)) << count;
    }
}

TEST(RandomiseOrder, SelectedObjectsComeFirstInTheirOldOrder) {
    ObjectList list = numberedList(20);
    for (int i : {3, 7, 8, 15}) {
        list[i].selected = 1;
    }
    ObjectList unselected;
    // Collected before the shuffle, since the reference needs the unselected objects in their old
    // order.
    std::copy_if(list.begin(), list.end(), std::back_inserter(unselected),
                 [](const AutogenObject& o) { return o.selected == 0; });
    randomiseOrder(list, fixedClock);
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(keysOf(ObjectList(list.begin(), list.begin() + 4)),
              (std::vector<std::string>{"3", "7", "8", "15"}));
    // This holds only if selected objects use up no random numbers. One draw spent on them would
    // shift the whole remaining sequence.
    EXPECT_EQ(keysOf(ObjectList(list.begin() + 4, list.end())),
              keysOf(referenceShuffle(unselected, fixedClock())));
}

TEST(RandomiseOrder, EveryCallReseedsSoTheSameSecondGivesTheSameOrder) {
    ObjectList first = numberedList(50);
    ObjectList second = first;
    randomiseOrder(first, fixedClock);
    // Moves the shared generator on, so without reseeding the second shuffle would come out
    // differently.
    sharedRandom().next();
    randomiseOrder(second, fixedClock);
    EXPECT_EQ(first, second);
    // Guards against a shuffle that does nothing, which would satisfy the comparison above as
    // well.
    EXPECT_NE(keysOf(first), keysOf(numberedList(50)));
}

// The count is signed and may exceed the list: -3 removes nothing, and 10 from a list of 5 leaves
// it empty.
struct DeleteCase {
    long long n;
    std::size_t remaining;
};

class DeleteFromEndTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteFromEndTest, RemovesFromTheEndAndStopsWhenEmpty) {
    ObjectList list = numberedList(5);
    deleteFromEnd(list, GetParam().n);
    // Comparing with a fresh list from 0 shows that the survivors are the first objects and not
    // merely the right number of them.
    EXPECT_EQ(keysOf(list), keysOf(numberedList(static_cast<int>(GetParam().remaining))));
}

INSTANTIATE_TEST_SUITE_P(Counts, DeleteFromEndTest,
                         testing::Values(DeleteCase{2, 3}, DeleteCase{0, 5}, DeleteCase{-3, 5},
                                         DeleteCase{5, 0}, DeleteCase{10, 0}));

TEST(JitterVegAreas, ZeroAmountsMakeTurnedAreasAxisAlignedAndDeselected) {
    AutogenObject turned;
    turned.corners = {TilePoint{0.2f, 0.3f}, TilePoint{0.3f, 0.32f}, TilePoint{0.28f, 0.42f},
                      TilePoint{0.18f, 0.4f}};
    turned.selected = 1;
    turned.key = "x";
    turned.displayName = "y";
    ObjectList list{turned};
    // With both amounts 0 no position or size changes, so what remains is the rebuilding as a bare
    // rectangle. That drops the slant along with the selection, key and display name.
    jitterVegAreas(list, 0.0f, 0.0f);
    ASSERT_EQ(list.size(), 1u);
    const AutogenObject& a = list[0];
    // Through corner 0, the x of corner 1 and the y of corner 3.
    const TilePoint expected[4] = {{0.2f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.4f}, {0.2f, 0.4f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a.corners[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(a.corners[i].y, expected[i].y, 1e-6);
    }
    EXPECT_EQ(a.selected, 0);
    EXPECT_TRUE(a.key.empty());
    EXPECT_TRUE(a.displayName.empty());
}

TEST(JitterVegAreas, DrawsXThenYThenWidthThenHeightWithoutReseeding) {
    ObjectList list{MakeRectVegArea({-0.2f, -0.1f, 0.05f, 0.04f}),
                    MakeRectVegArea({0.1f, 0.2f, 0.03f, 0.02f})};
    // Seeded here and not by the function under test. If jitterVegAreas reseeded, its draws would
    // no longer match the reference.
    sharedRandom().seed(31337);
    jitterVegAreas(list, 8.0f, 3.0f);

    CrtRandom reference;
    reference.seed(31337);
    // Maps a draw of 0 to -range and 32767 to +range. Amounts are thousandths of a tile, so 8.0f
    // means up to 0.008 either way.
    auto offset = [&](double range) { return reference.next() * range * 2 / 32767 - range; };
    const VegRect originals[2] = {{-0.2f, -0.1f, 0.05f, 0.04f}, {0.1f, 0.2f, 0.03f, 0.02f}};
    for (int i = 0; i < 2; ++i) {
        // Braces evaluate their members from left to right, which fixes the draws as x, y, w, h.
        // The second area therefore uses draws five to eight.
        const VegRect expected{static_cast<float>(originals[i].x + offset(0.008)),
                               static_cast<float>(originals[i].y + offset(0.008)),
                               static_cast<float>(originals[i].w + offset(0.003)),
                               static_cast<float>(originals[i].h + offset(0.003))};
        const VegRect actual = VegRecordFromRect(list[i]);
        EXPECT_NEAR(actual.x, expected.x, 1e-6);
        EXPECT_NEAR(actual.y, expected.y, 1e-6);
        EXPECT_NEAR(actual.w, expected.w, 1e-6);
        EXPECT_NEAR(actual.h, expected.h, 1e-6);
    }
}

// Starts from the defaults, where the boxes are ticked, and clears them all. The jitter amounts
// keep their default values.
RandomiserChoices nothingChosen() {
    RandomiserChoices c;
    c.shuffleHouses = c.limitHouses = c.allLimitsHouses = false;
    c.shuffleRowHouses = c.limitRowHouses = c.allLimitsRowHouses = false;
    c.shuffleLibObjects = c.limitLibObjects = false;
    c.shuffleVegAreas = c.limitVegAreas = false;
    return c;
}

struct LimitsCase {
    std::string name;
    int houses, rowHouses, libObjects, vegAreas;
    RandomiserChoices choices;
    std::size_t housesLeft, rowHousesLeft, libObjectsLeft, vegAreasLeft;
};

// Ticks one box, named by a pointer to member, on a copy of the choices, so a case can state in
// one expression what differs.
RandomiserChoices with(RandomiserChoices c, bool RandomiserChoices::*box) {
    c.*box = true;
    return c;
}

class RandomiserLimitsTest : public testing::TestWithParam<LimitsCase> {};

TEST_P(RandomiserLimitsTest, ThinsEachKindToItsLimits) {
    const LimitsCase& c = GetParam();
    // Captures messages for the length of the test, so that the check at the end can demand that
    // thinning tells the user nothing.
    RecordedMessages messages;
    AutogenTile tile;
    tile.houses = numberedList(c.houses);
    tile.rowHouses = numberedList(c.rowHouses);
    tile.libObjects = numberedList(c.libObjects);
    tile.vegAreas = numberedList(c.vegAreas);
    // These objects have no limit of their own and must come through unchanged, order included.
    tile.xmlObjects = numberedList(7);
    const ObjectList xmlBefore = tile.xmlObjects;
    runRandomiser(tile, c.choices, fixedClock);
    EXPECT_EQ(tile.houses.size(), c.housesLeft);
    EXPECT_EQ(tile.rowHouses.size(), c.rowHousesLeft);
    EXPECT_EQ(tile.libObjects.size(), c.libObjectsLeft);
    EXPECT_EQ(tile.vegAreas.size(), c.vegAreasLeft);
    EXPECT_EQ(tile.xmlObjects, xmlBefore);
    EXPECT_TRUE(messages.shown.empty());
}

// Limits of a single kind apply first, then those on all buildings together. In
// AllBoxesOnBuildings 350 houses and 350 row houses drop to 300 each. With 100 library objects,
// row houses shrink to 300 - 100 = 200, which leaves no room for houses. Library objects are never
// reduced for the common limit, so 400 of them stay when their own limit is off.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomiserLimitsTest,
    testing::Values(LimitsCase{"UnderTheLimitStays", 250, 0, 0, 0, RandomiserChoices{}, 250, 0, 0, 0},
                    LimitsCase{"HousesToTheirLimit", 350, 0, 0, 0,
                               with(nothingChosen(), &RandomiserChoices::limitHouses), 300, 0, 0, 0},
                    LimitsCase{"EachKindToItsLimit", 301, 302, 303, 650, RandomiserChoices{}, 0, 0, 300, 600},
                    LimitsCase{"OnlyKindLimits", 301, 302, 303, 650,
                               [] {
                                   // Without the common limits the kinds no longer compete, so
                                   // each building kind keeps its own 300.
                                   RandomiserChoices c;
                                   c.allLimitsHouses = c.allLimitsRowHouses = false;
                                   return c;
                               }(),
                               300, 300, 300, 600},
                    LimitsCase{"RowHousesWithLibraryObjects", 0, 200, 250, 0,
                               with(nothingChosen(), &RandomiserChoices::allLimitsRowHouses), 0, 50, 250, 0},
                    LimitsCase{"LibraryObjectsAloneOverTheLimit", 0, 50, 400, 0,
                               with(nothingChosen(), &RandomiserChoices::allLimitsRowHouses), 0, 0, 400, 0},
                    LimitsCase{"AllBoxesOnBuildings", 350, 350, 100, 0, RandomiserChoices{}, 0, 200, 100, 0},
                    LimitsCase{"NothingChosenKeepsCounts", 350, 350, 350, 700, nothingChosen(), 350, 350, 350,
                               700}),
    [](const auto& info) { return info.param.name; });

TEST(Randomiser, WithoutShufflingTheLastObjectsGo) {
    RecordedMessages messages;
    AutogenTile tile;
    tile.houses = numberedList(350);
    runRandomiser(tile, with(nothingChosen(), &RandomiserChoices::limitHouses), fixedClock);
    // Keys 0 to 299 remain in order, so a limit without a shuffle cuts the tail only.
    EXPECT_EQ(keysOf(tile.houses), keysOf(numberedList(300)));
}

TEST(Randomiser, ShufflingFirstDeletesARandomChoice) {
    RecordedMessages messages;
    AutogenTile tile;
    tile.houses = numberedList(350);
    RandomiserChoices choices = with(nothingChosen(), &RandomiserChoices::limitHouses);
    choices.shuffleHouses = true;
    runRandomiser(tile, choices, fixedClock);
    ASSERT_EQ(tile.houses.size(), 300u);
    std::vector<std::string> kept = keysOf(tile.houses);
    std::sort(kept.begin(), kept.end());
    // An adjacent repeat in the sorted keys would mean that an object was duplicated while another
    // was lost.
    EXPECT_EQ(std::unique(kept.begin(), kept.end()), kept.end());
    std::vector<std::string> firstKeys = keysOf(numberedList(300));
    // Keys sort as text, with 10 before 2, so both lists are sorted the same way and compared as
    // sets. A different order alone would not pass the check below.
    std::sort(firstKeys.begin(), firstKeys.end());
    EXPECT_NE(kept, firstKeys);
}

TEST(Randomiser, SelectedHousesSurviveShufflingAndLimitingAtTheFront) {
    RecordedMessages messages;
    AutogenTile tile;
    tile.houses = numberedList(400);
    // The selected objects are spread over keys 0 to 333. The last one lies beyond the limit of
    // 300, so trimming alone would delete it, and it survives only by moving to the front first.
    for (int i = 0; i < 10; ++i) {
        tile.houses[static_cast<std::size_t>(i * 37)].selected = 1;
    }
    runRandomiser(tile, RandomiserChoices{}, fixedClock);
    ASSERT_EQ(tile.houses.size(), 300u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tile.houses[static_cast<std::size_t>(i)].key, std::to_string(i * 37));
        EXPECT_EQ(tile.houses[static_cast<std::size_t>(i)].selected, 1);
    }
}

TEST(Randomiser, VegetationIsAlwaysJitteredLast) {
    RecordedMessages messages;
    AutogenTile tile;
    AutogenObject turned;
    turned.corners = {TilePoint{0.2f, 0.3f}, TilePoint{0.3f, 0.32f}, TilePoint{0.28f, 0.42f},
                      TilePoint{0.18f, 0.4f}};
    turned.selected = 1;
    tile.vegAreas = {turned};
    // No box is ticked, yet the area comes back deselected and squared up. The second corner's y
    // falling from 0.32 to 0.3 also requires that the default jitter amounts move nothing.
    runRandomiser(tile, nothingChosen(), fixedClock);
    ASSERT_EQ(tile.vegAreas.size(), 1u);
    EXPECT_EQ(tile.vegAreas[0].selected, 0);
    EXPECT_NEAR(tile.vegAreas[0].corners[1].y, 0.3f, 1e-6);
}

} // namespace
} // namespace sylva
