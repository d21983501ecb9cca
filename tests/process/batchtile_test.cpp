// The batch commands that open, change and save a tile, run through the real executable.
#include "fixtures/tilesetup.h"
#include "sylvaprocess.h"

#include "core/document/tiledocument.h"
#include "core/model/agnfile.h"
#include "core/model/agnmessages.h"
#include "core/model/autogentile.h"
#include "core/tiles/bmpbuilder.h"
#include "fixtures/objectbuilders.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <limits>
#include <map>
#include <sys/resource.h>

namespace sylva::test {
namespace {

using test::box;

namespace fs = std::filesystem;

using Rgb = std::array<std::uint8_t, 3>;

// A square picture whose west half has one colour and whose east half another.
std::string halvesBmp(int side, Rgb west, Rgb east) {
    // Builds the pixel bytes by hand and leaves the file format to encodeBmp. The split falls at
    // side / 2, so a side of 64 gives columns 0 to 31 the west colour and 32 to 63 the east one;
    // an odd side would give the extra column to the east.
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    // Bitmap rows are padded to a multiple of four bytes. A side of 5 needs 15 bytes of colour and
    // gets a stride of 16; the sides used here, 64 and 8, come out at 192 and 24 without padding.
    int stride = (side * 3 + 3) / 4 * 4;
    spec.pixels.assign(static_cast<std::size_t>(stride) * side, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::size_t at = static_cast<std::size_t>(y) * stride + x * 3;
            const Rgb& colour = x < side / 2 ? west : east;
            // Pixels are stored blue first, then green, then red, while Rgb holds red first, hence
            // the reversed indices.
            spec.pixels[at] = colour[2];
            spec.pixels[at + 1] = colour[1];
            spec.pixels[at + 2] = colour[0];
        }
    std::vector<std::uint8_t> bytes = encodeBmp(spec);
    return {bytes.begin(), bytes.end()};
}

// A square picture of one colour, in the default forest colour box when green.
std::string uniformBmp(int side, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return halvesBmp(side, {red, green, blue}, {red, green, blue});
}

// An axis-aligned object from (x0, y0) to (x1, y1) in tile units.
class BatchTileProcess : public ::testing::Test {
  protected:
    // Lays out what a run needs: the bitmap sits in its own Tiles folder, while Sylva.ini and the
    // library it names sit one level up, in the folder that run() hands to the program.
    void SetUp() override {
        tiles = folder.path() / "Tiles";
        fs::create_directories(tiles);
        writeFile(tiles / "00332111232su.bmp", uniformBmp(64, 60, 100, 60));
        // The run's settings name a library that exists, as an installed simulator's would.
        fs::copy_file(fs::path(SYLVA_SOURCE_DIR) / "demo" / "Default.xml", folder.path() / "Default.xml");
        writeFile(folder.path() / "Sylva.ini", "[LibObjects]\nXMLFile=Default.xml\n");
    }
    // The program gets the scratch folder and an environment derived from it, so the settings it
    // reads and writes are those of this test.
    ProcessResult run(const std::vector<std::string>& arguments) {
        return runSylva(arguments, folder.path(), privateEnvironment(folder.path()));
    }
    // Reads the .agn that a run left beside the fixture's bitmap, through the same document class
    // the tests write tiles with. A failed read is recorded with EXPECT, since ASSERT cannot be
    // used in a function that returns a value, and the caller then gets whatever the document
    // holds.
    AutogenTile savedTile() {
        Session session(messages, nullptr);
        TileDocument document(session);
        // The reference is taken before the read and sees its result, so readTile must fill the
        // document's tile in place. Returning by value copies the tile before the document goes
        // away.
        const AutogenTile& tile = document.tile();
        EXPECT_TRUE(document.readTile(tiles / "00332111232an.agn").ok());
        return tile;
    }
    // One collector serves the sessions of the tests and of savedTile(). As a fixture member it
    // outlives the sessions, which are locals.
    RecordedMessages messages;
    ScratchFolder folder;
    fs::path tiles;
};

TEST_F(BatchTileProcess, OpenAutovegSaveCoversAForestTileWithVegetation) {
    // Upper-case commands are accepted: the complaint that follows is about the file, not about
    // -OPEN.
    ProcessResult result = run({"-OPEN", (tiles / "00332111232SU.BMP").string(), "-autoveg", "-SAVE"});
    // The bitmap's name is taken as given; only the derived .agn name is lower case.
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError, "Could not open file\n" + (tiles / "00332111232SU.BMP").string() +
                                        "\nNo such file or directory\n");

    result = run({"-open", (tiles / "00332111232su.bmp").string(), "-autoveg", "-save"});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    AutogenTile tile = savedTile();
    EXPECT_FALSE(tile.vegAreas.empty());
    // The number of areas one detection yields on this picture; the later counts are measured
    // against it, so the test does not depend on the exact figure.
    std::size_t detected = tile.vegAreas.size();

    // Detection adds to what is there unless the old vegetation is deleted first.
    run({"-open", (tiles / "00332111232su.bmp").string(), "-autoveg", "-save"});
    // The run loads the areas saved before, and -autoveg adds the same number again, so N areas
    // become 2N.
    EXPECT_EQ(savedTile().vegAreas.size(), 2 * detected);
    // Commands act in the order given: the 2N loaded areas go first, then detection adds N. With
    // the two swapped, nothing would remain to save.
    run({"-open", (tiles / "00332111232su.bmp").string(), "-deleteVegs", "-autoveg", "-save"});
    EXPECT_EQ(savedTile().vegAreas.size(), detected);
    run({"-open", (tiles / "00332111232su.bmp").string(), "-deleteVegs", "-save"});
    EXPECT_TRUE(savedTile().vegAreas.empty());
}

TEST_F(BatchTileProcess, LearnForestStoresColoursThatALaterAutovegUses) {
    // Autumn woods, far from the default forest colours, beside a grey field; the user has
    // drawn the wood as one area.
    const std::string autumn = halvesBmp(64, {130, 70, 30}, {150, 150, 150});
    // Both tiles get the same picture. The first also gets a drawn .agn to learn from; the second
    // has none and shows what detection finds before and after learning.
    writeFile(tiles / "00332111232su.bmp", autumn);
    writeFile(tiles / "00332111233su.bmp", autumn);
    Session drawingSession(messages, nullptr);
    TileDocument drawn(drawingSession);
    // The box spans x from 0 to 0.5, which is exactly the 32 autumn-coloured columns out of 64.
    test::arrange(drawn, [&](AutogenTile& t) { t.addVegArea(box(0.0f, 0.0f, 0.5f, 1.0f)); });
    ASSERT_TRUE(drawn.writeTile(tiles / "00332111232an.agn").ok());
    const std::string other = (tiles / "00332111233su.bmp").string();
    // The control run: with the default colours detection finds nothing here, so areas found later
    // must come from the learned values.
    ProcessResult result = run({"-open", other, "-autoveg", "-save"});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    // Does for the second tile what savedTile() does for the first. It reads the file anew at each
    // call, so it reflects the latest run.
    const auto otherTile = [&] {
        Session session(messages, nullptr);
        TileDocument document(session);
        EXPECT_TRUE(document.readTile(tiles / "00332111233an.agn").ok());
        return document.tile();
    };
    EXPECT_TRUE(otherTile().vegAreas.empty());

    result = run({"-open", (tiles / "00332111232su.bmp").string(), "-learnForest"});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const std::string prefix = "Forest detection learned from this tile reproduces ";
    const std::string suffix = " % of its vegetation areas; the values are stored in Sylva.ini\n";
    ASSERT_EQ(result.standardError.rfind(prefix, 0), 0u) << result.standardError;
    // Checked before the subtraction below, which would wrap around on a shorter text. The strict
    // comparison also leaves at least one character between prefix and suffix for the number.
    ASSERT_GT(result.standardError.size(), prefix.size() + suffix.size());
    EXPECT_EQ(result.standardError.substr(result.standardError.size() - suffix.size()), suffix);
    // std::stoi reads the digits after the prefix and stops at the space before the percent sign.
    EXPECT_GE(std::stoi(result.standardError.substr(prefix.size())), 90) << result.standardError;
    // Cuts the section out up to the line break before the next header. If it is the last section,
    // find returns npos, and npos minus start is still longer than the rest, so substr runs to the
    // end of the file. A file without the section gives an empty string.
    const auto autoVegSection = [&] {
        const std::string ini = readFile(folder.path() / "Sylva.ini");
        const std::size_t start = ini.find("[AutoVeg]");
        return start == std::string::npos ? std::string()
                                          : ini.substr(start, ini.find("\n[", start + 1) - start);
    };
    // Kept as a copy, to compare with the section after the refused learning run at the end.
    const std::string ini = autoVegSection();
    EXPECT_NE(ini.find("H_min="), std::string::npos) << ini;

    result = run({"-open", other, "-deleteVegs", "-autoveg", "-save"});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const AutogenTile learned = otherTile();
    ASSERT_FALSE(learned.vegAreas.empty());
    for (const AutogenObject& area : learned.vegAreas) {
        // The wood ends at x = 0.5; the small allowance is for float rounding.
        EXPECT_LE(area.corners[1].x, 0.5f + 1e-6f); // only the wood is covered
    }

    // Nothing to learn from: refused, and Sylva.ini keeps the learned values.
    result = run({"-open", other, "-deleteVegs", "-learnForest"});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError, "This tile has no vegetation areas to learn the forest colours from.\n");
    EXPECT_EQ(autoVegSection(), ini);
}

// The runs build on one another: each later one opens the .agn the one before it saved, so their
// order matters.
TEST_F(BatchTileProcess, MergeAddsAnotherTilesObjectsAndDeleteCommandsRemoveOneKindEach) {
    Session otherDocumentSession(messages, nullptr);
    TileDocument otherDocument(otherDocumentSession);
    // One object of each kind, all in the same place, so a delete command that removed the wrong
    // kind would show in the counts.
    test::arrange(otherDocument, [&](AutogenTile& other) { other.addHouse(box(0.2f, 0.2f, 0.3f, 0.3f)); });
    test::arrange(otherDocument, [&](AutogenTile& other) { other.addRowHouse(box(0.2f, 0.2f, 0.3f, 0.3f)); });
    test::arrange(otherDocument, [&](AutogenTile& other) { other.addVegArea(box(0.2f, 0.2f, 0.3f, 0.3f)); });
    ASSERT_TRUE(otherDocument.writeTile(folder.path() / "otheran.agn").ok());

    std::string bitmap = (tiles / "00332111232su.bmp").string();
    std::string merged = (folder.path() / "otheran.agn").string();
    // Merging the same file twice must give two of each object: identical objects are added again,
    // not recognised as duplicates.
    ASSERT_EQ(run({"-open", bitmap, "-merge", merged, "-merge", merged, "-save"}).exitStatus, 0);
    AutogenTile tile = savedTile();
    EXPECT_EQ(tile.houses.size(), 2u);
    EXPECT_EQ(tile.rowHouses.size(), 2u);
    EXPECT_EQ(tile.vegAreas.size(), 2u);

    ASSERT_EQ(run({"-open", bitmap, "-deleteHouses", "-save"}).exitStatus, 0);
    AutogenTile withoutHouses = savedTile();
    // Houses are gone while both row houses stay, which shows that the two kinds are deleted
    // separately.
    EXPECT_EQ(withoutHouses.houses.size(), 0u);
    EXPECT_EQ(withoutHouses.rowHouses.size(), 2u);
    ASSERT_EQ(run({"-open", bitmap, "-deleteRowHouses", "-deleteVegs", "-save"}).exitStatus, 0);
    AutogenTile empty = savedTile();
    // The counts are unsigned, so a sum of zero means that both lists are empty.
    EXPECT_EQ(empty.rowHouses.size() + empty.vegAreas.size(), 0u);
}

TEST_F(BatchTileProcess, SecondOpenEmptiesTheTileAgain) {
    Session otherDocumentSession(messages, nullptr);
    TileDocument otherDocument(otherDocumentSession);
    test::arrange(otherDocument, [&](AutogenTile& other) { other.addHouse(box(0.2f, 0.2f, 0.3f, 0.3f)); });
    // The house belongs to the first tile opened. The second tile has no .agn, so a house in its
    // saved file could only have been carried over from the first.
    ASSERT_TRUE(otherDocument.writeTile(tiles / "00332111232an.agn").ok());
    fs::path second = folder.path() / "00332111233su.bmp";
    writeFile(second, uniformBmp(8, 200, 200, 200));

    ASSERT_EQ(
        run({"-open", (tiles / "00332111232su.bmp").string(), "-open", second.string(), "-save"}).exitStatus,
        0);
    Session savedDocumentSession(messages, nullptr);
    TileDocument savedDocument(savedDocumentSession);
    // As in savedTile(), the reference is taken early and shows the tile once readTile has filled
    // it.
    const AutogenTile& saved = savedDocument.tile();
    ASSERT_TRUE(savedDocument.readTile(folder.path() / "00332111233an.agn").ok());
    EXPECT_TRUE(saved.houses.empty());
}

TEST_F(BatchTileProcess, OptimiseSplitsLargeVegetationAreas) {
    Session otherDocumentSession(messages, nullptr);
    TileDocument otherDocument(otherDocumentSession);
    // A single area half a tile wide and high. Saved beside the bitmap, it is loaded by -open, so
    // more than one area afterwards means that it was split.
    test::arrange(otherDocument, [&](AutogenTile& other) { other.addVegArea(box(0.1f, 0.1f, 0.6f, 0.6f)); });
    ASSERT_TRUE(otherDocument.writeTile(tiles / "00332111232an.agn").ok());

    ProcessResult result = run({"-open", (tiles / "00332111232su.bmp").string(), "-optimise", "-save"});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_GT(savedTile().vegAreas.size(), 1u);
}

#ifdef SYLVA_WITH_GUI
// Reads four bytes with the highest first, the order PNG uses for its numbers. The bytes 00 00 00
// C0 give 192.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast to unsigned char matters where char is signed: C0 would otherwise become -64 and
    // its sign bits would overwrite the bytes already gathered. The call to at() throws if the
    // text is too short.
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The folder a run opens a tile in keeps its settings, with every default, from then on.
TEST_F(BatchTileProcess, OpeningATileWritesEveryDefaultIntoAFolderWithoutSettings) {
    // SetUp wrote a small Sylva.ini; without removing it the folder would not count as one without
    // settings.
    fs::remove(folder.path() / "Sylva.ini");
    // There is no -save here: opening the tile is enough to write the settings.
    ASSERT_EQ(run({"-open", (tiles / "00332111232su.bmp").string()}).exitStatus, 0);
    const std::string ini = readFile(folder.path() / "Sylva.ini");
    EXPECT_TRUE(ini.starts_with("[Houses]\nDensity.1-2=20\n")) << ini.substr(0, 80);
    EXPECT_GT(ini.find("[Placemarks]"), ini.find("[NetSync]"));
    ASSERT_EQ(run({"-open", (tiles / "00332111232su.bmp").string()}).exitStatus, 0);
    // A second run finds the file complete and must leave its bytes as they are.
    EXPECT_EQ(readFile(folder.path() / "Sylva.ini"), ini);
}

TEST_F(BatchTileProcess, RenderPaintsTheTileWithItsNeighboursIntoAPng) {
    fs::path picture = folder.path() / "out" / "tile.png";
    fs::create_directories(picture.parent_path());
    // As from cron: no runtime folder of the user's. The run makes a private one and takes it away.
    const fs::path temporary = folder.path() / "tmp";
    // The folder has to exist before the run, and it starts empty, so whatever is in it afterwards
    // was left behind by the program.
    fs::create_directories(temporary);
    std::vector<std::string> environment = privateEnvironment(folder.path());
    // Appended after the private environment's own entries, so that this run differs from the
    // others in these two variables alone.
    environment.insert(environment.end(), {"XDG_RUNTIME_DIR=", "TMPDIR=" + temporary.string()});
    ProcessResult result =
        runSylva({"-open", (tiles / "00332111232su.bmp").string(), "-autoveg", "-render", picture.string()},
                 folder.path(), environment);
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    EXPECT_TRUE(fs::is_empty(temporary));
    std::string png = readFile(picture);
    // The checks below read up to offset 23: the width takes bytes 16 to 19 and the height bytes
    // 20 to 23.
    ASSERT_GE(png.size(), 24u);
    // A PNG starts with one non-text byte, followed by these three letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Three bitmap widths a side: the tile in the middle, its neighbours around it.
    EXPECT_EQ(bigEndian32(png, 16), 3u * 64u);
    EXPECT_EQ(bigEndian32(png, 20), 3u * 64u);
}

// Qt and the libraries behind it come with the editor module, loaded by the editor and the first
// picture painted; the dynamic loader names every file it loads.
TEST_F(BatchTileProcess, OnlyPicturesLoadQt) {
#ifdef _WIN32
    GTEST_SKIP() << "the dynamic loader of Windows names no files it loads";
#endif
    // One command line and whether it is expected to bring in Qt. Its last argument labels the
    // case in failure messages.
    struct Case {
        std::vector<std::string> arguments;
        bool loadsQt;
    };
    const std::string bitmap = (tiles / "00332111232su.bmp").string();
    const std::string picture = (folder.path() / "tile.png").string();
    for (const Case& c : {Case{{"-help"}, false}, Case{{"-open", bitmap, "-autoveg", "-optimise"}, false},
                          Case{{"-open", bitmap, "-render", picture}, true}}) {
        std::vector<std::string> environment = privateEnvironment(folder.path());
        // Makes the dynamic loader report on standard error, which is why this test searches that
        // text for the library's name instead of expecting it to be empty.
        environment.push_back("LD_DEBUG=files");
        const ProcessResult result = runSylva(c.arguments, folder.path(), environment);
        EXPECT_EQ(result.exitStatus, 0) << c.arguments.back();
        EXPECT_EQ(result.standardError.find("file=libQt6Gui") != std::string::npos, c.loadsQt)
            << c.arguments.back();
    }
}

// Each number of the records one flipped bit or a torn write away from an ordinary one.
std::string corruptAgn() {
    // Besides NaN and the infinities, the records hold finite values so large that arithmetic on
    // them overflows: a float ends near 3.4e38, so 6e36 squared or 3e38 minus -3e38 becomes
    // infinite.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    AgnContents contents;
    contents.vegAreas = {{-0.4f, -0.4f, 6e36f, 0.1f},
                         {nan, 0.0f, 0.1f, 0.1f},
                         {-inf, -inf, inf, inf},
                         {0.1f, 0.1f, -6e36f, -6e36f},
                         {-0.2f, -0.2f, 0.3f, 0.3f}};
    contents.houses = {{0.0f, 0.0f, 1.0f, 0.0f, 6e36f, 0.02f},
                       {nan, nan, 1.0f, 0.0f, 0.02f, 0.02f},
                       {-3e38f, 3e38f, 0.0f, 1.0f, 3e38f, -3e38f}};
    contents.rowHouses = {{0.1f, 0.1f, inf, -inf, 0.02f, 0.02f}};
    // The header repeats the lengths of the lists, here 3 houses and 5 vegetation areas, so it is
    // the coordinates that are corrupt and not these counts.
    contents.header.houseCount = static_cast<std::int32_t>(contents.houses.size());
    contents.header.vegAreaCount = static_cast<std::int32_t>(contents.vegAreas.size());
    return writeAgn(contents);
}

TEST_F(BatchTileProcess, CorruptCoordinatesAreOptimisedRenderedAndSavedWithinTheTilesBounds) {
    // Placed beside the bitmap under the tile's name, so that -open loads it and the later
    // commands work on its values.
    writeFile(tiles / "00332111232an.agn", corruptAgn());
    const fs::path picture = folder.path() / "tile.png";
    ProcessResult result = run(
        {"-open", (tiles / "00332111232su.bmp").string(), "-optimise", "-render", picture.string(), "-save"});
    // The commands must cope with such numbers and finish normally, not refuse the tile.
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(readFile(picture).substr(1, 3), "PNG");
    // The default optimisation fits the areas to 600.
    EXPECT_LE(savedTile().vegAreas.size(), 600u);
}

TEST_F(BatchTileProcess, RenderWithoutABitmapFails) {
    // Without -open there is no picture to paint from, so the run fails and leaves no output file.
    ProcessResult result = run({"-render", (folder.path() / "tile.png").string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_NE(result.standardError, "");
    EXPECT_FALSE(fs::exists(folder.path() / "tile.png"));
}
#else
TEST_F(BatchTileProcess, RenderNeedsTheEditorBuild) {
    // The same command as in the editor build's failure test, but here the message is fixed: the
    // missing editor is reported, not the missing bitmap.
    ProcessResult result = run({"-render", (folder.path() / "tile.png").string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError, "This build of Sylva has no editor, so it cannot paint tiles.\n");
}
#endif

TEST_F(BatchTileProcess, AgnIsReadBeforeTheBitmapIsRequired) {
    fs::path missing = folder.path() / "00332111230su.bmp";
    // Too short to hold a file header. The bitmap is left out on purpose, so that both files have
    // something to complain about.
    writeFile(folder.path() / "00332111230an.agn", "short");
    ProcessResult result = run({"-open", missing.string()});
    EXPECT_EQ(result.exitStatus, 255);
    // The order of the two messages is the point: the .agn is reported first, and the run still
    // goes on to report the bitmap.
    EXPECT_EQ(result.standardError, (folder.path() / "00332111230an.agn").string() + "\n" +
                                        std::string(agnmessages::fileHeader) + "\nCould not open file\n" +
                                        missing.string() + "\nNo such file or directory\n");
}

TEST_F(BatchTileProcess, FoldersGivenAsFilesAreRefusedWithoutEndingTheProgram) {
    // Folders bearing the names of a bitmap and an .agn. They belong to different tiles, so the
    // -open below meets the bitmap's folder alone and gives one message.
    fs::create_directories(folder.path() / "00332111230su.bmp");
    fs::create_directories(folder.path() / "00332111231an.agn");
    // A folder in place of the .agn is a file that cannot be read.
    ProcessResult result = run({"-merge", (folder.path() / "00332111231an.agn").string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError, "Could not read the objects to merge from\n" +
                                        (folder.path() / "00332111231an.agn").string() +
                                        "\nnot a plain file\n");
    result = run({"-open", (folder.path() / "00332111230su.bmp").string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError, "Could not open file\n" + (folder.path() / "00332111230su.bmp").string() +
                                        "\nnot a plain file\n");
}

// Every file under a folder by its path, with its bytes and time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> treeOf(const fs::path& root) {
    // The time is kept along with the bytes so that a file rewritten with the same content also
    // counts as touched. A map keeps the paths sorted, so two snapshots compare equal whatever
    // order the folder is walked in.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            tree[entry.path().string()] = {readFile(entry.path()), entry.last_write_time()};
    }
    return tree;
}

TEST_F(BatchTileProcess, ACommandLineThatCannotBeReadIsRefusedWholeAndTouchesNothing) {
    const std::string bitmap = (tiles / "00332111232su.bmp").string();
    // Gives the tile saved vegetation, so that a case which wrongly ran its commands would have
    // something to change.
    ASSERT_EQ(run({"-open", bitmap, "-autoveg", "-save"}).exitStatus, 0);
    const auto before = treeOf(folder.path());
    // The mistakes often stand after commands that are valid by themselves. In the second case,
    // running -autoveg and -save before noticing the bare -merge would add the areas again and
    // rewrite the .agn, which the snapshot would reveal.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"-open", bitmap, "-deleteVeg", "-autoveg", "-save"},
         "Unknown command -deleteVeg: did you mean -deleteVegs? sylva -help lists the commands\n"},
        {{"-open", bitmap, "-autoveg", "-save", "-merge"}, "-merge needs <filename> after it\n"},
        {{"-open", "-save", bitmap}, "-open needs <filename> after it, not the command -save\n"},
        {{"-open", bitmap, "-deleteVegs", bitmap, "-save"},
         "\"" + bitmap + "\" stands where a command was expected; a command starts with \"-\"\n"},
        {{"-open", bitmap, "-deleteVegs", "-save", "-jobs", "2"}, "-jobs only works with -forEach <dir>\n"},
        {{"-forEach", tiles.string(), "-deleteVegs", "-save", "-render"},
         "-render needs <file.png> after it\n"},
        {{"-forEach", tiles.string(), "-deleteVegs", "-open", bitmap},
         "-open cannot follow -forEach: the commands after it run on every tile of its folder\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = run(c.arguments);
        // Status 2 marks a command line that was refused; the commands that fail while running end
        // with 255 elsewhere in these tests.
        EXPECT_EQ(result.exitStatus, 2) << c.message;
        EXPECT_EQ(result.standardError, c.message);
        EXPECT_EQ(result.standardOutput, "") << c.message;
        // Compared inside EXPECT_TRUE so that a failure prints the case's message and not the
        // bytes of both trees.
        EXPECT_TRUE(treeOf(folder.path()) == before) << c.message;
    }
}

TEST_F(BatchTileProcess, UnreadableBitmapEndsTheRunBeforeLaterCommands) {
    fs::path missing = folder.path() / "00332111230su.bmp";
    ProcessResult result = run({"-open", missing.string(), "-save"});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError,
              "Could not open file\n" + missing.string() + "\nNo such file or directory\n");
    // The -save after the failed -open must not run; it would have left an .agn for a tile that
    // was not opened.
    EXPECT_FALSE(fs::exists(folder.path() / "00332111230an.agn"));
}

// The limit is the parent's, and the child inherits it with the default action of SIGXFSZ, which
// ends a program unless it ignores the signal.
class ChildFileSizeLimit {
  public:
    // Lowers the soft limit and leaves the hard one alone, so that the destructor can raise it
    // again without special rights. The limit also binds the test process itself, so the object
    // should live no longer than the run it is meant for.
    explicit ChildFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ChildFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    // Filled by the constructor before anything is changed, and put back by the destructor.
    rlimit saved_{};
};

TEST_F(BatchTileProcess, ASaveBeyondTheFileSizeLimitFailsAndKeepsTheOldTile) {
    const std::string bitmap = (tiles / "00332111232su.bmp").string();
    ASSERT_EQ(run({"-open", bitmap, "-save"}).exitStatus, 0);
    const std::string before = readFile(tiles / "00332111232an.agn");
    ProcessResult result;
    {
        // Enough for the old tile and 16 bytes more, so the same tile would fit, but one with the
        // detected areas added does not. The block ends the limit before the test reads and checks
        // the files.
        ChildFileSizeLimit limit(before.size() + 16);
        result = run({"-open", bitmap, "-autoveg", "-save"});
    }
    // 128 plus the signal number is the usual way to report a process ended by a signal.
    EXPECT_NE(result.exitStatus, 128 + SIGXFSZ) << "the write must fail, not end the program";
    EXPECT_NE(result.standardError.find(std::string(agnmessages::couldNotOpen) + "File too large"),
              std::string::npos)
        << result.standardError;
    // The failed save must leave the earlier file byte for byte, so new content cannot be written
    // straight over it.
    EXPECT_EQ(readFile(tiles / "00332111232an.agn"), before);
    // Looks in both the tile's folder and the settings' folder for a temporary file that the
    // failed write did not clear away.
    for (const fs::path& where : {tiles, folder.path()})
        for (const fs::directory_entry& entry : fs::directory_iterator(where))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

} // namespace
} // namespace sylva::test
