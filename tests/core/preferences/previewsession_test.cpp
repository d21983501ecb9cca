// The preview lifecycle: every run starts from the lists saved on opening, Cancel gives them back
// exactly, OK keeps the last preview as the one undo step its command recorded, and requests made
// while a run is pending or running collapse into one run of the latest values.
#include "core/generators/forestdetection.h"
#include "core/generators/forestlearning.h"
#include "core/model/geometry.h"
#include "core/preferences/areafillpages.h"
#include "core/preferences/forestdetectionpage.h"
#include "core/preferences/houselinepage.h"
#include "core/preferences/preferencesheet.h"
#include "core/preferences/previewsession.h"
#include "core/preferences/rotatepages.h"
#include "core/tiles/bmpbuilder.h"
#include "core/tools/rotatetool.h"
#include "fixtures/tilesetup.h"
#include "previewfixture.h"

#include "core/document/tiledocument.h"

#include <gtest/gtest.h>

#include <optional>

namespace sylva {
namespace {

// Builds a square whose corners run from (x, y) along x, then along y, and back. The key is "k"
// plus x times 100 cut to a whole number, so a square at x 0.1 gets "k10". That lets a test tell
// an object made here from one a tool placed.
AutogenObject area(float x, float y, float side, int selected) {
    AutogenObject o;
    o.corners = {TilePoint{x, y}, TilePoint{x + side, y}, TilePoint{x + side, y + side},
                 TilePoint{x, y + side}};
    o.selected = selected;
    o.key = std::string("k").append(std::to_string(static_cast<int>(x * 100)));
    return o;
}

// A picture whose west half is forest and whose east half is road grey.
TileBitmap halfForest(int side) {
    // Rows start at zero and each pixel is filled below. The split column is side / 2: a side of
    // 64 gives forest in columns 0 to 31 and grey in 32 to 63, and an odd side leaves its middle
    // column grey.
    test::Rows rows(static_cast<std::size_t>(side),
                    std::vector<std::uint32_t>(static_cast<std::size_t>(side)));
    for (auto& row : rows) {
        for (int x = 0; x < side; ++x) {
            row[static_cast<std::size_t>(x)] = x < side / 2 ? 0x2E5A3C : 0x808080;
        }
    }
    return test::bitmapOf(rows);
}

// Holds an open document with three vegetation areas and two houses, a recording view in place of
// the screen, and a sheet to which each test adds the pages it needs. The tests drive the pages'
// setters and compare the tile's lists with the copies taken in SetUp.
class PreviewTest : public testing::Test {
  protected:
    void SetUp() override {
        // These arrangements leave no undo step behind, which is what lets later tests ask
        // canUndo() and count only the steps made by a sheet.
        test::arrange(document, [&](AutogenTile& tile) {
            tile.vegAreas = {area(0.6f, 0.1f, 0.05f, 1), area(0.7f, 0.2f, 0.05f, 0),
                             area(0.8f, 0.3f, 0.05f, 1)};
        });
        test::arrange(document, [&](AutogenTile& tile) {
            tile.houses = {area(0.1f, 0.1f, 0.02f, 1), area(0.3f, 0.5f, 0.02f, 0)};
        });
        // Copies, not references: tile shows the document's live lists, which change with each
        // preview, so the comparison values have to be taken before a page is shown.
        originalAreas = tile.vegAreas;
        originalHouses = tile.houses;
    }

    // What one detection with these values adds to the original areas.
    std::size_t detectedWith(float width) const {
        // Starting from an empty list makes the size the detection's own count, without the areas
        // already in the tile. The colour box is read from the session at the moment of the call,
        // so call this while the session still holds the box the preview used. The 0.65 equals the
        // threshold the settings start with.
        ObjectList areas;
        detectForests(bitmap, 0, 600, width, 0.65f, document.session().settings.autoVeg, areas);
        return areas.size();
    }

    ForestDetectionPage& openForestSheet() {
        // The draft has to be open before show(), because showing the page already runs the tool
        // once and changes the tile. Opened later, it would take that first preview for the state
        // to return to.
        draft.emplace(document);
        // The sheet owns the page and hands back a reference, which stays usable as long as the
        // sheet lives. The cast is valid because the object was created as this very type in the
        // same statement.
        auto& page = static_cast<ForestDetectionPage&>(
            sheet.add(std::make_unique<ForestDetectionPage>(document, &view, bitmap)));
        // Added second, so it is reached as sheet.page(1), both here and in the tests that change
        // its limits.
        sheet.add(std::make_unique<FineTuningPage>(document));
        page.show();
        sheet.page(1).show();
        return page;
    }

    // The order of these members matters, since C++ constructs them from top to bottom and
    // destroys them in reverse. The session needs the messages, the document needs the session,
    // and tile is bound to the document. The sheet comes after the view its pages point to, and
    // the draft comes last so that it goes before the document it works on.
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
    TileBitmap bitmap = halfForest(64);
    test::RecordingSheetView view;
    PreferenceSheet sheet{document};
    // What the editor holds while a tool sheet is open: its OK records, its Cancel takes back.
    std::optional<TileDocument::Draft> draft;
    ObjectList originalAreas;
    ObjectList originalHouses;
};

TEST_F(PreviewTest, PreviewsNeverAddUpAndCancelGivesTheExactOriginalLists) {
    ForestDetectionPage& page = openForestSheet();
    ASSERT_GT(tile.vegAreas.size(), originalAreas.size()) << "the tool runs once on opening";
    page.setMode(AreaMode::FixedWidth);
    page.setWidth(20.0f);
    page.setWidth(25.0f);
    // Several previews have run by now. If they built on each other, the list would also hold the
    // squares of width 20; starting from the saved lists each time leaves the three originals plus
    // the squares of width 25 alone.
    EXPECT_EQ(tile.vegAreas.size(), originalAreas.size() + detectedWith(25.0f));
    // Detection appends, so the originals must still stand at the front in their old order.
    EXPECT_TRUE(std::equal(originalAreas.begin(), originalAreas.end(), tile.vegAreas.begin()));

    auto& fineTuning = static_cast<FineTuningPage&>(sheet.page(1));
    // Raises the lower hue limit above the upper one, which is 0.55 here. The range is then empty,
    // detection adds nothing, and the preview must equal the original list exactly.
    fineTuning.setLimit(0, 0.9f); // no hue counts as forest now
    EXPECT_EQ(tile.vegAreas, originalAreas);
    EXPECT_EQ(document.session().settings.autoVeg.hueMin, 0.9f)
        << "the preview puts the colour box into the tile";

    sheet.reject();
    EXPECT_EQ(tile.vegAreas, originalAreas);
    EXPECT_EQ(tile.houses, originalHouses);
    // The preview had written 0.9 into the session's settings, so Cancel has to put back the
    // settings as well as the object lists.
    EXPECT_EQ(document.session().settings.autoVeg.hueMin, 0.25f);
}

class LearningPreviewTest : public PreviewTest {
  protected:
    // Shared body of the two learning tests; keep chooses between OK and Cancel at the end. It
    // returns void because a failing ASSERT leaves only the function it stands in, and GoogleTest
    // allows that only where nothing is returned.
    void learnAndFinish(bool keep) {
        // The user has drawn the wood of the west half; the page learns from that, not from the
        // squares its opening preview added.
        const AutogenObject wood = [] {
            AutogenObject o;
            o.corners = {TilePoint{0.0f, 0.0f}, TilePoint{0.5f, 0.0f}, TilePoint{0.5f, 1.0f},
                         TilePoint{0.0f, 1.0f}};
            return o;
        }();
        // Replaces the three areas of SetUp, so from here on the list to return to is the single
        // wood and not originalAreas. It has to happen before the sheet opens, because the preview
        // saves its lists then.
        test::arrange(document, [&](AutogenTile& t) { t.vegAreas = {wood}; });
        {
            ForestDetectionPage& page = openForestSheet();
            page.setMode(AreaMode::FixedWidth);
            EXPECT_EQ(page.learnedScoreText(), "");
            EXPECT_EQ(page.learningExamples(), ObjectList{wood});
            // Learning is called directly, apart from the page, and its result is handed over with
            // takeLearning. The wood covers exactly the half of the picture painted as forest, so
            // a high score is reachable.
            const ForestLearning learned =
                learnForestDetection(bitmap, page.learningExamples(), page.learningRequest(), messages);
            ASSERT_EQ(learned.outcome, ForestLearning::Outcome::Learned);
            EXPECT_GE(learned.score, 0.9);
            page.takeLearning(learned);
            EXPECT_EQ(page.learnedScoreText(),
                      "reproduces " + std::to_string(forestScorePercent(learned.score)) + " % of your areas");
            EXPECT_EQ(page.width, learned.grid.width);
            // The expected list is rebuilt without the page: the wood first, then one area for
            // each square found with the learned grid and box, in the order found. Equality
            // therefore checks the values and the sequence, not just the count.
            ObjectList expected{wood};
            for (const VegRect& square : findForestSquares(bitmap, learned.grid, learned.box)) {
                expected.push_back(MakeRectVegArea(square));
            }
            EXPECT_EQ(tile.vegAreas, expected) << "the preview shows the learned detection";
            if (keep) {
                // accept() must come before commit(): the sheet settles the lists and settings,
                // then the draft records the result as a single step.
                sheet.accept();
                draft->commit();
                EXPECT_EQ(tile.vegAreas, expected);
                EXPECT_EQ(document.session().settings.autoVeg.threshold, learned.grid.threshold);
                EXPECT_EQ(document.session().settings.autoVeg.hueMax, learned.box.hueMax);
                document.undo();
                EXPECT_EQ(tile.vegAreas, ObjectList{wood}) << "the preview is one undo step";
            } else {
                sheet.reject();
                // Dropping the draft without a commit gives up whatever it held; the tile must
                // then show only the wood, and no learned value may remain in the settings.
                draft.reset();
                EXPECT_EQ(tile.vegAreas, ObjectList{wood});
                EXPECT_EQ(document.session().settings.autoVeg.hueMax, 0.55f);
                EXPECT_EQ(document.session().settings.autoVeg.threshold, 0.65f);
            }
        }
    }
};

TEST_F(LearningPreviewTest, LearnedValuesFillThePageAndOkKeepsThemWithTheirPreview) {
    learnAndFinish(true);
}

TEST_F(LearningPreviewTest, CancelAfterLearningRestoresThePageAndTheAreas) {
    learnAndFinish(false);
}

TEST_F(PreviewTest, OkKeepsTheLastPreviewAsOneUndoStep) {
    ForestDetectionPage& page = openForestSheet();
    page.setMode(AreaMode::FixedWidth);
    page.setWidth(30.0f);
    // A copy of the last preview, so that it can be compared after OK has run.
    const ObjectList previewed = tile.vegAreas;
    EXPECT_FALSE(document.canUndo()) << "the preview is not recorded";
    sheet.accept();
    draft->commit();
    EXPECT_EQ(tile.vegAreas, previewed);
    EXPECT_EQ(document.session().settings.autoVeg.width, 30.0f);
    // One undo has to go from the accepted preview straight to the lists of SetUp. That canUndo()
    // is false afterwards shows that none of the earlier previews left a step of its own.
    document.undo();
    EXPECT_EQ(tile.vegAreas, originalAreas);
    EXPECT_FALSE(document.canUndo());
}

TEST_F(PreviewTest, RequestsWhileARunIsPendingCollapseIntoOneWithTheLatestValues) {
    // Set before the sheet opens, because the opening itself asks for a run. From then on requests
    // wait until runWaiting().
    view.deferred = true;
    ForestDetectionPage& page = openForestSheet();
    page.setMode(AreaMode::FixedWidth);
    for (float width : {5.0f, 8.0f, 13.0f, 40.0f}) {
        page.setWidth(width);
    }
    EXPECT_EQ(tile.vegAreas, originalAreas) << "nothing runs before the view's turn";
    view.runWaiting();
    // The opening and four widths asked for previews, yet one run takes place, and its result
    // matches width 40, the last value set. The widths 5, 8 and 13 never reach the tile.
    EXPECT_EQ(page.preview()->runCount(), 1);
    EXPECT_EQ(tile.vegAreas.size(), originalAreas.size() + detectedWith(40.0f));
}

TEST_F(PreviewTest, ARequestFromInsideARunWaitsForItAndStartsFromTheSavedLists) {
    // This local session hides the fixture's member of the same name. The kinds in braces name the
    // lists it works on; only vegetation is touched here.
    PreviewSession session(document, view, {ObjectKind::VegArea});
    int depth = 0;
    int deepest = 0;
    PreviewSession::Tool addOne = [&](AutogenTile& t) {
        ++depth;
        deepest = std::max(deepest, depth);
        t.vegAreas.push_back(area(0.5f, 0.5f, 0.01f, 0));
        --depth;
    };
    // The view is not deferred, so this request runs at once. The tool adds one area and then asks
    // for another run while its own is still going, which has to wait until the first has
    // returned.
    session.request([&](AutogenTile& t) {
        addOne(t);
        session.request(addOne);
    });
    EXPECT_EQ(session.runCount(), 2);
    EXPECT_EQ(deepest, 1);
    // Two runs each added an area, but the second began from the saved three, which drops the
    // first run's addition. The list ends with 3 + 1 = 4 areas; a second run on top of the first
    // would give 5.
    EXPECT_EQ(tile.vegAreas.size(), originalAreas.size() + 1);
}

TEST_F(PreviewTest, OkRunsAPendingPreviewBeforeKeepingTheLists) {
    view.deferred = true;
    PreviewSession session(document, view, {ObjectKind::VegArea});
    session.request([](AutogenTile& t) { t.vegAreas.clear(); });
    // Runs the waiting request now instead of at the view's turn. The later runWaiting() must then
    // find nothing left to do, so the count stays at 1 and the tool is not applied twice.
    session.flush();
    EXPECT_TRUE(tile.vegAreas.empty());
    view.runWaiting();
    EXPECT_EQ(session.runCount(), 1);
}

TEST_F(PreviewTest, OptimisationPreviewStartsFromTheAreasOfTheOpening) {
    draft.emplace(document);
    auto& page = static_cast<OptimiseVegPage&>(sheet.add(std::make_unique<OptimiseVegPage>(document, &view)));
    page.show();
    page.setMode(AreaMode::FixedWidth);
    page.setWidth(10.0f);
    // Kept as a copy, since the next setWidth() rebuilds the tile's list. Asking for the same
    // width again must give the same number of areas.
    const ObjectList once = tile.vegAreas;
    page.setWidth(10.0f);
    EXPECT_EQ(tile.vegAreas.size(), once.size()) << "a second run does not split the split areas";
    sheet.reject();
    EXPECT_EQ(tile.vegAreas, originalAreas);
}

// Tried as a new user would: two polygon tree sheets cancelled, then Ctrl+Z. Cancel leaves no
// undo step behind and the modified state as it was; OK records exactly one step.
TEST_F(PreviewTest, ACancelledSheetLeavesHistoryAndModifiedAsTheyWere) {
    // A recorded edit made before any sheet opens. It gives the history one step and sets the
    // modified state, so the test can see whether a cancelled sheet disturbs either of them.
    document.edit(DocumentChange::Objects, [](AutogenTile& t) { t.addHouse(area(0.5f, 0.5f, 0.02f, 0)); });
    const ObjectList housesAfterEdit = tile.houses;
    // The last point repeats the first, which closes the outline: three different corners make a
    // triangle.
    const std::vector<TilePoint> polygon{{0.2f, 0.2f}, {0.4f, 0.2f}, {0.4f, 0.4f}, {0.2f, 0.2f}};
    // Runs one complete sheet with a draft and a sheet of its own. Both end with the call, the
    // sheet before the draft, so on Cancel the uncommitted draft disappears here and the next call
    // starts anew.
    const auto runSheet = [&](bool accepted) {
        TileDocument::Draft sheetDraft(document);
        PreferenceSheet polygonSheet{document};
        polygonSheet.add(std::make_unique<PolygonTreePage>(document, &view, polygon)).show();
        view.runWaiting();
        if (accepted) {
            polygonSheet.accept();
            sheetDraft.commit();
        } else {
            polygonSheet.reject();
        }
    };
    for (int cancelled = 0; cancelled < 2; ++cancelled) {
        runSheet(false);
        EXPECT_EQ(tile.vegAreas, originalAreas) << cancelled;
        EXPECT_TRUE(document.canUndo()) << cancelled;
        EXPECT_FALSE(document.canRedo()) << cancelled;
        EXPECT_TRUE(document.isModified()) << cancelled;
    }
    document.undo();
    EXPECT_EQ(tile.houses, originalHouses) << "the one undo takes back the edit before the sheets";
    // Only the house edit was in the history. Had either cancelled sheet recorded a step, the undo
    // would have taken that one and left the edit and the modified state in place.
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.isModified());

    // The history is empty at this point, so the single undo below shows that OK recorded exactly
    // one step.
    runSheet(true);
    EXPECT_GT(tile.vegAreas.size(), originalAreas.size());
    EXPECT_TRUE(document.isModified());
    document.undo();
    EXPECT_EQ(tile.vegAreas, originalAreas);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(housesAfterEdit.size(), originalHouses.size() + 1);
}

TEST_F(PreviewTest, RotatePreviewTurnsFromTheOpeningNeverAddingUp) {
    auto& rotate = static_cast<RotatePage&>(sheet.add(std::make_unique<RotatePage>(document, view)));
    rotate.show();
    // Each click turns by the same step, and two of them reach 10 degrees. A preview applied to
    // lists already turned would add 5 and then 10, leaving the houses at 15.
    rotate.clockwise();
    rotate.clockwise();
    EXPECT_EQ(rotate.choices.angle, 10.0f);
    // The reference result turns the original houses once by the full 10 degrees. Only the houses
    // are filled in, as they are the only list compared with it.
    AutogenTile expected;
    expected.houses = originalHouses;
    RotateChoices ten;
    ten.angle = 10.0f;
    turnObjects(expected, ten);
    EXPECT_EQ(tile.houses, expected.houses);
    // Writing the field does not tell the page anything; choicesChanged() is what starts the new
    // preview.
    rotate.choices.houses = false;
    rotate.choicesChanged();
    EXPECT_EQ(tile.houses, originalHouses) << "unchecking puts the houses back at once";
    EXPECT_EQ(tile.vegAreas, originalAreas);
    sheet.reject();
    EXPECT_EQ(tile.houses, originalHouses);
}

TEST_F(PreviewTest, LinePreviewStopsBelowTheSmallestDistanceAndCancelRestores) {
    // The end point is given twice, so the last segment has no length.
    const std::vector<TilePoint> line{{0.1f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.5f}};
    auto& page = static_cast<HouseLinePage&>(
        sheet.add(std::make_unique<HouseLinePage>(document, ObjectKind::House, &view, line)));
    auto& randomiser = static_cast<LineRandomiserPage&>(
        sheet.add(std::make_unique<LineRandomiserPage>(document, ObjectKind::House)));
    page.show();
    randomiser.show();
    // The randomiser page changes nothing in the tile itself. Its value at index 3 has to arrive
    // in the line page, whose preview uses it.
    randomiser.setVariation(3, 0.0f);
    const std::size_t withLine = tile.houses.size();
    EXPECT_GT(withLine, originalHouses.size());
    EXPECT_EQ(page.variations[3], 0.0f) << "the randomiser's values reach the line page";
    // A distance of 0 is below the smallest allowed, so no new preview replaces the list. At 5 the
    // preview runs again and fits more houses on the same line.
    page.setDistance(0.0f);
    EXPECT_EQ(tile.houses.size(), withLine) << "the list keeps the last preview";
    page.setDistance(5.0f);
    EXPECT_GT(tile.houses.size(), withLine);
    page.setSide(1);
    EXPECT_TRUE(std::equal(originalHouses.begin(), originalHouses.end(), tile.houses.begin()));
    // The front house is the one SetUp placed at x 0.1. The back one comes from the line and
    // carries the key that the line tool gives.
    EXPECT_EQ(tile.houses.front().key, "k10");
    EXPECT_EQ(tile.houses.back().key, "ClassID");
    sheet.reject();
    EXPECT_EQ(tile.houses, originalHouses);
}

TEST_F(PreviewTest, PagesWithoutTheViewChangeNoObjects) {
    // With a null view there is nowhere to show a preview. The setters then only keep their
    // values, and even accept() leaves the vegetation list as it was.
    auto& page = static_cast<ForestDetectionPage&>(
        sheet.add(std::make_unique<ForestDetectionPage>(document, nullptr, bitmap)));
    page.show();
    page.setWidth(3.0f);
    page.setMode(AreaMode::FixedWidth);
    page.setThresholdPercent(10);
    sheet.accept();
    EXPECT_EQ(tile.vegAreas, originalAreas);
}

} // namespace
} // namespace sylva
