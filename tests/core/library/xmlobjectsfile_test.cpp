// The per-tile XML objects file: its exact text, headings, and reading objects back in place.
#include "core/library/xmlobjectsfile.h"
#include "fixtures/scratchfolder.h"

#include "core/model/geometry.h"
#include "core/platform/atomicfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// A tile in the northern and western hemispheres alike, so signs are exercised.
constexpr TileEdges edges{47.449951171875, -122.314453125};
// Used both as the key of the test objects and as the name of the library items, so that an object
// read back finds its item.
const char* const guid = "0123456789ABCDEF0123456789ABCDEF";

// Builds a rectangle around (cx, cy) in tile coordinates, where x grows to the east and y to the
// south. Corners 0 and 1 are the ends of the front edge, 2 and 3 those of the back. At 0 degrees
// the front edge runs west to east with the back south of it, so the front faces north. A negative
// width puts the back on the other side of the front edge.
AutogenObject rectangle(float cx, float cy, float length, float width, double headingDegrees) {
    const double a = headingDegrees * std::numbers::pi / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);  // along the front edge
    const double vx = -std::sin(a), vy = std::cos(a); // towards the back
    AutogenObject object;
    const double hl = length / 2.0, hw = width / 2.0;
    // Multiples of half the length and half the width for each corner. For a 0.02 by 0.01
    // rectangle at (0.5, 0.5) without a turn, the corners are (0.49, 0.495), (0.51, 0.495), (0.51,
    // 0.505) and (0.49, 0.505).
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        object.corners[i] = {static_cast<float>(cx + signs[i][0] * hl * ux + signs[i][1] * hw * vx),
                             static_cast<float>(cy + signs[i][0] * hl * uy + signs[i][1] * hw * vy)};
    }
    object.key = guid;
    // Differs from the library's "Red barn" on purpose, so a test can tell which of the two a read
    // object carries.
    object.displayName = "Barn";
    object.scale = 1.0f;
    object.imageComplexity = "NORMAL";
    object.altitudeIsAgl = true;
    return object;
}

TilePoint centre(const AutogenObject& o) {
    return {(o.corners[0].x + o.corners[1].x + o.corners[2].x + o.corners[3].x) / 4,
            (o.corners[0].y + o.corners[1].y + o.corners[2].y + o.corners[3].y) / 4};
}

// The item measures 20 by 10, which reading turns into 0.02 by 0.01 in tile coordinates: a
// thousandth for each unit, before the scale is applied.
ObjectLibrary barnLibrary() {
    ObjectLibrary library;
    library.classes.push_back(
        {"", "XML Library: Sylva_Library", 0, 0, {{1, 0, guid, "Red barn", "", 20, 10}}});
    return library;
}

// The centre (0.5, 0.5) lies half a tile south and east of the corner (10, 20), so the latitude
// falls to 9.994507 and the longitude rises to 20.007324. Altitude and pitch are printed as whole
// numbers: -3.6 becomes -4, and 12.5 becomes 12 because the tie goes to the even number.
TEST(XmlObjectsFileTest, WritesTheExactTemplate) {
    AutogenObject object = rectangle(0.5f, 0.5f, 0.02f, 0.01f, 0.0);
    object.altitude = 12.5f;
    object.pitch = -3.6f;
    object.scale = 1.5f;
    object.altitudeIsAgl = false;
    EXPECT_EQ(xmlObjectsText({object}, {10.0, 20.0}),
              "\t\n\t\t<!-- Barn --> \n\t\t<SceneryObject lat='9.994507' lon='20.007324' alt='12' pitch='-4' "
              "bank='0' heading='0.000000' altitudeIsAgl='FALSE' imageComplexity='NORMAL'> \n\t\t\t"
              "<LibraryObject name='0123456789ABCDEF0123456789ABCDEF' scale='1.500000' /> \n\t\t"
              "</SceneryObject> \n\t\t");
}

struct HeadingCase {
    double turn;   // of the front edge, clockwise on screen
    bool mirrored; // back side on the other side of the front edge
    double heading;
};

class XmlHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(XmlHeadingTest, FollowsTheFrontEdge) {
    AutogenObject object =
        rectangle(0.5f, 0.5f, 0.02f, GetParam().mirrored ? -0.01f : 0.01f, GetParam().turn);
    // The corners are single precision, hence the tolerance. The comparison does not wrap round at
    // 360, so a result of 359.9999 would fail a case that expects 0.
    EXPECT_NEAR(xmlObjectHeading(object), GetParam().heading, 1e-3);
}

// The heading follows the turn and is brought into the range from 0 up to 360: -45 becomes 315.
// With the back on the other side the front faces the opposite way, which adds half a circle: 0
// gives 180, and 200 gives 380, that is 20.
INSTANTIATE_TEST_SUITE_P(Cases, XmlHeadingTest,
                         ::testing::Values(HeadingCase{0, false, 0}, HeadingCase{30, false, 30},
                                           HeadingCase{90, false, 90}, HeadingCase{135, false, 135},
                                           HeadingCase{180, false, 180}, HeadingCase{250, false, 250},
                                           HeadingCase{-45, false, 315}, HeadingCase{0, true, 180},
                                           HeadingCase{200, true, 20}));

// Without an edge there is no direction to measure, and the answer has to be exactly 0. A NaN
// would fail here, as it is equal to nothing.
TEST(XmlObjectsFileTest, DegenerateFrontEdgeStillGivesANumber) {
    AutogenObject object;
    EXPECT_EQ(xmlObjectHeading(object), 0.0);
}

TEST(XmlObjectsFileTest, ReadingBackKeepsPositionHeadingAndRoundsAltitudes) {
    const ObjectLibrary library = barnLibrary();
    for (const float scale : {0.5f, 1.0f, 3.0f}) {
        for (const double turn : {0.0, 37.0, 190.0, 300.0}) {
            // The size has to be scaled here as well, because reading takes it from the library
            // item times the scale and ignores how large the written object was.
            AutogenObject object = rectangle(0.3f, 0.7f, 0.02f * scale, 0.01f * scale, turn);
            object.scale = scale;
            object.altitude = 7.6f;
            object.pitch = 2.4f;
            const ObjectList back = parseXmlObjects(xmlObjectsText({object}, edges), library, edges);
            ASSERT_EQ(back.size(), 1u);
            const AutogenObject& read = back[0];
            EXPECT_NEAR(centre(read).x, 0.3f, 2e-3) << scale << " " << turn;
            EXPECT_NEAR(centre(read).y, 0.7f, 2e-3) << scale << " " << turn;
            EXPECT_NEAR(xmlObjectHeading(read), turn, 1e-2) << scale << " " << turn;
            // The library item's size times the scale.
            const double length =
                std::hypot(read.corners[1].x - read.corners[0].x, read.corners[1].y - read.corners[0].y);
            EXPECT_NEAR(length, 0.02 * scale, 1e-5);
            // The file holds whole numbers, so 7.6 comes back as 8 and the pitch of 2.4 as 2. The
            // scales of the loop survive exactly because six decimals are enough for them.
            EXPECT_EQ(read.altitude, 8.0f);
            EXPECT_EQ(read.pitch, 2.0f);
            EXPECT_EQ(read.scale, scale);
            // The name comes from the library item found by key, not from the comment in the file,
            // which says "Barn".
            EXPECT_EQ(read.displayName, "Red barn");
            EXPECT_EQ(read.key, guid);
            EXPECT_TRUE(read.altitudeIsAgl);
            EXPECT_EQ(read.imageComplexity, "NORMAL");
            // Writing what was read and reading it again leaves the object where it was.
            const ObjectList again = parseXmlObjects(xmlObjectsText(back, edges), library, edges);
            ASSERT_EQ(again.size(), 1u);
            // Much tighter than the 2e-3 allowed for the first reading: some loss is accepted
            // once, but a further save must not make the object wander.
            EXPECT_NEAR(centre(again[0]).x, centre(read).x, 1e-5);
            EXPECT_NEAR(centre(again[0]).y, centre(read).y, 1e-5);
            EXPECT_NEAR(xmlObjectHeading(again[0]), xmlObjectHeading(read), 1e-3);
        }
    }
}

// One object's file text with the given placement attributes.
std::string sceneryText(const std::string& lat, const std::string& lon, const std::string& heading,
                        const std::string& alt = "0", const std::string& scale = "1.000000") {
    // Has to match the writer's template to the last blank and tab, as the tests compare it with
    // written text. The comment says "Red barn" because the writer prints the name that reading
    // took from the library.
    return "\t\n\t\t<!-- Red barn --> \n\t\t<SceneryObject lat='" + lat + "' lon='" + lon + "' alt='" + alt +
           "' pitch='0' bank='0' heading='" + heading +
           "' altitudeIsAgl='TRUE' imageComplexity='NORMAL'> \n\t\t\t<LibraryObject name='" + guid +
           "' scale='" + scale + "' /> \n\t\t</SceneryObject> \n\t\t";
}

TEST(XmlObjectsFileTest, UntouchedObjectsKeepTheirTextHoweverOftenTheyAreSaved) {
    const ObjectLibrary library = barnLibrary();
    // Headings and positions whose single-precision corners do not print back the same digits.
    const std::string original = sceneryText("47.444000", "-122.308000", "30.000000", "12.5", "1.5") +
                                 sceneryText("47.441", "-122.3051", "120.000000") +
                                 sceneryText("47.4390", "-122.31", "359.99");
    // Each round reads the output of the one before, so even a tiny drift would add up. The
    // original uses forms that printing from values would change: "12.5" would become 12, "1.5"
    // would become 1.500000, and "47.441" and "47.4390" would get six decimals.
    std::string text = original;
    for (int save = 0; save < 10; ++save) {
        text = xmlObjectsText(parseXmlObjects(text, library, edges), edges);
        ASSERT_EQ(text, original) << "save " << save + 1;
    }
}

TEST(XmlObjectsFileTest, OnlyWhatTheUserChangedIsPrintedAfresh) {
    const ObjectLibrary library = barnLibrary();
    ObjectList objects =
        parseXmlObjects(sceneryText("47.444000", "-122.308000", "30.000000", "12.5", "1.5"), library, edges);
    ASSERT_EQ(objects.size(), 1u);
    AutogenObject& object = objects[0];

    // Only the altitude gets new text; the scale keeps its "1.5" and the position its digits.
    object.altitude = 20.0f;
    EXPECT_EQ(xmlObjectsText(objects, edges),
              sceneryText("47.444000", "-122.308000", "30.000000", "20", "1.5"));

    // Moving all corners alike leaves size and heading as they are. A hundredth of a tile is about
    // 0.000146 degrees of longitude, enough to change the sixth decimal, so the old longitude must
    // be gone while the scale still has its old text. The latitude is checked loosely, since it
    // may be printed afresh with the longitude.
    for (TilePoint& corner : object.corners)
        corner.x += 0.01f;
    const std::string moved = xmlObjectsText(objects, edges);
    EXPECT_EQ(moved.find("lon='-122.308000'"), std::string::npos) << moved;
    EXPECT_NE(moved.find("scale='1.5'"), std::string::npos) << moved;
    EXPECT_NE(moved.find("lat='47.44"), std::string::npos) << moved;
}

// The number is read from each of these texts, but the text itself is not kept: "30deg" counts as
// 30 and " 4" as 4. The scale ends in an encoded apostrophe, which would close the single-quoted
// attribute if it were written back decoded. The latitude is a plain number and keeps its digits.
TEST(XmlObjectsFileTest, TextThatIsNotAPlainNumberIsPrintedFromItsValue) {
    const ObjectLibrary library = barnLibrary();
    const ObjectList objects =
        parseXmlObjects(sceneryText("47.444000", "-122.308000", "30deg", " 4", "1.0&#x27;"), library, edges);
    ASSERT_EQ(objects.size(), 1u);
    const std::string text = xmlObjectsText(objects, edges);
    EXPECT_NE(text.find("heading='30.000"), std::string::npos) << text;
    EXPECT_NE(text.find("alt='4'"), std::string::npos) << text;
    EXPECT_NE(text.find("scale='1.000000'"), std::string::npos) << text;
    EXPECT_NE(text.find("lat='47.444000'"), std::string::npos) << text;
}

TEST(XmlObjectsFileTest, UnknownNameGivesAnUnknownObjectOfTheDefaultSize) {
    // Reading is lenient about letter case: the key and the complexity come back in capitals, and
    // "True" counts as TRUE.
    const ObjectList objects = parseXmlObjects(
        "<SceneryObject lat='0' lon='0' heading='0' altitudeIsAgl='True' imageComplexity='sparse'>"
        "<LibraryObject name='deadbeef' scale='1'/></SceneryObject>",
        ObjectLibrary{}, {0.0, 0.0});
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].displayName, "Unknown");
    EXPECT_EQ(objects[0].key, "DEADBEEF");
    EXPECT_EQ(objects[0].imageComplexity, "SPARSE");
    EXPECT_TRUE(objects[0].altitudeIsAgl);
    // An object that is not in the library has no size to look up and gets 0.01 by 0.005, what an
    // item of 10 by 5 would give.
    EXPECT_NEAR(objects[0].corners[1].x - objects[0].corners[0].x, 0.01f, 1e-6);
    EXPECT_NEAR(objects[0].corners[3].y - objects[0].corners[0].y, 0.005f, 1e-6);
}

TEST(XmlObjectsFileTest, ItemWithoutSizeTakesItsClassSize) {
    ObjectLibrary library;
    // The item's own size is 0 by 0, so the 30 by 6 of its class applies and gives 0.03 by 0.006.
    // The text below has no placement attributes at all and still yields an object.
    library.classes.push_back({"C", "Sheds", 30, 6, {{1, 0, guid, "Shed", "", 0, 0}}});
    const ObjectList objects = parseXmlObjects(std::string("<SceneryObject><LibraryObject name='") + guid +
                                                   "' scale='1'/></SceneryObject>",
                                               library, {});
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_NEAR(objects[0].corners[1].x - objects[0].corners[0].x, 0.03f, 1e-6);
    EXPECT_NEAR(objects[0].corners[3].y - objects[0].corners[0].y, 0.006f, 1e-6);
}

// Objects are looked for at the top level, so wrapping them in a root element hides them. The
// per-tile file therefore holds its objects side by side, without a root.
TEST(XmlObjectsFileTest, OwnRootElementHidesTheObjects) {
    EXPECT_TRUE(
        parseXmlObjects("<FSData><SceneryObject><LibraryObject name='a' scale='1'/></SceneryObject></FSData>",
                        ObjectLibrary{}, {})
            .empty());
}

TEST(XmlObjectsFileTest, AwkwardNamesKeepTheFileWellFormedAndReadBackTheSame) {
    const ObjectLibrary library = barnLibrary();
    AutogenObject object = rectangle(0.5f, 0.5f, 0.02f, 0.01f, 45.0);
    const char* const names[] = {"a--b", "ends-", "--> <b>", "x\\", "-", "tab\tand\x01"};
    for (const char* name : names) {
        object.displayName = name;
        object.imageComplexity = "A&'<";
        const std::string text = xmlObjectsText({object}, edges);
        // The first and the last "<!--" are the same one, so the name has not opened a second
        // comment.
        EXPECT_EQ(text.find("<!--", 0), text.rfind("<!--")) << name;
        const std::size_t open = text.find("<!--") + 4;
        const std::string comment = text.substr(open, text.find("-->", open) - open);
        // Looks at the text between the opening and the first "-->". XML allows no "--" there, so
        // such names have to be changed in the comment.
        EXPECT_EQ(comment.find("--"), std::string::npos) << name;
        const ObjectList back = parseXmlObjects(text, library, edges);
        ASSERT_EQ(back.size(), 1u) << name;
        // An attribute, unlike a comment, can escape any of these characters, so the value has to
        // come back exactly.
        EXPECT_EQ(back[0].imageComplexity, "A&'<") << name;
        EXPECT_NEAR(xmlObjectHeading(back[0]), 45.0, 1e-2) << name;
    }
}

class XmlObjectsFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(root / "texture"); }
    test::ScratchFolder scratch{"sylva-xmlobjects-"};
    fs::path root = scratch.path();
};

TEST_F(XmlObjectsFilesTest, PathLiesInTheXmlFolderBesideTheTextureFolder) {
    // The "An.agn" ending is taken off in any letter case and "xm.xml" put in its place. Paths are
    // compared as text, so the ".." has to be there as written.
    EXPECT_EQ(xmlObjectsPath(root / "texture" / "003321112320123An.agn", "Scenery"),
              root / "texture" / ".." / "Scenery" / "003321112320123xm.xml");
    // A name without the "an" ending must still lead to a different file, or saving the XML
    // objects would overwrite the .agn file itself.
    const fs::path odd = root / "texture" / "odd.agn";
    EXPECT_NE(xmlObjectsPath(odd, "texture"), odd);
    // Without a Texture folder beside them, beside the bitmaps and .agn files, whatever their
    // folder is called.
#ifndef _WIN32
    // (On Windows the "texture" folder beside it is the Texture folder: letter case does not count.)
    EXPECT_EQ(xmlObjectsPath(root / "copy" / "003321112320123an.agn", "Texture"),
              root / "copy" / "003321112320123xm.xml");
#endif
    // Where the simulator's layout has one, that folder, as the compilation and Netsync take it.
    fs::create_directories(root / "Texture");
    fs::create_directories(root / "Photos");
    // Photos has a Texture folder beside it, so the path leads there and not into Photos.
    EXPECT_EQ(xmlObjectsPath(root / "Photos" / "003321112320123an.agn", "Texture"),
              root / "Photos" / ".." / "Texture" / "003321112320123xm.xml");
}

TEST_F(XmlObjectsFilesTest, WritesReadsAndDeletesWhenEmpty) {
    const fs::path path = xmlObjectsPath(root / "texture" / "003321112320123an.agn", "Xml");
    RecordedMessages messages;
    const ObjectLibrary library = barnLibrary();
    // The second object's centre, (2, 2), lies outside the tile, whose coordinates run from 0 to
    // 1. Writing accepts it; reading leaves it out.
    ASSERT_TRUE(
        writeXmlObjects({rectangle(0.5f, 0.5f, 0.02f, 0.01f, 10.0), rectangle(2.0f, 2.0f, 0.02f, 0.01f, 0.0)},
                        path, edges, messages));
    EXPECT_TRUE(messages.shown.empty());

    AutogenTile tile;
    ASSERT_TRUE(readXmlObjects(tile, library, path, edges));
    // The object off the tile is dropped on reading.
    EXPECT_EQ(tile.xmlObjects.size(), 1u);

    // Saving an empty list succeeds by removing the file instead of leaving an empty one.
    EXPECT_TRUE(writeXmlObjects({}, path, edges, messages));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(readXmlObjects(tile, library, path, edges).problem, XmlObjectsProblem::Missing);
    // A missing file is reported as a problem and leaves the tile's earlier list untouched, so the
    // one object read before is still there.
    EXPECT_EQ(tile.xmlObjects.size(), 1u);
}

TEST_F(XmlObjectsFilesTest, UnwritableFileIsReported) {
    RecordedMessages messages;
    // A folder in the file's place makes opening it for writing fail, whatever rights the user
    // has.
    fs::create_directories(root / "blocked" / "003321112320123xm.xml");
    EXPECT_EQ(writeXmlObjects({rectangle(0.5f, 0.5f, 0.02f, 0.01f, 0.0)},
                              root / "blocked" / "003321112320123xm.xml", edges, messages)
                  .problem,
              XmlObjectsProblem::Unwritable);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file!\n"});
}

TEST_F(XmlObjectsFilesTest, WrittenFileIsWellFormedForAConformingParser) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xmllint is not installed";
    }
    AutogenObject object = rectangle(0.5f, 0.5f, 0.02f, 0.01f, 0.0);
    object.displayName = "a--b-";
    object.key = "K&'<>\"";
    const fs::path file = root / "wrapped.xml";
    // The objects' text has no root element and a conforming parser demands one, so it is wrapped
    // here. The stream is a temporary and is closed at the end of this statement, before xmllint
    // opens the file.
    std::ofstream(file) << "<FSData>" << xmlObjectsText({object}, edges) << "</FSData>";
    EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0);
}

} // namespace
} // namespace sylva
