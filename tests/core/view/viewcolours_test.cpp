/*
 * Checks the conversion of colour names to ColourRef values and the colours the view draws objects
 * in. ColourRef holds blue in the high byte and red in the low one, so red is 0x0000FF and blue
 * 0xFF0000. The second half takes default Settings through ViewColours, first by kind, then for a
 * single object whose selected flag changes the answer.
 */
#include "core/view/colourfromname.h"
#include "core/view/viewcolours.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

struct NameCase {
    const char* name;
    double divisor;
    ColourRef expected;
};

class ColourFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ColourFromNameTest, NamesBecomeColours) {
    EXPECT_EQ(colourFromName(GetParam().name, GetParam().divisor), GetParam().expected) << GetParam().name;
}

// In the divisor cases 255 / 2 = 127.5 gives 0x7F, 255 / 1.5 = 170 gives 0xAA, and 255 / 0.5 = 510
// is 0x1FE, of which the low byte 0xFE stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourFromNameTest,
    ::testing::Values(
        NameCase{"black", 1.0, 0x000000}, NameCase{"blue", 1.0, 0xFF0000}, NameCase{"green", 1.0, 0x00FF00},
        NameCase{"cyan", 1.0, 0xFFFF00}, NameCase{"red", 1.0, 0x0000FF}, NameCase{"magenta", 1.0, 0xFF00FF},
        NameCase{"yellow", 1.0, 0x00FFFF}, NameCase{"white", 1.0, 0xFFFFFF}, NameCase{"WHITE", 1.0, 0xFFFFFF},
        NameCase{"Red", 1.0, 0x0000FF},
        // Unknown names, near misses included, are black.
        NameCase{"orange", 1.0, 0}, NameCase{"", 1.0, 0}, NameCase{"red ", 1.0, 0},
        // The divisor dims every channel; the quotient is taken as one byte.
        NameCase{"white", 2.0, 0x7F7F7F}, NameCase{"green", 1.5, 0x00AA00}, NameCase{"red", 0.5, 0x0000FE},
        // Divisors whose quotient cannot be an integer count as 1.
        NameCase{"red", 0.0, 0x0000FF}, NameCase{"red", -2.0, 0x0000FF}, NameCase{"red", 1e-300, 0x0000FF}));

TEST(ViewColoursTest, SettingsDefaultsGiveTheKindAndSelectionColours) {
    const ViewColours colours = ViewColours::fromSettings(Settings{});
    EXPECT_EQ(colours.forKind(ObjectKind::House), (KindColours{0x000000, 0xFFFFFF, 0x0000FF}));
    EXPECT_EQ(colours.forKind(ObjectKind::RowHouse), (KindColours{0x000000, 0xFFFFFF, 0xFF00FF}));
    EXPECT_EQ(colours.forKind(ObjectKind::LibObject), (KindColours{0x000000, 0xFFFFFF, 0xFFFF00}));
    EXPECT_EQ(colours.forKind(ObjectKind::XmlObject), (KindColours{0x000000, 0xFFFFFF, 0xFF0000}));
    EXPECT_EQ(colours.forKind(ObjectKind::VegArea), (KindColours{0x00FF00, 0x00FF00, 0x00FF00}));

    AutogenObject house;
    EXPECT_EQ(colours.forObject(ObjectKind::House, house), colours.houses);
    house.selected = 1;
    // Selection turns the first and third colour yellow and leaves the second white.
    EXPECT_EQ(colours.forObject(ObjectKind::House, house), (KindColours{0x00FFFF, 0xFFFFFF, 0x00FFFF}));
}

} // namespace
} // namespace sylva
