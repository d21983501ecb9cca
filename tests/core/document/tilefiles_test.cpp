/*
 * Checks how a TileDocument writes its tile to an .agn file and reads it back. The tests write a
 * tile and look at the bytes or load them into a second document, or they lay out the bytes
 * themselves and see what reading makes of them. Writing and reading also set the object counts,
 * the modified flag, hasFile and the undo history, so success and failure are both checked against
 * these. Reading adds to the objects a tile already holds, which is why round trips use a second
 * document. The last test covers only the name of an XML file.
 */
#include "core/document/tiledocument.h"
#include "core/model/autogentile.h"
#include "core/model/geometry.h"
#include "core/model/tilecompanions.h"
#include "core/platform/atomicfile.h"
#include "fixtures/scratchfolder.h"
#include "fixtures/tilesetup.h"

#include "core/model/agnbytes.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "core/platform/errortext.h"

#include <windows.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sylva {
namespace {

namespace fs = std::filesystem;
using testing::AgnBytes;

const char* const fileHeaderMessage =
    "Reached end of file while trying to read file header!\nMost likely the file is "
    "corrupted. No data has been read yet, so it seems everything is lost :-(";

class TileFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { agn = folder / "00332111232an.agn"; }

    // EXPECT is used because ASSERT returns without a value, which a function returning a string
    // does not allow.
    std::string fileBytes(const fs::path& path) const {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(path, bytes));
        return bytes;
    }
    void writeBytes(const fs::path& path, const std::string& bytes) const {
        ASSERT_TRUE(writeFileAtomically(path, bytes).ok());
    }

    // The order of these members matters: the folder comes from `scratch`, the session takes
    // `messages`, the document takes the session, and `tile` refers into the document. Destruction
    // runs in reverse, so nothing outlives what it refers to.
    test::ScratchFolder scratch{"sylva-tile-"};
    fs::path folder = scratch.path();
    fs::path agn;
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
};

AutogenObject libraryObject(const std::string& key, float x) {
    AutogenObject object = RectFromRecord({x, 0.0f, 0.0f, 1.0f, 0.0625f, -0.125f});
    object.key = key;
    return object;
}

// Floats are compared with == here. That works because the positions and lengths are sums of a few
// powers of two, which a float holds exactly, so converting them to the file's form and back loses
// nothing.
TEST_F(TileFilesTest, WritingAndReadingBackKeepsEveryKindAndParameter) {
    // Each parameter gets its own value, so two fields swapped in writing or reading would show
    // up.
    test::arrange(document, [&](AutogenTile& tile) { tile.params.houseDensity1to2 = 11; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.houseDensity3to5 = 12; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.houseDensity6to8 = 13; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.houseDensity9to12 = 14; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.houseTexture.set("brick.bmp"); });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.vegetationType1 = 5; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.vegetationType2 = 6; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.relativeDensity = 30; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.overallDensity = 90; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.type1MinHeight = 3.25f; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.type1MaxHeight = 7.5f; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.type2MinHeight = 1.125f; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.type2MaxHeight = 40.0f; });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.rowHouseTexture.set("terrace.bmp"); });
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addHouse(RectFromRecord({-0.25f, -0.25f, 1.0f, 0.0f, 0.125f, 0.0625f}));
    });
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addHouse(RectFromRecord({0.25f, 0.25f, 0.0f, -1.0f, 0.25f, -0.0625f}));
    });
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addVegArea(MakeRectVegArea({-0.5f, -0.5f, 0.25f, 0.5f}));
    });
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addVegArea(MakeRectVegArea({0.25f, 0.0f, -0.25f, 0.125f}));
    });
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addRowHouse(RectFromRecord({0.0f, 0.125f, -1.0f, 0.0f, 0.5f, 0.03125f}));
    });
    const std::string a = "0123456789abcdef0123456789abcdef";
    const std::string b = "fedcba9876543210fedcba9876543210";
    test::arrange(document, [&](AutogenTile& tile) { tile.addLibObject(libraryObject(a, 0.0f)); });
    test::arrange(document, [&](AutogenTile& tile) { tile.addLibObject(libraryObject(b, 0.125f)); });
    // The third object repeats the key of the first with another key in between, so grouping has
    // to change the order a, b, a.
    test::arrange(document, [&](AutogenTile& tile) { tile.addLibObject(libraryObject(a, 0.25f)); });
    document.markChanged();

    ASSERT_TRUE(document.writeTile(agn).ok());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.hasFile());
    // The write sets the counts, not addHouse: after the failed write further down, houseCount is
    // still 0 with one house added.
    EXPECT_EQ(tile.houseCount, 2);
    EXPECT_EQ(tile.vegAreaCount, 2);
    // 0.25 times 0.5 is 0.125, and 0.25 times 0.125 is 0.03125. The second area was given a
    // negative width and still adds to the total.
    EXPECT_EQ(tile.totalVegArea, 0.125f + 0.03125f);

    RecordedMessages otherMessages;
    Session backDocumentSession(otherMessages, nullptr);
    TileDocument backDocument(backDocumentSession);
    const AutogenTile& back = backDocument.tile();
    // Gives the document a change and an undo step, so the checks below can show that reading
    // clears both.
    backDocument.edit({}, [](AutogenTile&) {});
    ASSERT_TRUE(backDocument.readTile(agn).ok());
    EXPECT_TRUE(otherMessages.shown.empty());
    EXPECT_EQ(back.params, tile.params);
    EXPECT_EQ(back.houseCount, 2);
    EXPECT_EQ(back.vegAreaCount, 2);
    EXPECT_EQ(back.totalVegArea, tile.totalVegArea);
    EXPECT_EQ(back.houses, tile.houses);
    EXPECT_EQ(back.vegAreas, tile.vegAreas);
    EXPECT_EQ(back.rowHouses, tile.rowHouses);
    // Library objects come back grouped by key.
    const ObjectList grouped{tile.libObjects[0], tile.libObjects[2], tile.libObjects[1]};
    EXPECT_EQ(back.libObjects, grouped);
    EXPECT_FALSE(backDocument.isModified());
    EXPECT_TRUE(backDocument.hasFile());
    EXPECT_FALSE(backDocument.canUndo());
}

// The file does not keep four free corners. A house comes back as a true rectangle and a
// vegetation area as one along the tile's axes, so saving any other shape changes it.
TEST_F(TileFilesTest, QuadrilateralsComeBackAsRectanglesThroughTheirFirstCorners) {
    AutogenObject skewed;
    // The first three corners already form a right angle, 0.5 wide and 0.25 high. Only the fourth
    // moves, from (0.1, 0.9) to (0.25, 0.5).
    skewed.corners = {{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.5f}, {0.1f, 0.9f}}};
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(skewed); });
    AutogenObject turned;
    // The second corner lies 0.25 further along x than the first, and the third 0.25 further along
    // y than the second. What comes back is an upright square with those sides at the first
    // corner.
    turned.corners = {{{0.5f, 0.5f}, {0.75f, 0.625f}, {0.625f, 0.875f}, {0.375f, 0.75f}}};
    test::arrange(document, [&](AutogenTile& tile) { tile.addVegArea(turned); });
    ASSERT_TRUE(document.writeTile(agn).ok());

    Session backDocumentSession(messages, nullptr);

    TileDocument backDocument(backDocumentSession);
    const AutogenTile& back = backDocument.tile();
    ASSERT_TRUE(backDocument.readTile(agn).ok());
    ASSERT_EQ(back.houses.size(), 1u);
    const std::array<TilePoint, 4> rectangle{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.5f}, {0.25f, 0.5f}}};
    EXPECT_EQ(back.houses[0].corners, rectangle);
    ASSERT_EQ(back.vegAreas.size(), 1u);
    const std::array<TilePoint, 4> axisAligned{{{0.5f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.75f}, {0.5f, 0.75f}}};
    EXPECT_EQ(back.vegAreas[0].corners, axisAligned);
}

// This is the size without any objects. The sizes expected further down add 24 bytes a house and
// 16 bytes a vegetation area.
TEST_F(TileFilesTest, AnEmptyTileIsSavedAs104Bytes) {
    ASSERT_TRUE(document.writeTile(agn).ok());
    EXPECT_EQ(fileBytes(agn).size(), 104u);
}

TEST_F(TileFilesTest, AClearedTileIsSavedWithoutTextureNames) {
    test::arrange(document, [&](AutogenTile& tile) { tile.params.houseTexture.set("brick"); });
    test::arrange(document, [&](AutogenTile& tile) { tile.params.rowHouseTexture.set("terrace"); });
    test::arrange(document, [&](AutogenTile& tile) { tile.clearObjects(); });
    ASSERT_TRUE(document.writeTile(agn).ok());
    EXPECT_EQ(fileBytes(agn).size(), 104u);

    Session backDocumentSession(messages, nullptr);

    TileDocument backDocument(backDocumentSession);
    const AutogenTile& back = backDocument.tile();
    // Other names are put in first, so "Default" can only come from reading: objects are merged
    // into the tile, but texture names are replaced.
    test::arrange(backDocument, [&](AutogenTile& back) { back.params.houseTexture.set("other"); });
    test::arrange(backDocument, [&](AutogenTile& back) { back.params.rowHouseTexture.set("other"); });
    ASSERT_TRUE(backDocument.readTile(agn).ok());
    EXPECT_EQ(back.params.houseTexture.text, "Default");
    EXPECT_EQ(back.params.rowHouseTexture.text, "Default");
}

// The old file is longer than the new one, 500 bytes against 104 + 24 = 128, so leftovers would
// show in the size.
TEST_F(TileFilesTest, SavingReplacesTheOldFileAndLeavesNothingElseBehind) {
    writeBytes(agn, std::string(500, 'x'));
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addHouse(RectFromRecord({0.0f, 0.0f, 1.0f, 0.0f, 0.125f, 0.125f}));
    });
    ASSERT_TRUE(document.writeTile(agn).ok());
    EXPECT_EQ(fileBytes(agn).size(), 104u + 24u);
    // A single entry means that no temporary file stays beside the tile.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A failed write must keep the modified flag, or the tile could be closed without the question
// about saving.
TEST_F(TileFilesTest, ASaveThatFailsSaysSoAndChangesNothing) {
    const fs::path missingFolder = folder / "missing" / "00332111232an.agn";
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addHouse(RectFromRecord({0.0f, 0.0f, 1.0f, 0.0f, 0.125f, 0.125f}));
    });
    document.markChanged();

    EXPECT_EQ(document.writeTile(missingFolder).problem, TileFileProblem::Unwritable);

    ASSERT_EQ(messages.shown.size(), 1u);
#ifdef _WIN32
    // The system's own text for a folder that is not there.
    ::SetLastError(ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(messages.shown[0], "Could not open file!\n" + lastSystemErrorText());
#else
    EXPECT_EQ(messages.shown[0], std::string("Could not open file!\n") + std::strerror(ENOENT));
#endif
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(document.hasFile());
    EXPECT_EQ(tile.houseCount, 0);
}

// Over a limit the file is still written whole; the warning comes with the first save of the tile
// and again only when another limit is passed.
TEST_F(TileFilesTest, SavingOverTheSimulatorsLimitsWritesTheFileAndWarnsOncePerLimit) {
    // There is no file yet, so opening fails, and it does so without a message: the list compared
    // below holds the warning alone.
    ASSERT_TRUE(document.openTile(agn).problem == TileFileProblem::Unreadable);
    document.agnPath = agn;
    // 601 is one over the limit. The areas start between -0.3 and 0.3 in file coordinates, well
    // inside the east edge at 0.5.
    test::arrange(document, [](AutogenTile& tile) {
        for (int i = 0; i < 601; ++i)
            tile.addVegArea(
                RectFromRecord({0.001f * static_cast<float>(i) - 0.3f, 0.2f, 1.0f, 0.0f, 0.001f, 0.001f}));
    });
    ASSERT_TRUE(document.saveTile().ok());
    EXPECT_EQ(fileBytes(agn).size(), 104u + 601u * 16u);
    const std::string vegAreas = "601 vegetation areas, more than the 600 the simulator shows";
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{
                  "The tile is saved, but the simulator leaves out what passes its limits:\n" + vegAreas});

    ASSERT_TRUE(document.saveTile().ok());
    EXPECT_EQ(messages.shown.size(), 1u);

    // 301 houses pass two limits at once, the one for houses and the one for houses, row houses
    // and library objects together. The warning names everything over a limit, so the vegetation
    // areas are listed again.
    test::arrange(document, [](AutogenTile& tile) {
        for (int i = 0; i < 301; ++i)
            tile.addHouse(RectFromRecord({0.001f * static_cast<float>(i), 0.2f, 1.0f, 0.0f, 0.001f, 0.001f}));
    });
    ASSERT_TRUE(document.saveTile().ok());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1], "The tile is saved, but the simulator leaves out what passes its limits:\n"
                                 "301 houses, more than the 300 the simulator shows\n"
                                 "301 houses, row houses and library objects together, more than the 300 the "
                                 "simulator shows\n" +
                                     vegAreas);

    // Another tile starts afresh.
    ASSERT_TRUE(document.openTile(agn).ok());
    // Opening the tile forgot which limits were already warned about, so the same excess brings a
    // third message.
    ASSERT_TRUE(document.saveTile().ok());
    EXPECT_EQ(messages.shown.size(), 3u);
}

// The objects stay although the flags and the history are cleared, and no message is shown. The
// result is the only sign of failure, so a caller has to check it.
TEST_F(TileFilesTest, AFileThatCannotBeOpenedClearsTheFlagsAndTheHistoryQuietly) {
    test::arrange(document, [&](AutogenTile& tile) {
        tile.addHouse(RectFromRecord({0.0f, 0.0f, 1.0f, 0.0f, 0.125f, 0.125f}));
    });
    ASSERT_TRUE(document.writeTile(agn).ok());
    document.edit({}, [](AutogenTile&) {});
    document.copySelected(false);

    EXPECT_EQ(document.readTile(folder / "absentan.agn").problem, TileFileProblem::Unreadable);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.hasFile());
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(tile.houses.size(), 1u);
}

// Objects from the file go after those the tile holds. Steps to undo and redo are both dropped, as
// they belong to the tile before the merge.
TEST_F(TileFilesTest, ReadingMergesIntoWhatTheTileHolds) {
    writeBytes(agn, AgnBytes()
                        .header1(1, 0)
                        .header2()
                        .rect(0.0f, 0.0f, 1.0f, 0.0f, 0.125f, 0.125f)
                        .marker()
                        .i32(0)
                        .i32(0)
                        .i32(0)
                        .zeros(24)
                        .bytes);
    AutogenObject existing = RectFromRecord({-0.25f, 0.0f, 1.0f, 0.0f, 0.125f, 0.125f});
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(existing); });
    // Editing and undoing leaves a step to redo, so canRedo has something to lose.
    document.edit({}, [](AutogenTile&) {});
    document.undo();

    ASSERT_TRUE(document.readTile(agn).ok());

    ASSERT_EQ(tile.houses.size(), 2u);
    EXPECT_EQ(tile.houses[0], existing);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
}

// File coordinates start at the tile's centre, so 0.5 is added to them: x = 0.6 becomes 1.1 and is
// dropped, while x = 0.5 becomes 1.0, exactly on the edge, and is kept. The vegetation area spans
// -2.0 to -1.5 and lies wholly outside.
TEST_F(TileFilesTest, RecordsWhollyOutsideTheTileAreDroppedWhileReading) {
    writeBytes(agn, AgnBytes()
                        .header1(2, 1)
                        .header2()
                        .rect(0.6f, 0.0f, 1.0f, 0.0f, 0.125f, 0.125f) // east of the tile
                        .rect(0.5f, 0.0f, 1.0f, 0.0f, 0.125f, 0.125f) // starts on the east edge
                        .veg(-2.0f, -2.0f, 0.5f, 0.5f)
                        .bytes);
    ASSERT_TRUE(document.readTile(agn).ok());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(tile.houses.size(), 1u);
    EXPECT_EQ(tile.houses[0].corners[0], (TilePoint{1.0f, 0.5f}));
    EXPECT_TRUE(tile.vegAreas.empty());
    // The counts are those in the file's header, so they include dropped records and can exceed
    // the lists.
    EXPECT_EQ(tile.houseCount, 2);
    EXPECT_EQ(tile.vegAreaCount, 1);
}

// Damage is shown to the user but does not make readTile fail, unlike a file that cannot be
// opened, which gives Unreadable.
TEST_F(TileFilesTest, ADamagedFileIsReportedOnceByNameAndStillCountsAsOpened) {
    writeBytes(agn, std::string(20, '\0'));
    document.markChanged();
    ASSERT_TRUE(document.readTile(agn).ok());
    EXPECT_EQ(messages.shown, std::vector<std::string>{agn.string() + "\n" + fileHeaderMessage});
    for (const ObjectList& objects : tile.kindLists())
        EXPECT_TRUE(objects.empty());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.hasFile());
}

// An "an.agn" ending, in capitals or not, becomes "xm.xml". A name without "an" loses just ".agn",
// so "merged.agn" gives "mergedxm.xml". Were the result ever the .agn path itself, writing the XML
// would overwrite the tile.
TEST(XmlObjectsFile, LiesBesideTheAgnFileAndIsNeverItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tiles/00332111232an.agn", "/tiles/00332111232xm.xml"},
        {"/Tiles/00332111232AN.AGN", "/Tiles/00332111232xm.xml"},
        {"/tiles/merged.agn", "/tiles/mergedxm.xml"},
    };
    for (const auto& [agn, xml] : cases)
        EXPECT_EQ(xmlObjectsFileFor(agn), fs::path(xml)) << agn;
}

} // namespace
} // namespace sylva
