/*
 * Runs a TileDocument through loading, saving, merging and compiling, and checks what the user is
 * told along the way. A test puts files in a scratch folder, opens them through a document on a
 * Session, then compares the document's paths, objects and flags, the files on disk and the
 * recorded messages. bitmapPath says what to load, loading derives agnPath from it, and saving
 * writes to saveTargets, or to agnPath when there are none. The tests at the end check file names
 * alone.
 */
#include "core/document/tiledocument.h"
#include "fixtures/scratchfolder.h"
#include "fixtures/tilesetup.h"

#include "core/library/xmlobjectsfile.h"
#include "core/platform/atomicfile.h"
#include "core/tiles/bmpbuilder.h"

#include <gtest/gtest.h>
#include <random>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so the recorded messages start empty. Within a
// test, sessions given `messages` share one record, so it is cleared before a later step is
// compared exactly.
class TileDocumentTest : public ::testing::Test {
  protected:
    // A tile .agn file holding `houses` houses, written by the model itself.
    void writeAgn(const fs::path& path, int houses) {
        // A recorder of its own keeps whatever this setup reports out of `messages`.
        RecordedMessages quiet;
        Session session(quiet, nullptr);
        TileDocument document(session);
        for (int i = 0; i < houses; ++i) {
            AutogenObject house;
            // Houses are 0.05 wide and start 0.1 apart: two of them cover 0.1 to 0.15 and 0.2 to
            // 0.25. A tenth would start at 1.0, the east edge of the tile.
            const float x = 0.1f * static_cast<float>(i + 1);
            house.corners = {TilePoint{x, 0.1f}, TilePoint{x + 0.05f, 0.1f}, TilePoint{x + 0.05f, 0.2f},
                             TilePoint{x, 0.2f}};
            test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(house); });
        }
        // A failed ASSERT leaves only this helper; the test that called it runs on, already marked
        // as failed.
        ASSERT_TRUE(document.writeTile(path).ok());
    }

    // A small grey 24-bit bitmap.
    static std::string bitmapBytes() {
        test::BmpSpec spec;
        spec.width = 4;
        spec.height = 4;
        spec.pixels.assign(4 * 4 * 3, 0x80);
        const std::vector<std::uint8_t> bytes = test::encodeBmp(spec);
        return {bytes.begin(), bytes.end()};
    }
    static void writeBitmap(const fs::path& path) {
        ASSERT_TRUE(writeFileAtomically(path, bitmapBytes()).ok());
    }

    test::ScratchFolder scratch{"sylva-document-"};
    fs::path folder = scratch.path();
    RecordedMessages messages;
};

TEST_F(TileDocumentTest, LoadingDerivesTheAgnPathAndReadsTheObjects) {
    writeAgn(folder / "003321112320000an.agn", 2);
    Session session(messages, nullptr);
    TileDocument document(session);
    // The ending "SU.BMP" gives way to "an.agn" in spite of its capitals, and the digits before it
    // stay.
    document.openBitmap(folder / "003321112320000SU.BMP");
    EXPECT_EQ(document.agnPath, folder / "003321112320000an.agn");
    EXPECT_EQ(document.tile().houses.size(), 2u);
    // No bitmap in the folder and no tile shown before: the tile still loads, without a
    // picture, and the user learns why.
    EXPECT_FALSE(document.bitmap.isLoaded());
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"Could not open file\n" + (folder / "003321112320000SU.BMP").string() +
                                       "\nNo such file or directory"});
    EXPECT_FALSE(document.canUndo());
}

// Here the load fails on its picture while another tile is shown. loadTile must return false, and
// both paths, the save targets, the objects, the history and the picture must be those of the tile
// on screen. With no tile shown before, a missing bitmap does not stop the load, as the test above
// shows.
TEST_F(TileDocumentTest, ABitmapThatCannotBeReadIsNamedWithWhyAndTheTileOnScreenStays) {
    writeAgn(folder / "003321112320000an.agn", 2);
    writeBitmap(folder / "003321112320000su.bmp");
    // A cut at 60 bytes lies just past the usual 54 bytes of BMP headers, so the headers are whole
    // and the 48 bytes of pixels are not.
    const std::string header = bitmapBytes().substr(0, 60);
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        const char* why;
    } cases[] = {
        {"missing", std::nullopt, "No such file or directory"},
        {"truncated", header, "truncated pixel data"},
        {"random bytes", std::string("\x13\x88\xfe\x01 not a picture at all", 26), "unknown picture format"},
    };
    for (const auto& c : cases) {
        Session session(messages, nullptr);
        TileDocument document(session);
        document.selectChosenCopy(folder / "003321112320000su.bmp", {folder / "003321112320000su.bmp"});
        document.loadTile();
        ASSERT_TRUE(document.bitmap.isLoaded());
        // An edit that changes nothing still makes an undo step, so canUndo below can show that
        // the history outlives the failed load.
        document.edit({}, [](AutogenTile&) {});
        messages.shown.clear();

        const fs::path broken = folder / "003321112320001su.bmp";
        fs::remove(broken);
        if (c.bytes) {
            ASSERT_TRUE(writeFileAtomically(broken, *c.bytes).ok());
        }
        writeAgn(folder / "003321112320001an.agn", 1);
        // Both values are overwritten before the load, so loadTile cannot just leave them alone on
        // failure: it has to bring back those of the tile on screen.
        document.bitmapPath = broken;
        document.saveTargets.clear();
        EXPECT_FALSE(document.loadTile()) << c.name;
        EXPECT_EQ(messages.shown,
                  std::vector<std::string>{"Could not open file\n" + broken.string() + "\n" + c.why})
            << c.name;
        EXPECT_EQ(document.bitmapPath, folder / "003321112320000su.bmp") << c.name;
        EXPECT_EQ(document.agnPath, folder / "003321112320000an.agn") << c.name;
        EXPECT_EQ(document.saveTargets, std::vector<fs::path>{folder / "003321112320000an.agn"}) << c.name;
        EXPECT_EQ(document.tile().houses.size(), 2u) << c.name;
        EXPECT_TRUE(document.canUndo()) << c.name;
        EXPECT_TRUE(document.bitmap.isLoaded()) << c.name;
    }
}

// Answering no writes nothing but leaves the document modified, so the second call asks again and
// can still save the same edit.
TEST_F(TileDocumentTest, SaveQuestionOnlyForUnsavedChanges) {
    Session session(messages, nullptr);
    TileDocument document(session);
    document.openBitmap(folder / "003321112320000su.bmp");
    document.askSave();
    EXPECT_TRUE(messages.asked.empty());

    document.edit({}, [](AutogenTile&) {});
    messages.reply = false;
    document.askSave();
    EXPECT_EQ(messages.asked, std::vector<std::string>{"Would you like to save your changes?"});
    EXPECT_FALSE(fs::exists(document.agnPath));
    messages.reply = true;
    document.askSave();
    EXPECT_TRUE(fs::exists(document.agnPath));
}

// askSave returns whether the caller may go on: true when the user declines to save and when the
// save works, false when the save fails.
TEST_F(TileDocumentTest, AFailedSaveAskedForStopsTheCaller) {
    Session session(messages, nullptr);
    TileDocument document(session);
    document.openBitmap(folder / "003321112320000su.bmp");
    document.edit({}, [](AutogenTile&) {});
    messages.reply = false;
    EXPECT_TRUE(document.askSave());
    messages.reply = true;
    EXPECT_TRUE(document.askSave());
    // The save just made left nothing to ask about, so a new edit is needed to reach the question
    // again.
    document.edit({}, [](AutogenTile&) {});
    document.agnPath = folder / "missing" / "003321112320000an.agn";
    EXPECT_FALSE(document.askSave());
    ASSERT_FALSE(messages.shown.empty());
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // system's reason open.
    EXPECT_EQ(messages.shown.back().rfind("Could not open file!\n", 0), 0u) << messages.shown.back();
    EXPECT_TRUE(document.isModified());
}

// loadTile keeps targets set beforehand, while openBitmap drops them; otherwise the next tile
// would be saved over the copies of the last one.
TEST_F(TileDocumentTest, SaveTargetsReceiveTheTileUntilTheNextLoad) {
    Session session(messages, nullptr);
    TileDocument document(session);
    const std::vector<fs::path> targets{folder / "a" / "003321112320000an.agn",
                                        folder / "b" / "003321112320000an.agn",
                                        folder / "c" / "003321112320000an.agn"};
    for (const fs::path& target : targets) {
        fs::create_directories(target.parent_path());
    }
    document.bitmapPath = folder / "a" / "003321112320000su.bmp";
    document.saveTargets = targets;
    document.loadTile();
    document.edit({}, [](AutogenTile&) {});
    EXPECT_TRUE(document.saveTile().ok());
    for (const fs::path& target : targets) {
        EXPECT_TRUE(fs::exists(target)) << target;
    }
    fs::remove_all(folder / "b");
    fs::create_directories(folder / "b");
    // This bitmap must be readable: with a tile already shown, a load that fails on its picture
    // keeps the old tile and its targets.
    writeBitmap(folder / "b" / "003321112320000su.bmp");
    document.openBitmap(folder / "b" / "003321112320000su.bmp");
    EXPECT_TRUE(document.saveTargets.empty());
    EXPECT_TRUE(document.saveTile().ok());
    EXPECT_TRUE(fs::exists(folder / "b" / "003321112320000an.agn"));
}

// The chosen copy in b is the one read, and the selected copies in a and c are the ones written.
// The chosen copy is not in the selection here, so it does not become a target.
TEST_F(TileDocumentTest, AChosenCopySavesIntoEverySelectedCopy) {
    fs::create_directories(folder / "b");
    writeAgn(folder / "b" / "003321112320000an.agn", 1);
    Session session(messages, nullptr);
    TileDocument document(session);
    const std::vector<fs::path> selected{folder / "a" / "003321112320000SU.bmp",
                                         folder / "c" / "003321112320000su.bmp"};
    for (const fs::path& copy : selected)
        fs::create_directories(copy.parent_path());
    document.selectChosenCopy(folder / "b" / "003321112320000su.bmp", selected);
    document.loadTile();
    EXPECT_EQ(document.tile().houses.size(), 1u);
    EXPECT_EQ(document.saveTargets, (std::vector<fs::path>{folder / "a" / "003321112320000an.agn",
                                                           folder / "c" / "003321112320000an.agn"}));
    EXPECT_TRUE(document.saveTile().ok());
    EXPECT_TRUE(fs::exists(folder / "a" / "003321112320000an.agn"));
    EXPECT_TRUE(fs::exists(folder / "c" / "003321112320000an.agn"));
}

// A failed selection leaves the tile and agnPath alone, but bitmapPath still moves to the name
// asked for. Until a load succeeds, bitmapPath therefore need not belong to the tile on screen.
TEST_F(TileDocumentTest, AMissingBitmapIsNotFoundAndTheTileOnScreenStays) {
    writeAgn(folder / "003321112320000an.agn", 2);
    writeBitmap(folder / "003321112320000su.bmp");
    Session session(messages, nullptr);
    TileDocument document(session);
    document.openBitmap(folder / "003321112320000su.bmp");
    EXPECT_FALSE(document.selectBitmapIfExists(folder / "003321112320001Su.bmp"));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"File not found!"});
    EXPECT_EQ(document.tile().houses.size(), 2u);
    EXPECT_EQ(document.agnPath, folder / "003321112320000an.agn");
    EXPECT_EQ(document.bitmapPath, folder / "003321112320001Su.bmp");
    writeBitmap(folder / "003321112320001su.bmp");
    EXPECT_TRUE(document.selectBitmapIfExists(folder / "003321112320001Su.bmp"));
    // The path takes the spelling found on disk, "su", not the "Su" asked for, which matters where
    // file names are case-sensitive.
    EXPECT_EQ(document.bitmapPath, folder / "003321112320001su.bmp");
    document.loadTile();
    EXPECT_EQ(document.agnPath, folder / "003321112320001an.agn");
}

// saveAs writes the one file named and passes over saveTargets. On success agnPath moves to the
// new file, while bitmapPath keeps pointing at the picture.
TEST_F(TileDocumentTest, SaveAsWritesTheChosenFileAndKeepsWritingThere) {
    writeAgn(folder / "003321112320000an.agn", 1);
    Session session(messages, nullptr);
    TileDocument document(session);
    document.openBitmap(folder / "003321112320000su.bmp");
    document.saveTargets = {folder / "elsewhere.agn"};
    const fs::path copy = folder / "copy.agn";
    EXPECT_TRUE(document.saveAs(copy).ok());
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_FALSE(fs::exists(folder / "elsewhere.agn"));
    EXPECT_EQ(document.agnPath, copy);
    EXPECT_EQ(document.bitmapPath, folder / "003321112320000su.bmp");
}

// agnPath and saveTargets may change only once the new file is written, or the next save would go
// to a place that cannot be written.
TEST_F(TileDocumentTest, AFailedSaveAsKeepsSavingWhereTheTileCameFrom) {
    writeAgn(folder / "003321112320000an.agn", 1);
    Session session(messages, nullptr);
    TileDocument document(session);
    document.openBitmap(folder / "003321112320000su.bmp");
    const std::vector<fs::path> targets = {folder / "a.agn", folder / "b.agn"};
    document.saveTargets = targets;
    messages.shown.clear();
    EXPECT_EQ(document.saveAs(folder / "missing" / "copy.agn").problem, TileFileProblem::Unwritable);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(document.agnPath, folder / "003321112320000an.agn");
    EXPECT_EQ(document.saveTargets, targets);
    EXPECT_TRUE(document.saveTile().ok());
    EXPECT_TRUE(fs::exists(folder / "a.agn"));
    EXPECT_TRUE(fs::exists(folder / "b.agn"));
}

// Compiling saves the .agn file first and stops when that fails. The first run shows that a
// compilation reports something; the second may report the failed save and nothing more.
TEST_F(TileDocumentTest, CompilingAfterAFailedSaveCompilesNothing) {
    Session session(messages, nullptr);
    TileDocument document(session);
    AutogenObject object;
    object.corners = {TilePoint{0.4f, 0.4f}, TilePoint{0.5f, 0.4f}, TilePoint{0.5f, 0.5f},
                      TilePoint{0.4f, 0.5f}};
    object.key = "0123456789abcdef0123456789abcdef";
    test::arrange(document, [&](AutogenTile& tile) { tile.xmlObjects.push_back(object); });
    fs::create_directories(folder / "textures");
    EXPECT_FALSE(document.compileXmlObjects(folder / "textures" / "003321112320000an.agn"));
    const std::size_t compiled = messages.shown.size();
    ASSERT_GT(compiled, 0u) << "a compilation reports its outcome";

    messages.shown.clear();
    // A folder where the .agn file should be: the save cannot write it.
    fs::create_directories(folder / "textures" / "003321112320001an.agn");
    EXPECT_EQ(document.compileXmlObjects(folder / "textures" / "003321112320001an.agn").problem,
              XmlCompileProblem::CannotWrite);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.front().starts_with("Could not open file!\n")) << messages.shown.front();
}

// Saving a tile also writes its custom library. If that fails, the whole save counts as Unwritable
// and the tile stays modified, although nothing stands in the way of the .agn file.
TEST_F(TileDocumentTest, ASaveWhoseCustomLibraryCannotBeWrittenFailsAndSaysSo) {
    Session session(messages, nullptr);
    TileDocument document(session);
    const fs::path agn = folder / "textures" / "003321112320000an.agn";
    fs::create_directories(agn.parent_path());
    // The text after "XML Library: " gives the library's file name, here Sylva_Library.xml.
    document.editableSession().libraries.classes.push_back(
        {"",
         "XML Library: Sylva_Library",
         0,
         0,
         {{1, 0, "0123456789abcdef0123456789abcdef", "Hut", "", 4, 5}}});
    // A folder where the library file should be: it cannot be replaced.
    fs::create_directories(xmlFolderOf(agn, document.session().settings.xmlObjects.location) /
                           "Sylva_Library.xml");
    document.markChanged();
    EXPECT_EQ(document.writeTile(agn).problem, TileFileProblem::Unwritable);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file!\n"});
    EXPECT_TRUE(document.isModified());
}

TEST_F(TileDocumentTest, MergeAppendsWithoutEmptying) {
    writeAgn(folder / "003321112320000an.agn", 2);
    writeAgn(folder / "other.agn", 3);
    Session session(messages, nullptr);
    TileDocument document(session);
    document.openBitmap(folder / "003321112320000su.bmp");
    EXPECT_TRUE(document.mergeAgn(folder / "other.agn").ok());
    EXPECT_EQ(document.tile().houses.size(), 5u);
    // The merged objects are only in memory: closing must offer to save them.
    EXPECT_TRUE(document.isModified());
}

// A failed merge leaves the modified flag as it found it, set or not, and the tile keeps its file.
// readTile differs: it clears both when it cannot open a file.
TEST_F(TileDocumentTest, AMergeFromAnUnreadableFileLeavesTheTileAsItWas) {
    writeAgn(folder / "003321112320000an.agn", 2);
    Session session(messages, nullptr);
    TileDocument document(session);
    document.openBitmap(folder / "003321112320000su.bmp");
    for (const bool changed : {false, true}) {
        if (changed)
            document.markChanged();
        messages.errors.clear();
        EXPECT_EQ(document.mergeAgn(folder / "missing.agn").problem, TileFileProblem::Unreadable);
        EXPECT_EQ(document.isModified(), changed);
        EXPECT_TRUE(document.hasFile());
        EXPECT_EQ(document.tile().houses.size(), 2u);
        // Said with the reason, as an unreadable bitmap is.
        EXPECT_EQ(messages.errors, std::vector<std::string>{"Could not read the objects to merge from\n" +
                                                            (folder / "missing.agn").string() +
                                                            "\nNo such file or directory"});
    }
}

struct ChosenCase {
    const char* chosen;
    const char* existing; // a file made in the folder first, or nullptr
    const char* expected;
};

// Every case runs as a test of its own with a new folder, so a file made for one case is not there
// for the next.
class ChosenFileTest : public TileDocumentTest, public ::testing::WithParamInterface<ChosenCase> {};

TEST_P(ChosenFileTest, AnAgnFileStandsForTheBitmapBesideIt) {
    if (GetParam().existing != nullptr) {
        ASSERT_TRUE(writeFileAtomically(folder / GetParam().existing, "x").ok());
    }
    EXPECT_EQ(TileDocument::bitmapForChosenFile(folder / GetParam().chosen), folder / GetParam().expected);
}

// "an.agn" turns into "Su.bmp" unless the bitmap is already there under another spelling. A name
// without "an" loses just ".agn", so "merge.agn" gives "mergeSu.bmp". Names that do not end in
// .agn come back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ChosenFileTest,
                         ::testing::Values(ChosenCase{"12345an.agn", nullptr, "12345Su.bmp"},
                                           ChosenCase{"12345AN.AGN", nullptr, "12345Su.bmp"},
                                           // On a case-sensitive disk the bitmap that is there wins.
                                           ChosenCase{"12345an.agn", "12345su.bmp", "12345su.bmp"},
                                           ChosenCase{"12345su.bmp", nullptr, "12345su.bmp"},
                                           ChosenCase{"Forest.png", nullptr, "Forest.png"},
                                           // Never the .agn itself.
                                           ChosenCase{"merge.agn", nullptr, "mergeSu.bmp"}));

// One step along the first axis turns the last of the fifteen digits from 0 to 1. The comparison
// stops after those digits, so it leaves the spelling of the ending open.
TEST_F(TileDocumentTest, NeighbourPathsLieInTheSameFolder) {
    Session session(messages, nullptr);
    TileDocument document(session);
    document.bitmapPath = folder / "003321112320000su.bmp";
    EXPECT_EQ(document.neighbourPath(1, 0).parent_path(), folder);
    EXPECT_EQ(document.neighbourPath(1, 0).filename().string().substr(0, 15), "003321112320001");
}

} // namespace
} // namespace sylva
