// The value rules of the preference pages: slider and edit couplings, ranges and clamping,
// enable rules and what each page stores on OK.
#include "core/preferences/areafillpages.h"
#include "core/preferences/colourspage.h"
#include "core/preferences/forestdetectionpage.h"
#include "core/preferences/generalpage.h"
#include "core/preferences/houselinepage.h"
#include "core/preferences/housespage.h"
#include "core/preferences/objectlinepage.h"
#include "core/preferences/rotatepages.h"
#include "core/preferences/sliderlink.h"
#include "core/preferences/vegetationpage.h"
#include "core/preferences/xmlobjectspage.h"
#include "fixtures/tilesetup.h"
#include "previewfixture.h"

#include "core/document/tiledocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sylva {
namespace {

// One value put to a slider range and the whole position expected for it.
struct PositionCase {
    SliderRange range;
    double value;
    int position;
};

// Values are rounded first to the nearest whole number, with 12.5 going up to 13 and -30.6 to -31,
// and are held within the range: a width of 0.2 gives 1 and 80 gives 50. NaN has no nearest number
// and must still give a definite position, here 0.
TEST(SliderLink, SliderStandsAtTheRoundedValueWithinItsRange) {
    const PositionCase cases[] = {
        {AreaPage::widthRange, 12.4, 12},
        {AreaPage::widthRange, 12.5, 13},
        {AreaPage::widthRange, 0.2, 1},
        {AreaPage::widthRange, 80.0, 50},
        {HouseLinePage::directionRange, -30.6, -31},
        {HouseLinePage::directionRange, 30.6, 31},
        {RotatePage::angleRange, 200.0, 180},
        {RotatePage::angleRange, -10.0, -10},
        {AreaPage::numberRange, 600.0, 600},
        {AreaPage::numberRange, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const PositionCase& c : cases) {
        EXPECT_EQ(c.range.positionFor(c.value), c.position) << c.value;
    }
}

// The whole text must be a number, apart from blanks around it: "12abc" is refused, not read as
// 12. Infinity is refused too, and an integer neither takes a fraction nor wraps when it exceeds
// int, as 99999999999 does.
TEST(SliderLink, EditTextsAreWholeNumbersOrNothing) {
    EXPECT_EQ(parseReal(" 12.5 "), 12.5);
    EXPECT_EQ(parseReal("-30.6"), -30.6);
    EXPECT_EQ(parseReal("+3"), 3.0);
    EXPECT_EQ(parseReal(""), std::nullopt);
    EXPECT_EQ(parseReal("12abc"), std::nullopt);
    EXPECT_EQ(parseReal("inf"), std::nullopt);
    EXPECT_EQ(parseInteger("55"), 55);
    EXPECT_EQ(parseInteger("5.5"), std::nullopt);
    EXPECT_EQ(parseInteger("99999999999"), std::nullopt);
    EXPECT_EQ(fourDecimals(24.0), "24.0000");
}

// Gives each test a fresh document with default settings. The members are built in this order
// because the session needs messages and the document needs the session.
class PageRulesTest : public testing::Test {
  protected:
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
    TileBitmap bitmap;
};

TEST_F(PageRulesTest, GeneralPageKeepsTheRecentCountBetween1And40) {
    GeneralPage page(document, nullptr);
    page.show();
    EXPECT_EQ(page.recentFiles, 10);
    // The step buttons stop at both ends, 40 and 1.
    page.recentFiles = 40;
    page.stepUp();
    EXPECT_EQ(page.recentFiles, 40);
    page.recentFiles = 1;
    page.stepDown();
    EXPECT_EQ(page.recentFiles, 1);
    // Set directly, as a typed number would be, this passes by the limits of the steps; apply must
    // bring 55 down to 40 itself.
    page.recentFiles = 55;
    page.apply();
    EXPECT_EQ(document.session().settings.recentFiles, 40);
}

// The view only counts flips, so the picture's state follows from whether the count is odd or
// even. The count runs on through all three pages of this test.
TEST_F(PageRulesTest, FlipTurnsTheViewsBitmapsAtOnceAndBackOnCancel) {
    test::RecordingSheetView view;
    GeneralPage withView(document, &view);
    withView.show();
    withView.flipClicked(true);
    EXPECT_EQ(view.flips, 1);
    EXPECT_FALSE(document.session().settings.flipBitmap) << "the setting changes only on OK";
    withView.apply();
    EXPECT_TRUE(document.session().settings.flipBitmap);

    // Opens with the flip setting already on from the OK above. Two clicks raise the count from 1
    // to 3 and cancel adds nothing; one more click makes it 4, and cancel turns the picture back
    // with a fifth.
    GeneralPage cancelled(document, &view);
    cancelled.show();
    cancelled.flipClicked(false);
    cancelled.flipClicked(true);
    cancelled.cancel();
    EXPECT_EQ(view.flips, 3) << "an even number of clicks leaves the picture as it was";
    cancelled.flipClicked(false);
    cancelled.cancel();
    EXPECT_EQ(view.flips, 5) << "an odd number turns it back";

    // Without a view a click must do no flipping and must not fail, so the count stays at 5.
    GeneralPage withoutView(document, nullptr);
    withoutView.show();
    withoutView.flipClicked(false);
    EXPECT_EQ(view.flips, 5);
}

// Limits are applied on OK, not while the fields are set. Densities are held between 0 and 20, so
// 25 becomes 20 and -3 becomes 0, while 7 passes unchanged.
TEST_F(PageRulesTest, HousesPageLimitsWeightsAndStoresTextureNames) {
    test::arrange(document, [&](AutogenTile& tile) { tile.params.houseTexture.set("brick"); });
    HousesPage page(document);
    page.show();
    EXPECT_EQ(page.houseTexture, "brick");
    EXPECT_EQ(page.rowHouseTexture, "Default");
    // The folder goes, with either kind of slash, the letters become small and the extension is
    // dropped, also when it stands there twice.
    EXPECT_EQ(HousesPage::textureFromChosenFile("C:\\Tex\\MyHouses.BMP"), "myhouses");
    EXPECT_EQ(HousesPage::textureFromChosenFile("/tex/a.bmp.bmp"), "a");
    page.densities = {25, -3, 7, 20};
    // "Default" is what the page shows for a tile without a texture name; it is stored as an empty
    // name, not as the word.
    page.houseTexture = "Default";
    // Longer than the tile can store: only 1023 of the 2000 characters are kept.
    page.rowHouseTexture = std::string(2000, 'r');
    page.apply();
    EXPECT_EQ(tile.params.houseDensity1to2, 20);
    EXPECT_EQ(tile.params.houseDensity3to5, 0);
    EXPECT_EQ(tile.params.houseDensity6to8, 7);
    EXPECT_EQ(tile.params.houseTexture.length, 0);
    EXPECT_EQ(tile.params.rowHouseTexture.length, 1023);
}

// Whichever end is moved pushes the other along. A minimum of 30 passes the maximum of 24 and
// lifts it to 30; a maximum of 5 pulls the minimum down to 5.
TEST_F(PageRulesTest, VegetationHeightsKeepTheMaximumAboveTheMinimum) {
    VegetationPage page(document);
    page.show();
    EXPECT_EQ(page.class1.minText, "12.0000");
    EXPECT_EQ(page.class1.maxPosition, 24);
    page.class1.minEdited("30");
    // The pushed edit takes over the text as typed, without the four decimals that a released
    // slider writes.
    EXPECT_EQ(page.class1.maxText, "30");
    EXPECT_EQ(page.class1.maxPosition, 30);
    page.class2.maxReleased(5);
    EXPECT_EQ(page.class2.maxText, "5.0000");
    EXPECT_EQ(page.class2.minText, "5.0000");
    EXPECT_EQ(page.class2.minPosition, 5);
    page.apply();
    EXPECT_EQ(tile.params.type1MinHeight, 30.0f);
    EXPECT_EQ(tile.params.type1MaxHeight, 30.0f);
    EXPECT_EQ(tile.params.type2MinHeight, 5.0f);
}

// The slider's position is the share of class 2, while the tile stores that of class 1. Position
// 30 therefore reads "70/30" and is stored as 100 - 30 = 70.
TEST_F(PageRulesTest, VegetationDensitiesShowTheClassShares) {
    VegetationPage page(document);
    page.show();
    EXPECT_EQ(page.relativePosition, 80);
    EXPECT_EQ(page.relativeLabel(), "20/80");
    EXPECT_EQ(page.overallLabel(), "100%");
    page.relativeReleased(30);
    page.overallReleased(0);
    EXPECT_EQ(page.relativeLabel(), "70/30");
    EXPECT_EQ(page.overallLabel(), "0%");
    page.apply();
    EXPECT_EQ(tile.params.relativeDensity, 70);
    EXPECT_EQ(tile.params.overallDensity, 0);
}

TEST_F(PageRulesTest, VegetationMixingPreviewDrawsOnlyTheClassesOfItsShares) {
    VegetationPage page(document);
    page.show();
    page.relativePosition = 0; // class 1 takes everything
    // The clock is passed in as a function, so a fixed value makes the random picture repeatable.
    // With no gaps expected, all 45 places must be filled, and none by class 2.
    const std::string allClass1 = page.mixingPreview([] { return 11u; });
    EXPECT_EQ(allClass1.size(), 5u * 9u);
    EXPECT_EQ(allClass1.find('2'), std::string::npos);
    EXPECT_EQ(allClass1.find(' '), std::string::npos);
    EXPECT_EQ(page.mixingPreview([] { return 11u; }), allClass1) << "the clock seeds the picture";
}

// The enabled state depends on which rule ran last, not only on the two types chosen, so opening a
// page and changing a type are checked apart.
TEST_F(PageRulesTest, VegetationEnableRulesFollowTheOrderOfTheChanges) {
    struct Case {
        int type1, type2;
        bool class1Heights, class2Heights, densities, type2Combo;
    };
    const Case onOpening[] = {
        {1, 2, true, true, true, true},
        {0, 2, false, false, false, false},
        {1, 0, true, true, true, true}, // the class 1 rule runs last and enables class 2's heights
    };
    for (const Case& c : onOpening) {
        // Both types are set on the shared document before the page is made, since show takes them
        // from the tile.
        test::arrange(document, [&](AutogenTile& tile) { tile.params.vegetationType1 = c.type1; });
        test::arrange(document, [&](AutogenTile& tile) { tile.params.vegetationType2 = c.type2; });
        VegetationPage page(document);
        page.show();
        EXPECT_EQ(page.class1HeightsEnabled, c.class1Heights) << c.type1 << c.type2;
        EXPECT_EQ(page.class2HeightsEnabled, c.class2Heights) << c.type1 << c.type2;
        EXPECT_EQ(page.densitiesEnabled, c.densities) << c.type1 << c.type2;
        EXPECT_EQ(page.type2Enabled, c.type2Combo) << c.type1 << c.type2;
    }
    // The last case left the document at types 1 and 0, with which the page opens with class 2's
    // heights enabled. Choosing 0 again runs only the class 2 rule, and the same two values now
    // leave those heights disabled.
    VegetationPage page(document);
    page.show();
    page.setType2(0);
    EXPECT_FALSE(page.class2HeightsEnabled);
    EXPECT_TRUE(page.class1HeightsEnabled);
}

TEST_F(PageRulesTest, AreaModesEnableTheirOwnSliderAndEdit) {
    OptimiseVegPage page(document, nullptr);
    page.show();
    page.setMode(AreaMode::FixedNumber);
    EXPECT_TRUE(page.numberEnabled());
    EXPECT_FALSE(page.widthEnabled());
    page.setMode(AreaMode::FixedWidth);
    EXPECT_TRUE(page.widthEnabled());
    EXPECT_FALSE(page.numberEnabled());
    // The slider can only stand at whole numbers, so it shows 12 for 12.4. Releasing it writes its
    // position back as the width.
    page.setWidth(12.4f);
    EXPECT_EQ(page.widthPosition(), 12);
    page.widthReleased(20);
    EXPECT_EQ(page.width, 20.0f);
    page.setRandomPos(33.5f);
    page.randomSizeReleased(40);
    page.popUp = false;
    page.apply();
    const AreaFillSettings& s = document.session().settings.vegOptimise;
    EXPECT_EQ(s.type, AreaMode::FixedWidth);
    EXPECT_EQ(s.width, 20.0f);
    EXPECT_EQ(s.randomPos, 33.5f);
    EXPECT_EQ(s.randomSize, 40.0f);
    EXPECT_FALSE(s.popUp);
    // The area pages share one settings type, so a page that stored to the wrong member would show
    // up here.
    EXPECT_EQ(document.session().settings.polyTree, AreaFillSettings()) << "only its own settings";
}

TEST_F(PageRulesTest, ThresholdSurvivesOpeningAndConfirmingAgainAndAgain) {
    for (int round = 0; round < 5; ++round) {
        ForestDetectionPage page(document, nullptr, bitmap);
        page.show();
        EXPECT_EQ(page.thresholdPercent, 65);
        EXPECT_EQ(page.thresholdPosition(), 35);
        page.apply();
        EXPECT_EQ(document.session().settings.autoVeg.threshold, 0.65f);
    }
    ForestDetectionPage page(document, nullptr, bitmap);
    page.show();
    page.setThresholdPercent(70);
    EXPECT_EQ(page.thresholdPosition(), 30);
    // Position 10 means 100 - 10 = 90 percent, stored as 0.9.
    page.thresholdReleased(10);
    EXPECT_EQ(page.thresholdPercent, 90);
    page.apply();
    EXPECT_FLOAT_EQ(document.session().settings.autoVeg.threshold, 0.9f);
}

TEST_F(PageRulesTest, FineTuningSlidersStandAtThousandthsTruncated) {
    FineTuningPage page(document);
    page.show();
    EXPECT_EQ(page.position(0), 250);
    // 0.5559 is 555.9 thousandths; the slider cuts this to 555 where rounding would give 556. The
    // other way, position 120 gives 0.12.
    page.setLimit(1, 0.5559f);
    EXPECT_EQ(page.position(1), 555);
    page.limitReleased(2, 120);
    EXPECT_FLOAT_EQ(page.limits[2], 0.12f);
}

// One page class serves several kinds of object, and the kind given to the constructor picks both
// the title and the settings it stores to. The neighbouring kind is compared with fresh defaults
// to show that it was not touched.
TEST_F(PageRulesTest, LinePagesStoreOnlyTheirOwnKind) {
    ObjectLinePage xml(document, ObjectKind::XmlObject, LinedObject{"GUIDX", "Tower", 10.0f, 5.0f});
    xml.show();
    EXPECT_EQ(xml.title(), "XML Object Line");
    xml.setVariationDistance(33.0f);
    xml.setSide(2);
    xml.apply();
    EXPECT_EQ(document.session().settings.xmlObjectLine.variationDistance, 33.0f);
    EXPECT_EQ(document.session().settings.xmlObjectLine.side, 2);
    // The key comes from the object handed to the constructor and is stored along with the edited
    // values.
    EXPECT_EQ(document.session().settings.xmlObjectLine.objectKey, "GUIDX");
    EXPECT_EQ(document.session().settings.libObjectLine, Settings().libObjectLine);

    // Made with an empty object, so the 33 can only come from the stored settings.
    ObjectLinePage again(document, ObjectKind::XmlObject, LinedObject{});
    again.show();
    EXPECT_EQ(again.variationDistance, 33.0f) << "shown again the next time the page opens";

    HouseLinePage rowHouses(document, ObjectKind::RowHouse);
    rowHouses.show();
    EXPECT_EQ(rowHouses.title(), "Row House Line");
    rowHouses.setLength(12.5f);
    rowHouses.apply();
    EXPECT_EQ(document.session().settings.rowHouseLine.length, 12.5f);
    EXPECT_EQ(document.session().settings.houseLine, Settings().houseLine);
}

// The list runs downwards from 13: level 13 is item 0 and level 8 is item 13 - 8 = 5. A level with
// no item gives -1.
TEST_F(PageRulesTest, XmlObjectsLevelOfDetailIsThirteenMinusTheItem) {
    EXPECT_EQ(XmlObjectsPage::lodIndexFor(13), 0);
    EXPECT_EQ(XmlObjectsPage::lodIndexFor(8), 5);
    EXPECT_EQ(XmlObjectsPage::lodIndexFor(14), -1);
    XmlObjectsPage page(document);
    page.show();
    EXPECT_EQ(page.lodIndex, 5);
    page.lodIndex = 0;
    page.apply();
    EXPECT_EQ(document.session().settings.xmlObjects.lod, 13);
    // Level 20 selects no item. OK on the untouched page must not turn that missing selection into
    // a level.
    document.editableSession().settings.xmlObjects.lod = 20;
    XmlObjectsPage outside(document);
    outside.show();
    outside.apply();
    EXPECT_EQ(document.session().settings.xmlObjects.lod, 20) << "a level the list lacks is kept";
}

// Names match without regard to letter case, and a beginning such as "ma" is enough. An unknown
// name selects nothing, and -1 on OK means that the stored name stays.
TEST_F(PageRulesTest, ColourCombosSelectByPrefixAndKeepUnknownNames) {
    EXPECT_EQ(ColoursPage::selectionFor("RED"), 4);
    EXPECT_EQ(ColoursPage::selectionFor("ma"), 5);
    EXPECT_EQ(ColoursPage::selectionFor("purple"), -1);
    document.editableSession().settings.houseColours.fill = "Purple";
    ColoursPage page(document);
    page.show();
    EXPECT_EQ(page.selections[0][2], -1);
    EXPECT_EQ(page.selections[5][0], 6);
    // The first index picks the kind of object, the second the part: row 1, column 0 is the row
    // house frame, and item 7 is white. The house frame must stay black.
    page.selections[1][0] = 7;
    page.apply();
    EXPECT_EQ(document.session().settings.houseColours.fill, "Purple");
    EXPECT_EQ(document.session().settings.rowHouseColours.frame, "white");
    EXPECT_EQ(document.session().settings.houseColours.frame, "black");
}

} // namespace
} // namespace sylva
