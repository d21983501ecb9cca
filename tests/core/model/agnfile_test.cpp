/*
 * Pins the .agn format down to the byte: fixtures are assembled with AgnBytes and handed to
 * readAgn, and the problem, the header and the record lists are compared with what those bytes
 * hold. fullFile is the shared fixture with a record in every section; the truncation table cuts
 * it at chosen lengths, so its byte offsets and that table must change together. readAgn also
 * takes the header in force before the read, and some tests pass a changed one to tell fields
 * taken from the file from fields left alone. writeAgn is checked against fixed bytes, by
 * rewriting what was read, and with random contents. The last tests cover grouping library objects
 * by key, key conversion and the problem messages.
 */
#include "core/model/agnfile.h"

#include "core/model/agnbytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace sylva {
namespace {

using testing::AgnBytes;

// The largest value a signed 32-bit count or length can hold, 2147483647. Multiplied by a 24-byte
// record it no longer fits in 32 bits, so it also exercises the size arithmetic of a reader.
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// Reduces the contents to four numbers in the order used by the counts of the test tables: houses,
// veg areas, row houses, library objects. Library objects are summed over the groups, so a group
// without records leaves no trace here and group counts need their own check.
std::vector<std::size_t> recordCounts(const AgnContents& c) {
    std::size_t libraryObjects = 0;
    for (const AgnLibraryGroup& group : c.libraryGroups)
        libraryObjects += group.records.size();
    return {c.houses.size(), c.vegAreas.size(), c.rowHouses.size(), libraryObjects};
}

// The size is 32 bytes for header 1 without a texture, 32 for header 2, 4 for the marker, 12 for
// the three zero fields and 24 for the trailer. Default contents must also carry the initial
// densities and vegetation parameters that header1 and header2 write, so changing a default breaks
// this test.
TEST(AgnFile, AnEmptyTileIs104Bytes) {
    const std::string expected = AgnBytes()
                                     .header1(0, 0)
                                     .header2()
                                     .marker()
                                     .i32(0) // row house texture length
                                     .i32(0) // row houses
                                     .i32(0) // library groups
                                     .zeros(24)
                                     .bytes;
    // Checks the fixture itself first, so that a mistake in AgnBytes is not taken for one in
    // writeAgn.
    ASSERT_EQ(expected.size(), 104u);
    EXPECT_EQ(writeAgn(AgnContents{}), expected);
}

// A file with one of everything: house texture "hx", a house, a veg area, row house texture
// "rw", a row house and one library group of two objects.
std::string fullFile() {
    // The trailing numbers are running end offsets. Header 1 takes 32 bytes plus the 2 of "hx",
    // which gives 34, and header 2 adds 32 to reach 66. A rect is six floats, 24 bytes, and a veg
    // area four floats, 16 bytes. Inserting or resizing a field shifts every later offset, and the
    // lengths in the truncation table with it.
    return AgnBytes()
        .header1(1, 1, 0.5f, "hx")                       // 0..34
        .header2()                                       // ..66
        .rect(0.0f, 0.0f, 1.0f, 0.0f, 0.25f, 0.125f)     // ..90
        .veg(-0.25f, -0.25f, 0.5f, 0.25f)                // ..106
        .marker()                                        // ..110
        .i32(2)                                          // ..114
        .text("rw")                                      // ..116
        .i32(1)                                          // ..120
        .rect(0.125f, 0.0f, 0.0f, 1.0f, 0.125f, -0.125f) // ..144
        .i32(1)                                          // ..148
        .u32(0x0123abcd)
        .u32(0)
        .u32(0xffffffff)
        .u32(7)
        .i32(2)                                          // ..168
        .rect(0.0f, 0.25f, 1.0f, 0.0f, 0.0625f, 0.0625f) // ..192
        .rect(0.0f, 0.3f, 1.0f, 0.0f, 0.0625f, 0.0625f)  // ..216
        .zeros(24)                                       // ..240
        .bytes;
}

TEST(AgnFile, AFullFileReadsEveryField) {
    const AgnReadResult read = readAgn(fullFile(), AgnHeader{});
    ASSERT_EQ(read.problem, AgnProblem::None);
    const AgnContents& c = read.value;
    EXPECT_EQ(c.header.houseCount, 1);
    EXPECT_EQ(c.header.vegAreaCount, 1);
    EXPECT_EQ(c.header.totalVegArea, 0.5f);
    EXPECT_EQ(c.header.params.houseTexture.text, "hx");
    // A texture name carries its stored length beside its text, and both are checked because they
    // can differ: clearing a tile resets the length and keeps the text.
    EXPECT_EQ(c.header.params.houseTexture.length, 2);
    EXPECT_EQ(c.header.params.rowHouseTexture.text, "rw");
    EXPECT_EQ(c.header.params.rowHouseTexture.length, 2);
    EXPECT_EQ(c.houses, (std::vector<OrientedRect>{{0.0f, 0.0f, 1.0f, 0.0f, 0.25f, 0.125f}}));
    EXPECT_EQ(c.vegAreas, (std::vector<VegRect>{{-0.25f, -0.25f, 0.5f, 0.25f}}));
    EXPECT_EQ(c.rowHouses, (std::vector<OrientedRect>{{0.125f, 0.0f, 0.0f, 1.0f, 0.125f, -0.125f}}));
    ASSERT_EQ(c.libraryGroups.size(), 1u);
    // The key is the four stored numbers as hex, eight lower-case digits each with leading zeros
    // and no separators, so 7 becomes 00000007.
    EXPECT_EQ(c.libraryGroups[0].key, "0123abcd00000000ffffffff00000007");
    EXPECT_EQ(c.libraryGroups[0].records.size(), 2u);
    // The rewrite must give all 240 bytes again, including the marker and the 24 closing zeros.
    EXPECT_EQ(writeAgn(c), fullFile());
}

// One cut of fullFile: length is the number of leading bytes kept, problem is what readAgn must
// report for them, and counts is compared with recordCounts, so its order must stay the same.
struct TruncationCase {
    std::size_t length;
    AgnProblem problem;
    std::vector<std::size_t> counts; // houses, veg areas, row houses, library objects
};

class AgnTruncation : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(AgnTruncation, StopsAtTheSectionThatIsCutShortAndKeepsWhatCameBefore) {
    const TruncationCase& c = GetParam();
    // The temporary string lives until the end of the full expression, so the view into it is
    // valid while readAgn runs. Splitting the line by storing only the view would leave it
    // dangling.
    const AgnReadResult read = readAgn(std::string_view(fullFile()).substr(0, c.length), AgnHeader{});
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(recordCounts(read.value), c.counts);
}

// The lengths come from the offsets in fullFile, mostly a section's end and one byte before it. A
// record counts only when it is complete: at 192 the first library object has its 24 bytes and is
// kept, while the second is missing and gives LibObjectData. Lengths 106 to 109 are no problem,
// because a file may end after its veg areas. With the fourth marker byte, at 110, the row house
// header becomes mandatory and its absence is reported.
INSTANTIATE_TEST_SUITE_P(
    EverySectionBoundary, AgnTruncation,
    ::testing::Values(TruncationCase{0, AgnProblem::FileHeader, {0, 0, 0, 0}},
                      TruncationCase{31, AgnProblem::FileHeader, {0, 0, 0, 0}},
                      TruncationCase{33, AgnProblem::FileHeader, {0, 0, 0, 0}}, // inside the house texture
                      TruncationCase{65, AgnProblem::FileHeader, {0, 0, 0, 0}}, // inside header 2
                      TruncationCase{66, AgnProblem::HouseData, {0, 0, 0, 0}},
                      TruncationCase{89, AgnProblem::HouseData, {0, 0, 0, 0}},
                      TruncationCase{90, AgnProblem::VegAreaHeaders, {1, 0, 0, 0}},
                      TruncationCase{105, AgnProblem::VegAreaHeaders, {1, 0, 0, 0}},
                      TruncationCase{106, AgnProblem::None, {1, 1, 0, 0}}, // ends after the veg areas
                      TruncationCase{109, AgnProblem::None, {1, 1, 0, 0}}, // part of a marker
                      TruncationCase{110, AgnProblem::RowHousesHeader, {1, 1, 0, 0}},
                      TruncationCase{113, AgnProblem::RowHousesHeader, {1, 1, 0, 0}},
                      TruncationCase{115, AgnProblem::RowHousesHeader, {1, 1, 0, 0}}, // inside the name
                      TruncationCase{119, AgnProblem::RowHousesHeader, {1, 1, 0, 0}}, // inside the count
                      TruncationCase{120, AgnProblem::RowHouseData, {1, 1, 0, 0}},
                      TruncationCase{143, AgnProblem::RowHouseData, {1, 1, 0, 0}},
                      TruncationCase{144, AgnProblem::LibObjectHeader, {1, 1, 1, 0}},
                      TruncationCase{147, AgnProblem::LibObjectHeader, {1, 1, 1, 0}},
                      TruncationCase{167, AgnProblem::LibObjectHeader, {1, 1, 1, 0}},
                      TruncationCase{168, AgnProblem::LibObjectData, {1, 1, 1, 0}},
                      TruncationCase{192, AgnProblem::LibObjectData, {1, 1, 1, 1}},
                      TruncationCase{216, AgnProblem::None, {1, 1, 1, 2}}, // the trailer is not read
                      TruncationCase{240, AgnProblem::None, {1, 1, 1, 2}}));

// The row house name is not left as it was when the file has no row house section: "terrace" must
// give way to the default name. This differs from header 2, whose missing fields keep their
// current values.
TEST(AgnFile, AFileEndingAfterItsVegAreasHasDefaultRowHouseTextures) {
    AgnHeader current;
    current.params.rowHouseTexture.set("terrace");
    const AgnReadResult read = readAgn(std::string_view(fullFile()).substr(0, 106), current);
    EXPECT_EQ(read.value.header.params.rowHouseTexture, TextureName{});
}

TEST(AgnFile, ParametersAreOverwrittenOnlyAsFarAsTheFileGoes) {
    // Values that differ from both the defaults and the file, so each check below can tell whether
    // a field was overwritten, reset or kept.
    AgnHeader current;
    current.params.houseDensity1to2 = 99;
    current.params.overallDensity = 77;
    current.params.houseTexture.set("kept");
    current.houseCount = 5;
    // A complete header 1 of 32 bytes followed by only the first 4 of the 32 bytes of header 2, 36
    // in all.
    const std::string bytes =
        AgnBytes().i32(3).i32(4).i32(5).i32(6).i32(0).i32(0).f32(0.0f).i32(0).i32(1).bytes;

    const AgnReadResult read = readAgn(bytes, current);

    // Header 1 is applied although the read as a whole fails, because the two headers are taken
    // one after the other and only the second is incomplete.
    EXPECT_EQ(read.problem, AgnProblem::FileHeader);
    const AgnHeader& h = read.value.header;
    EXPECT_EQ(h.params.houseDensity1to2, 3);
    EXPECT_EQ(h.params.houseDensity9to12, 6);
    EXPECT_EQ(h.houseCount, 0);
    EXPECT_EQ(h.params.houseTexture, TextureName{}); // length 0 in the file
    EXPECT_EQ(h.params.overallDensity, 77);          // header 2 is cut short

    // With 31 bytes the last byte of the texture length is missing. Nothing of header 1 may then
    // be applied, not even the densities whose bytes are all present, so the header equals the one
    // passed in.
    const AgnReadResult tooShort = readAgn(std::string_view(bytes).substr(0, 31), current);
    EXPECT_EQ(tooShort.value.header, current);
}

// One damaged or odd file; name is printed when a check fails, since the cases share one loop.
struct HostileCase {
    const char* name;
    std::string bytes;
    AgnProblem problem;
    std::vector<std::size_t> counts;
};

// Each claimed size must be checked against the bytes that are really there before memory is set
// aside or data is read. Reserving room for 2147483647 records of 24 bytes would already ask for
// over 51 GB.
TEST(AgnFile, CountsAndLengthsFromTheFileAreNeverTrusted) {
    // With a huge count the records that are complete are still kept, as the single veg area
    // shows. The huge group count is refused by the group limit, not by the end of the data, hence
    // its own problem. In the negative case the -3, -1 and -7 must consume just their own four
    // bytes; if they moved the read position, the fields after them would be read from the wrong
    // place.
    const HostileCase cases[] = {
        {"huge house count",
         AgnBytes().header1(int32Max, 0).header2().bytes,
         AgnProblem::HouseData,
         {0, 0, 0, 0}},
        {"huge veg count",
         AgnBytes().header1(0, int32Max).header2().veg(0, 0, 0.1f, 0.1f).bytes,
         AgnProblem::VegAreaHeaders,
         {0, 1, 0, 0}},
        {"huge row house count",
         AgnBytes().header1(0, 0).header2().marker().i32(0).i32(int32Max).bytes,
         AgnProblem::RowHouseData,
         {0, 0, 0, 0}},
        {"huge group size",
         AgnBytes().header1(0, 0).header2().marker().i32(0).i32(0).i32(1).zeros(16).i32(int32Max).bytes,
         AgnProblem::LibObjectData,
         {0, 0, 0, 0}},
        {"huge group count",
         AgnBytes().header1(0, 0).header2().marker().i32(0).i32(0).i32(int32Max).bytes,
         AgnProblem::TooManyLibGroups,
         {0, 0, 0, 0}},
        {"huge house texture length",
         AgnBytes().i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).f32(0).i32(int32Max).bytes,
         AgnProblem::FileHeader,
         {0, 0, 0, 0}},
        {"huge row house texture length",
         AgnBytes().header1(0, 0).header2().marker().i32(int32Max).bytes,
         AgnProblem::RowHousesHeader,
         {0, 0, 0, 0}},
        {"negative counts read nothing",
         AgnBytes()
             .header1(-1, -5)
             .header2()
             .marker()
             .i32(-3)
             .i32(-1)
             .i32(2)
             .zeros(16)
             .i32(-7)
             .zeros(16)
             .i32(0)
             .zeros(24)
             .bytes,
         AgnProblem::None,
         {0, 0, 0, 0}},
    };
    for (const HostileCase& c : cases) {
        const AgnReadResult read = readAgn(c.bytes, AgnHeader{});
        EXPECT_EQ(read.problem, c.problem) << c.name;
        EXPECT_EQ(recordCounts(read.value), c.counts) << c.name;
    }
}

// Builds a file without records whose two names have the given lengths. A zero or negative length
// is written as it is, with no text after it, which matches a reader that treats such lengths as
// an empty name.
std::string fileWithTextureLengths(std::int32_t house, std::int32_t rowHouse) {
    AgnBytes b;
    b.i32(20).i32(0).i32(0).i32(0).i32(0).i32(0).f32(0.0f).i32(house);
    if (house > 0)
        b.text(std::string(static_cast<std::size_t>(house), 'h'));
    b.header2().marker().i32(rowHouse);
    if (rowHouse > 0)
        b.text(std::string(static_cast<std::size_t>(rowHouse), 'r'));
    return b.i32(0).i32(0).zeros(24).bytes;
}

// The longest accepted name has 1023 bytes; 1024 is refused even though all its bytes are in the
// file. Which name is too long decides the problem: the house texture belongs to the file header,
// the other to the row houses header.
TEST(AgnFile, TextureNamesMustFitTheirBuffer) {
    struct Case {
        std::int32_t house;
        std::int32_t rowHouse;
        AgnProblem problem;
    };
    const Case cases[] = {
        {1023, 1023, AgnProblem::None},
        {1024, 0, AgnProblem::FileHeader},
        {0, 1024, AgnProblem::RowHousesHeader},
        {-4, -4, AgnProblem::None},
    };
    for (const Case& c : cases) {
        // Both names start as "before", so a name that was kept can be told from one that was
        // reset to the default.
        AgnHeader current;
        current.params.houseTexture.set("before");
        current.params.rowHouseTexture.set("before");
        const AgnReadResult read = readAgn(fileWithTextureLengths(c.house, c.rowHouse), current);
        EXPECT_EQ(read.problem, c.problem) << c.house << " " << c.rowHouse;
        const TextureName& house = read.value.header.params.houseTexture;
        if (c.house > 1023)
            EXPECT_EQ(house.text, "before"); // nothing past the buffer is taken
        else if (c.house > 0)
            EXPECT_EQ(house.settingValue(), std::string(static_cast<std::size_t>(c.house), 'h'));
        else
            EXPECT_EQ(house, TextureName{});
        // The row house name is checked only where the read gets that far and the length is zero
        // or negative. With a house length of 1024 the read has already stopped in header 1.
        if (c.rowHouse <= 0 && c.house <= 1023) {
            EXPECT_EQ(read.value.header.params.rowHouseTexture, TextureName{});
        }
    }
}

// The limit applies to the group count before any group is stored: 1001 gives an empty list, not
// the first 1000 groups. Each group is 20 bytes, a key and a record count of zero, and its index
// in the key makes the keys distinct.
TEST(AgnFile, AThousandLibraryGroupsAreAcceptedButNotOneMore) {
    for (std::int32_t groups : {1000, 1001}) {
        AgnBytes b;
        b.header1(0, 0).header2().marker().i32(0).i32(0).i32(groups);
        for (std::int32_t g = 0; g < groups; ++g)
            b.u32(static_cast<std::uint32_t>(g)).zeros(12).i32(0);
        const AgnReadResult read = readAgn(b.zeros(24).bytes, AgnHeader{});
        EXPECT_EQ(read.problem, groups == 1000 ? AgnProblem::None : AgnProblem::TooManyLibGroups);
        EXPECT_EQ(read.value.libraryGroups.size(), groups == 1000 ? 1000u : 0u);
    }
}

// Compares bytes rather than contents because a NaN is unequal to itself and -0.0 equals 0.0, so
// comparing floats would fail on the first and miss a lost sign on the second. Values must pass
// through unchanged, without clamping or normalising.
TEST(AgnFile, RereadingAFileRewritesItBitForBit) {
    // The explicit length 9 keeps the zero byte inside the name; without it the view would end
    // after "name". The second library group has no records and must be written again all the
    // same.
    const std::string bytes =
        AgnBytes()
            .header1(2, 1, std::numeric_limits<float>::denorm_min(), std::string_view("name\0zero", 9))
            .i32(-1)
            .i32(7)
            .i32(0)
            .i32(int32Max)
            .f32(-0.0f)
            .f32(std::numeric_limits<float>::infinity())
            .u32(0x7fc00001) // a NaN with a payload
            .f32(1e-30f)
            .rect(-0.0f, 0.1f, 0.6f, 0.8f, 0.3f, -0.2f)
            .rect(0.4999999f, -0.4999999f, 1.0f, 0.0f, 1e-7f, 3e-7f)
            .veg(0.1f, 0.2f, -0.3f, 0.4f)
            .marker()
            .i32(1)
            .text("\xff")
            .i32(1)
            .rect(0.1f, 0.1f, 0.0f, -1.0f, 0.05f, 0.05f)
            .i32(2)
            .u32(0xdeadbeef)
            .u32(1)
            .u32(2)
            .u32(3)
            .i32(1)
            .rect(0.0f, 0.0f, 1.0f, 0.0f, 0.01f, 0.01f)
            .u32(0)
            .u32(0)
            .u32(0)
            .u32(0)
            .i32(0)
            .zeros(24)
            .bytes;
    const AgnReadResult read = readAgn(bytes, AgnHeader{});
    ASSERT_EQ(read.problem, AgnProblem::None);
    EXPECT_EQ(writeAgn(read.value), bytes);
}

TEST(AgnFile, RandomContentsSurviveAWriteAndARead) {
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::uniform_int_distribution<int> count(0, 5);
    auto rect = [&] {
        return OrientedRect{value(random), value(random), value(random),
                            value(random), value(random), value(random)};
    };
    for (int round = 0; round < 20; ++round) {
        AgnContents c;
        c.header.params.houseDensity6to8 = round;
        c.header.params.type2MaxHeight = value(random);
        // Periods of two and three make all four pairings of the name choices occur within the
        // first four rounds.
        c.header.params.houseTexture.set(round % 2 ? "stone" : "");
        c.header.params.rowHouseTexture.set(round % 3 ? "" : "terrace");
        c.header.totalVegArea = value(random);
        // Houses and veg areas have their counts in the header, so the lists below are filled to
        // exactly these numbers. Row houses and groups have no header field and draw their counts
        // separately.
        c.header.houseCount = count(random);
        c.header.vegAreaCount = count(random);
        for (int i = 0; i < c.header.houseCount; ++i)
            c.houses.push_back(rect());
        for (int i = 0; i < c.header.vegAreaCount; ++i)
            c.vegAreas.push_back({value(random), value(random), value(random), value(random)});
        for (int i = count(random); i > 0; --i)
            c.rowHouses.push_back(rect());
        for (int g = count(random); g > 0; --g) {
            AgnLibraryGroup& group = c.libraryGroups.emplace_back();
            // Using g as the last number keeps the keys within one tile distinct. The text comes
            // from libraryKeyText, so it has the form that reading produces and the final
            // comparison can be exact.
            group.key =
                libraryKeyText({static_cast<std::uint32_t>(random()), static_cast<std::uint32_t>(random()),
                                static_cast<std::uint32_t>(random()), static_cast<std::uint32_t>(g)});
            for (int i = count(random); i > 0; --i)
                group.records.push_back(rect());
        }
        const AgnReadResult read = readAgn(writeAgn(c), AgnHeader{});
        EXPECT_EQ(read.problem, AgnProblem::None) << round;
        EXPECT_EQ(read.value, c) << round;
    }
}

// Builds a library object from a record, whose first value is x, and then gives it the key; x
// later identifies the object inside its group.
AutogenObject libraryObject(const std::string& key, float x) {
    AutogenObject object = RectFromRecord({x, 0.0f, 1.0f, 0.0f, 0.0625f, 0.0625f});
    object.key = key;
    return object;
}

TEST(AgnFile, LibraryObjectsAreGroupedByExactKeyInOrderOfFirstOccurrence) {
    const std::string lower = "abcdef0123456789abcdef0123456789";
    const std::string upper = "ABCDEF0123456789ABCDEF0123456789";
    const std::string other = "00000000000000000000000000000001";
    // The keys are interleaved, so grouping has to collect objects that are not neighbours: upper
    // holds objects 0 and 3, lower 1 and 4, other just 2.
    const ObjectList objects{libraryObject(upper, 0.0f), libraryObject(lower, 0.1f),
                             libraryObject(other, 0.2f), libraryObject(upper, 0.3f),
                             libraryObject(lower, 0.4f)};
    const std::vector<AgnLibraryGroup> groups = groupLibraryObjects(objects);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].key, upper);
    EXPECT_EQ(groups[1].key, lower);
    EXPECT_EQ(groups[2].key, other);
    const std::size_t sizes[] = {2, 2, 1};
    const float firstX[] = {0.0f, 0.1f, 0.2f};
    for (std::size_t g = 0; g < 3; ++g) {
        ASSERT_EQ(groups[g].records.size(), sizes[g]);
        // A tolerance is used because x0 went from a record into an object and back, which may
        // round it.
        EXPECT_NEAR(groups[g].records[0].x0, firstX[g], 1e-6f);
    }
    EXPECT_NEAR(groups[0].records[1].x0, 0.3f, 1e-6f);
    // Letter case makes two groups that carry the same GUID on disk.
    EXPECT_EQ(libraryKeyNumbers(upper), libraryKeyNumbers(lower));
}

TEST(AgnFile, KeysBecomeFourGuidNumbers) {
    using Numbers = std::array<std::uint32_t, 4>;
    // Eight characters make one number, and a character that is no hex digit counts as 0 but keeps
    // its place: "{0123-45" gives 0x00123045. Short keys are filled with zeros on the right, so
    // "abc" becomes 0xabc00000, and digits after the 32nd are ignored.
    const std::pair<const char*, Numbers> cases[] = {
        {"0123456789abcdef0011223344556677", {0x01234567, 0x89abcdef, 0x00112233, 0x44556677}},
        {"0123456789ABCDEF0011223344556677", {0x01234567, 0x89abcdef, 0x00112233, 0x44556677}},
        {"g123456789abcdez0011223344556677", {0x01234567, 0x89abcde0, 0x00112233, 0x44556677}},
        {"{0123-4567-89ab}ffffffffffffffff", {0x00123045, 0x67089ab0, 0xffffffff, 0xffffffff}},
        {"abc", {0xabc00000, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"0000000100000002000000030000000400000005", {1, 2, 3, 4}},
    };
    for (const auto& [key, numbers] : cases)
        EXPECT_EQ(libraryKeyNumbers(key), numbers) << key;
    EXPECT_EQ(libraryKeyText({0x1, 0xabcdef, 0xffffffff, 0}), "0000000100abcdefffffffff00000000");
}

// Compares the full wording, including the line break after the first sentence. Only the file
// header text says that everything is lost; the later read problems leave the user the data read
// so far.
TEST(AgnFile, ProblemsHaveTheirOwnTexts) {
    const std::pair<AgnProblem, const char*> cases[] = {
        {AgnProblem::None, ""},
        {AgnProblem::FileHeader, "Reached end of file while trying to read file header!\nMost likely the "
                                 "file is corrupted. No data has been "
                                 "read yet, so it seems everything is lost :-("},
        {AgnProblem::HouseData,
         "Reached end of file while trying to read house data!\nMost likely the file is "
         "corrupted. I will stop here and let you work with whatever data could be read so far"},
        {AgnProblem::VegAreaHeaders, "Reached end of file while trying to read veg area headers!\nMost "
                                     "likely the file is corrupted. I will stop "
                                     "here and let you work with whatever data could be read so far"},
        {AgnProblem::RowHousesHeader, "Reached end of file while trying to read row houses header!\nMost "
                                      "likely the file is corrupted. I will stop "
                                      "here and let you work with whatever data could be read so far"},
        {AgnProblem::RowHouseData, "Reached end of file while trying to read row house data!\nMost likely "
                                   "the file is corrupted. I will stop "
                                   "here and let you work with whatever data could be read so far"},
        {AgnProblem::LibObjectHeader, "Reached end of file while trying to read lib object header!\nMost "
                                      "likely the file is corrupted. I will stop "
                                      "here and let you work with whatever data could be read so far"},
        {AgnProblem::LibObjectData, "Reached end of file while trying to read lib object data!\nMost likely "
                                    "the file is corrupted. I will stop "
                                    "here and let you work with whatever data could be read so far"},
        {AgnProblem::TooManyLibGroups,
         "There seems to be way too many (more than 1000) lib objects on this tile.\nMost likely this file "
         "is corrupt "
         "or there's a bug in the program. Please let me know when you encounter this and send along the "
         "c:\\Sylva_Debug.txt file!"},
    };
    for (const auto& [problem, text] : cases)
        EXPECT_EQ(agnProblemMessage(problem), text);
}

} // namespace
} // namespace sylva
