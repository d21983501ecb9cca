// "-forEach" as a user runs it: the real executable over a folder of small tiles written here.
#include "sylvaprocess.h"

#include "core/tiles/bmpbuilder.h"
#include "core/vector/tilearea.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <tuple>

namespace sylva::test {
namespace {

namespace fs = std::filesystem;

// A tile of field grey with forest patches where the tile's number puts them, so forest
// detection and its optimisation (which draws random numbers) find work on every tile.
std::string patchyBmp(int side, int number) {
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    // Bitmap rows are padded to a multiple of four bytes. A side of 64 gives 192 bytes, which
    // needs no padding; a side of 65 would give 195, rounded up to 196.
    const int stride = (side * 3 + 3) / 4 * 4;
    spec.pixels.assign(static_cast<std::size_t>(stride) * side, 0);
    // The picture is a grid of eight by eight cells, each 8 pixels wide for a side of 64. The side
    // must be at least 8, since the cell size is a divisor below.
    const int cell = side / 8;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // For tile 0 the cell (0, 0) gives 0 and is forest, (1, 0) gives 3 and is field, and
            // (1, 1) gives 8 and is forest again. The number shifts the pattern: with tile 2 the
            // first cell gives 2 and is field.
            const int patch = (x / cell) * 3 + (y / cell) * 5 + number;
            const bool forest = patch % 4 == 0 || patch % 7 == 1;
            const std::size_t at = static_cast<std::size_t>(y) * stride + x * 3;
            spec.pixels[at] = forest ? 60 : 150;      // blue
            spec.pixels[at + 1] = forest ? 100 : 150; // green
            spec.pixels[at + 2] = forest ? 60 : 150;  // red
        }
    const std::vector<std::uint8_t> bytes = encodeBmp(spec);
    return {bytes.begin(), bytes.end()};
}

// The number is written as three base-4 digits after a fixed prefix, so 5 ends in "011" and 27 in
// "123". Only 0 to 63 give distinct names: 64 would end in "000" again and overwrite tile 0.
std::string tileName(int number) {
    std::string name = "011223200300";
    for (int digit : {number / 16 % 4, number / 4 % 4, number % 4})
        name += static_cast<char>('0' + digit);
    return name;
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    // Subfolders are left out. Because the result is an ordinary map, comparing two of them
    // compares the file names and the bytes of two folders at once.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            contents[entry.path().filename().string()] = readFile(entry.path());
    return contents;
}

// Each test gets a scratch folder with its own settings and object library, fills subfolders with
// generated tiles and runs the executable on them. The checks read what a user would see: the exit
// status, the output and the files left in the folders.
class RegionProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings name the library by a relative path, which fits because run() starts the
        // program with this folder as its working folder.
        fs::copy_file(fs::path(SYLVA_SOURCE_DIR) / "demo" / "Default.xml", folder.path() / "Default.xml");
        writeFile(folder.path() / "Sylva.ini", "[LibObjects]\nXMLFile=Default.xml\n");
    }
    // A folder of `count` tiles `side` pixels a side.
    fs::path region(const std::string& name, int count, int side = 64) {
        // The index decides both the name and the pattern of a tile, so two regions of equal count
        // and side start with identical files. The tests depend on this when they compare folders
        // made in different ways.
        const fs::path tiles = folder.path() / name;
        fs::create_directories(tiles);
        for (int i = 0; i < count; ++i)
            writeFile(tiles / (tileName(i) + "su.bmp"), patchyBmp(side, i));
        return tiles;
    }
    // Kept apart from run() so that a test which starts the program without waiting for it can
    // pass the same environment.
    std::vector<std::string> environment() const { return privateEnvironment(folder.path()); }
    ProcessResult run(const std::vector<std::string>& arguments) {
        return runSylva(arguments, folder.path(), environment());
    }
    // The order of the arguments matters: the chain has to come after -forEach and its folder,
    // because the commands that follow them are the ones run on each tile.
    ProcessResult forEach(const fs::path& tiles, const std::vector<std::string>& options,
                          const std::vector<std::string>& chain) {
        std::vector<std::string> arguments = options;
        arguments.push_back("-forEach");
        arguments.push_back(tiles.string());
        arguments.insert(arguments.end(), chain.begin(), chain.end());
        return run(arguments);
    }
    ScratchFolder folder;
};

// Clearing the vegetation first makes the result depend on the bitmap, not on forest saved
// earlier. -save comes last because the comparisons read the files on disk.
const std::vector<std::string> regenerate = {"-deleteVegs", "-autoveg", "-optimise", "-save"};

// The expected bytes come from one process per tile. Optimisation draws random numbers, so equal
// bytes show that a tile's result does not depend on which tiles ran before it or beside it.
TEST_F(RegionProcess, EveryTileComesOutAsItsOwnRunWouldMakeItWhateverTheJobs) {
    constexpr int count = 9;
    const fs::path single = region("single", count);
    std::vector<std::string> chain = regenerate;
    std::size_t filesPerTile = 2; // the bitmap and its .agn
#ifdef SYLVA_WITH_GUI
    // The pictures are painted on several threads at once; each is named after its tile.
    const fs::path pictures = folder.path() / "pictures";
    // All the tiles share this one picture folder, apart from the tile folders, and its contents
    // are merged with theirs before the comparison.
    fs::create_directories(pictures);
    // The same name is given for all tiles; the run inserts the tile's name before the extension,
    // so "p.png" becomes "p_<tile>.png".
    chain.insert(chain.end(), {"-render", (pictures / "p.png").string()});
    filesPerTile = 3;
#endif
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> arguments = {"-open", (single / (tileName(i) + "su.bmp")).string()};
        arguments.insert(arguments.end(), regenerate.begin(), regenerate.end());
#ifdef SYLVA_WITH_GUI
        // A run on one tile paints to exactly the name it is given, so the tile's name is spelled
        // out here to match the names the folder run makes.
        arguments.insert(arguments.end(), {"-render", (single / ("p_" + tileName(i) + ".png")).string()});
#endif
        const ProcessResult result = run(arguments);
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    }
    const std::map<std::string, std::string> expected = contentsOf(single);
    // Nine tiles give 18 files, or 27 with pictures. Checking the count here keeps a missing file
    // from weakening the comparisons below.
    ASSERT_EQ(expected.size(), count * filesPerTile);

    // A chain without a picture reads no neighbours, and makes the same .agn files.
    const fs::path unpainted = region("unpainted", count);
    // This run uses the chain without -render, so its folder holds only bitmaps and .agn files,
    // and each must equal the file of that name from the painted runs.
    const ProcessResult plain = forEach(unpainted, {"-jobs", "3"}, regenerate);
    EXPECT_EQ(plain.exitStatus, 0) << plain.standardError;
    for (const auto& [name, bytes] : contentsOf(unpainted))
        EXPECT_TRUE(bytes == expected.at(name)) << name;

    for (const char* jobs : {"1", "4"}) {
        const fs::path tiles = region(std::string("jobs") + jobs, count);
        const ProcessResult result = forEach(tiles, {"-jobs", jobs}, chain);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        std::map<std::string, std::string> made = contentsOf(tiles);
#ifdef SYLVA_WITH_GUI
        for (const auto& [name, bytes] : contentsOf(pictures))
            made[name] = bytes;
        // The picture folder is emptied between the rounds; otherwise pictures left by the run
        // with one job could pass for those of the run with four.
        fs::remove_all(pictures);
        fs::create_directories(pictures);
#endif
        // The count has to be compared before the loop, because made[name] adds an empty entry for
        // a file that is missing. Such an entry then fails the comparison of bytes.
        EXPECT_EQ(made.size(), expected.size()) << jobs;
        for (const auto& [name, bytes] : expected)
            EXPECT_TRUE(made[name] == bytes) << name << " with " << jobs << " jobs";
        // One line per tile when standard error is no terminal, then the summary.
        EXPECT_NE(result.standardError.find("9/9 "), std::string::npos) << result.standardError;
        // The closing part of the summary is left open because the time differs from run to run.
        EXPECT_NE(result.standardError.find("Tiles: 9 done, 0 failed, 0 skipped, time "), std::string::npos);
    }
}

// A forest polygon over the middle of a block of tiles, so several tiles import a part of it.
std::string forestAcross(int firstTile, int lastTile) {
    // The polygon reaches from inside the first tile to inside the last, at 0.3 and 0.7 of their
    // sides, so its edges cut through the border tiles rather than follow their boundaries.
    const GeoPoint north = TileArea::ofTileName(tileName(firstTile))->toGeographic({0.3f, 0.3f});
    const GeoPoint south = TileArea::ofTileName(tileName(lastTile))->toGeographic({0.7f, 0.7f});
    // Ten numbers with ten decimals take at most 15 characters each, so together with the brackets
    // and commas they stay well below this size.
    char polygon[400];
    // A GeoJSON ring has to be closed, so four corners make five points, the last repeating the
    // first. GeoJSON also puts the longitude before the latitude.
    std::snprintf(polygon, sizeof polygon,
                  "[[[%.10f,%.10f],[%.10f,%.10f],[%.10f,%.10f],[%.10f,%.10f],[%.10f,%.10f]]]",
                  north.longitude, north.latitude, south.longitude, north.latitude, south.longitude,
                  south.latitude, north.longitude, south.latitude, north.longitude, north.latitude);
    return std::string("{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":"
                       "{\"landuse\":\"forest\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":") +
           polygon + "}}]}";
}

TEST_F(RegionProcess, MapDataIsImportedIntoEveryTileAsItsOwnRunWouldWhateverTheJobs) {
    // The numbers 0 to 15 end in "000" to "033", so these tiles differ in their last two digits
    // only and form one block, which the polygon spans.
    constexpr int count = 16;
    const fs::path map = folder.path() / "map.geojson";
    writeFile(map, forestAcross(0, 15));
    const std::vector<std::string> chain = {"-deleteVegs", "-importVector", map.string(), "-optimise",
                                            "-save"};
    const fs::path single = region("single", count);
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> arguments = {"-open", (single / (tileName(i) + "su.bmp")).string()};
        arguments.insert(arguments.end(), chain.begin(), chain.end());
        ASSERT_EQ(run(arguments).exitStatus, 0);
    }
    const std::map<std::string, std::string> expected = contentsOf(single);
    std::set<std::string> distinct;
    for (const auto& [name, bytes] : expected)
        distinct.insert(bytes);
    ASSERT_GT(distinct.size(), 3u); // the tiles did not all get the same
    for (const char* jobs : {"1", "5"}) {
        const fs::path tiles = region(std::string("jobs") + jobs, count);
        const ProcessResult result = forEach(tiles, {"-jobs", jobs}, chain);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        // The maps are compared whole, so an extra or missing file fails the test just as a
        // differing byte does.
        EXPECT_EQ(contentsOf(tiles), expected) << jobs << " jobs";
    }
}

TEST_F(RegionProcess, ShardsAreDisjointAndTogetherCoverTheFolder) {
    const fs::path tiles = region("tiles", 10);
    std::set<std::string> saved;
    // The shards run one after another on the same folder, so the .agn files that appear during a
    // round are the ones its shard made.
    for (int k = 0; k < 3; ++k) {
        const ProcessResult result =
            forEach(tiles, {"-shard", std::to_string(k) + "/3", "-jobs", "2"}, {"-save"});
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        std::set<std::string> now;
        // The bitmaps are there from the start and say nothing about progress, so only the saved
        // .agn files are counted.
        for (const auto& [name, bytes] : contentsOf(tiles))
            if (name.ends_with("an.agn"))
                now.insert(name);
        std::set<std::string> shard;
        for (const std::string& name : now)
            if (!saved.contains(name))
                shard.insert(name);
        std::set<std::string> expected;
        // Shard k takes every third tile from k on: shard 0 gets tiles 0, 3, 6 and 9, shard 1 gets
        // 1, 4 and 7, and shard 2 gets 2, 5 and 8.
        for (int i = k; i < 10; i += 3)
            expected.insert(tileName(i) + "an.agn");
        EXPECT_EQ(shard, expected) << "shard " << k;
        // The sizes add up only if the files of the earlier shards are all still there.
        EXPECT_EQ(now.size(), saved.size() + shard.size());
        saved = now;
    }
    EXPECT_EQ(saved.size(), 10u);
}

TEST_F(RegionProcess, ABadBitmapFailsItsTileOnlyAndTheExitStatusSaysSo) {
    const fs::path tiles = region("tiles", 5);
    const fs::path bad = tiles / (tileName(2) + "su.bmp");
    // The text begins with the two letters of a bitmap's signature but is far too short for a
    // header, so the failure comes while the header is being read.
    writeFile(bad, "BM this is no picture");
    const ProcessResult result = forEach(tiles, {"-jobs", "3"}, regenerate);
    // One failed tile is enough for a failing status, even though the other four were worked on
    // and saved.
    EXPECT_EQ(result.exitStatus, 255);
    const std::map<std::string, std::string> contents = contentsOf(tiles);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(contents.contains(tileName(i) + "an.agn"), i != 2) << i;
    const std::string name = tileName(2);
    // Each line of a tile's message carries the tile's name in front, so messages can be told
    // apart when several tiles are worked on at once.
    EXPECT_NE(result.standardError.find(name + ": Could not open file\n" + name + ": " + bad.string() + "\n" +
                                        name + ": truncated header\n"),
              std::string::npos)
        << result.standardError;
    EXPECT_NE(result.standardError.find(" " + name + " failed, "), std::string::npos);
    EXPECT_NE(result.standardError.find("Tiles: 4 done, 1 failed, 0 skipped, time "), std::string::npos);
    // The failed tiles are listed once more at the very end, after the summary, where they are
    // easy to find in a long run.
    EXPECT_TRUE(result.standardError.ends_with("\nFailed tiles:\n" + name + "\n")) << result.standardError;
}

// A pipe would block a reader that opened it; the run must neither hang on it nor leave it out.
TEST_F(RegionProcess, APipeNamedLikeABitmapFailsItsTile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in its file system";
#else
    const fs::path tiles = region("tiles", 2);
    // Number 5 is outside the region of two tiles, so the pipe takes a free name and counts as a
    // third tile: two done and one failed.
    const std::string name = tileName(5);
    // No process ever writes to this pipe, so opening it for reading in the usual blocking way
    // would wait forever.
    ASSERT_EQ(::mkfifo((tiles / (name + "su.bmp")).c_str(), 0600), 0);
    const ProcessResult result = forEach(tiles, {}, regenerate);
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_NE(result.standardError.find("Tiles: 2 done, 1 failed, 0 skipped, time "), std::string::npos)
        << result.standardError;
    EXPECT_TRUE(result.standardError.ends_with("\nFailed tiles:\n" + name + "\n")) << result.standardError;
    EXPECT_FALSE(fs::exists(tiles / (name + "an.agn")));
#endif
}

// The compilation command comes after -save in the same command line, yet it works on the folder
// as a whole. The log written by the compiler script shows how often it ran.
TEST_F(RegionProcess, ACompilationAfterTheChainRunsOnceForTheFolder) {
    const fs::path tiles = region("Texture", 4);
    fs::create_directories(folder.path() / "Scenery");
    const fs::path compiler = folder.path() / "compiler.sh";
    const fs::path log = folder.path() / "compiled.log";
    // A shell script serves as the compiler. It appends its first argument to the log, one line
    // per call, and creates an empty file with .bgl in place of .xml, so "a.xml" yields "a.bgl".
    writeFile(compiler,
              "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() + "'\n: > \"${1%.xml}.bgl\"\n");
    // The program starts the script as an executable, so it needs the execute permission.
    fs::permissions(compiler, fs::perms::owner_all);
    // This text replaces the settings written by SetUp, which is why it names the object library
    // again.
    writeFile(folder.path() / "Sylva.ini",
              "[LibObjects]\nXMLFile=Default.xml\n[XMLObjects]\nbglcomp=" + compiler.string() + "\n");
    // A tile at the north-west corner of the world, with one XML object inside it.
    writeFile(tiles / "000000000000000su.bmp", patchyBmp(64, 0));
    // The file shares the digits of the bitmap above, which ties the object to that tile. Its GUID
    // is the one the custom library below gives to "Barn".
    writeFile(tiles / "000000000000000xm.xml",
              "<SceneryObject lat='89.99' lon='-179.99' alt='0' pitch='0' bank='0' heading='0' "
              "altitudeIsAgl='TRUE' "
              "imageComplexity='NORMAL'><LibraryObject name='0123456789ABCDEF0123456789ABCDEF' scale='1.0' "
              "/></SceneryObject>");
    writeFile(tiles / "Sylva_Library.xml",
              "<?xml version=\"1.0\" ?>\n<SYLVA>\n  <LIBRARYOBJECT>\n    <NAME>Barn</NAME>\n"
              "    <GUID>0123456789ABCDEF0123456789ABCDEF</GUID>\n    <MDL>barn.mdl</MDL>\n"
              "  </LIBRARYOBJECT>\n</SYLVA>\n");
    // The four tiles of the region and the corner tile make the five in the summary.
    const ProcessResult result = forEach(tiles, {}, {"-save", "-compileXML", tiles.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_NE(result.standardError.find("Tiles: 5 done"), std::string::npos) << result.standardError;
    const std::string compiled = readFile(log);
    // The second search starts one character past the first hit, so finding nothing there means
    // that the objects file was compiled exactly once. If there is no first hit, adding 1 to npos
    // wraps to 0 and the second search just covers the whole log.
    const std::size_t objects = compiled.find("Sylva_Objects.xml");
    EXPECT_NE(objects, std::string::npos) << compiled << result.standardError;
    EXPECT_EQ(compiled.find("Sylva_Objects.xml", objects + 1), std::string::npos) << compiled;
}

// Each case pairs a command line with the end of its error text and its exit status. Besides the
// message, the two bitmaps must still be the only files in the folder, since even a single saved
// tile would add an .agn file.
TEST_F(RegionProcess, WhatCannotRunIsRefusedBeforeAnyTileIsTouched) {
    const fs::path tiles = region("tiles", 2);
    const fs::path empty = folder.path() / "empty";
    fs::create_directories(empty);
    // A command line that cannot run over a folder exits 2; a folder without tiles fails the run.
    const std::vector<std::tuple<std::vector<std::string>, std::string, int>> cases = {
        {{"-forEach", tiles.string(), "-open", "x.bmp", "-save"},
         "-open cannot follow -forEach: the commands after it run on every tile of its folder\n",
         2},
        {{"-jobs", "0", "-forEach", tiles.string(), "-save"},
         "-jobs takes the number of tiles to work on at once, from 1 to 1024, not \"0\"\n",
         2},
        {{"-forEach", tiles.string(), "-save", "-shard", "3/3"},
         "-shard takes <k>/<n>: every n-th tile starting at the k-th, counted from 0, with k below n; not "
         "\"3/3\"\n",
         2},
        {{"-forEach", (folder.path() / "missing").string(), "-save"},
         "Could not open folder\n" + (folder.path() / "missing").string() + "\nNo such file or directory\n",
         255},
        {{"-forEach", empty.string(), "-save"},
         "No tile bitmap (<tile>su.bmp) in folder\n" + empty.string() + "\n",
         255},
    };
    for (const auto& [arguments, message, status] : cases) {
        const ProcessResult result = run(arguments);
        EXPECT_EQ(result.exitStatus, status) << message;
        // Only the end is compared, which leaves room for other output before the message.
        EXPECT_TRUE(result.standardError.ends_with(message)) << result.standardError;
        EXPECT_EQ(contentsOf(tiles).size(), 2u) << message;
    }
}

TEST_F(RegionProcess, ADryRunPrintsTheTilesAndTheirCommandsAndTouchesNothing) {
    const fs::path tiles = region("tiles", 2);
    // Both folders are recorded because contentsOf() does not look into subfolders: one record
    // covers the tiles, the other the settings and library beside them.
    const auto tilesBefore = contentsOf(tiles);
    const auto folderBefore = contentsOf(folder.path());
    const std::string first = tileName(0);
    const std::string second = tileName(1);
    for (const char* word : {"-dryRun", "-list"}) {
        // The position of a command decides its group: -netsync stands before -forEach and comes
        // before the tiles, while -compileXML after the last -save comes after them. No server
        // script is set, so a real -netsync would fail; the zero status shows that it is only
        // listed.
        const ProcessResult result = run({"-netsync", "-forEach", tiles.string(), word, "-deleteVegs",
                                          "-render", "p/x.png", "-save", "-compileXML", tiles.string()});
        EXPECT_EQ(result.exitStatus, 0) << word;
        EXPECT_EQ(result.standardError, "") << word;
        // The commands are printed as each tile would get them, with the bitmap to open put in
        // front and the picture name completed, so "p/x.png" turns into "p/x_" plus the tile's
        // name.
        EXPECT_EQ(result.standardOutput, "Before the tiles: -netsync\n"
                                         "2 tiles of " +
                                             tiles.string() +
                                             ":\n"
                                             "    " +
                                             first + ": -open " + (tiles / (first + "su.bmp")).string() +
                                             " -deleteVegs -render p/x_" + first +
                                             ".png -save\n"
                                             "    " +
                                             second + ": -open " + (tiles / (second + "su.bmp")).string() +
                                             " -deleteVegs -render p/x_" + second +
                                             ".png -save\n"
                                             "After the tiles: -compileXML " +
                                             tiles.string() + "\n")
            << word;
        EXPECT_EQ(contentsOf(tiles), tilesBefore) << word;
        EXPECT_EQ(contentsOf(folder.path()), folderBefore) << word;
        // A created picture folder would escape the comparison of files above, so it is checked
        // separately.
        EXPECT_FALSE(fs::exists(folder.path() / "p")) << word;
    }
}

TEST_F(RegionProcess, ACtrlCInTheMiddleLeavesEveryAgnOldOrNewAndSaysHowFarItGot) {
    // These are all the names tileName() can tell apart. Many tiles, sixteen times the usual
    // number of pixels and only two jobs leave work to do when the stop request arrives.
    constexpr int count = 64;
    const fs::path reference = region("reference", count, 256);
    const fs::path tiles = region("tiles", count, 256);
    const std::vector<std::string> chain = {"-deleteVegs", "-autoveg", "-optimise", "-optimise", "-save"};
    // The old files: the forest before optimisation; the new: what the chain the run is stopped
    // in makes of them.
    ASSERT_EQ(forEach(tiles, {"-jobs", "4"}, {"-autoveg", "-save"}).exitStatus, 0);
    const std::map<std::string, std::string> before = contentsOf(tiles);
    // The reference takes the same first pass as the tiles under test, so the chain starts from
    // identical files and its result is what a finished tile must look like.
    ASSERT_EQ(forEach(reference, {"-jobs", "4"}, {"-autoveg", "-save"}).exitStatus, 0);
    ASSERT_EQ(forEach(reference, {"-jobs", "4"}, chain).exitStatus, 0);
    const std::map<std::string, std::string> after = contentsOf(reference);

    std::vector<std::string> arguments = {"-forEach", tiles.string(), "-jobs", "2"};
    arguments.insert(arguments.end(), chain.begin(), chain.end());
    // The program is started without waiting for its end, so the test can follow its progress and
    // stop it midway.
    RunningSylva running(arguments, folder.path(), environment());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The stop is sent once the progress line reports the second tile, so some files are already
    // new. Should the poll miss that moment, "12/64 " contains the same text and matches too. The
    // deadline ends the wait if no progress appears.
    while (running.standardErrorSoFar().find("2/64 ") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    running.askToStop();
    const ProcessResult result = running.wait();

    // By the shell's convention a run ended by a signal reports 128 plus its number, here 128 + 2
    // = 130.
    EXPECT_EQ(result.exitStatus, 128 + SIGINT) << result.standardError;
    EXPECT_NE(result.standardError.find("Stopping: no new tile starts"), std::string::npos);
    EXPECT_NE(result.standardError.find(" skipped, time "), std::string::npos) << result.standardError;
    // Had all 64 tiles been finished, the stop would have come too late to test anything.
    EXPECT_EQ(result.standardError.find("Tiles: 64 done"), std::string::npos) << result.standardError;
    const std::map<std::string, std::string> now = contentsOf(tiles);
    EXPECT_EQ(now.size(), before.size()); // no temporary file is left behind
    for (const auto& [name, bytes] : now) {
        if (!name.ends_with("an.agn"))
            continue;
        // A file cut off in the middle of writing would match neither version, so each .agn must
        // be wholly the one from before or wholly the finished one. Both outcomes are fine, since
        // it is not known which tiles were reached.
        EXPECT_TRUE(bytes == before.at(name) || bytes == after.at(name)) << name;
    }
}

} // namespace
} // namespace sylva::test
