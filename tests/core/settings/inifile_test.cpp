/*
 * Exercises a store of sections, keys and texts that is filled from bytes, read and changed by
 * name, and written back as bytes. The tables feed single inputs to the parser and the number
 * conversions, while the other tests run short sequences of calls on one store. Most of them
 * compare the whole store through dump(), so a stray or misplaced entry shows up as well as a
 * wrong value. The tests on disk give each store its path first and tell a file that is absent
 * from one that cannot be opened.
 */
#include "core/settings/inifile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// The store's content as "section|key|value" lines in store order.
std::string dump(const IniFile& ini) {
    std::string out;
    // Keys and values are parallel lists, paired by index. A section without keys prints nothing
    // here, so tests for an empty store also ask sections() directly.
    for (const IniSection& section : ini.sections())
        for (std::size_t i = 0; i < section.keys().size(); ++i)
            out += section.name() + "|" + section.keys()[i] + "|" + section.values()[i] + "\n";
    return out;
}

// One input and the dump it must lead to. The name becomes part of the test's name, for which
// GoogleTest accepts only letters, digits and underscores, and it must be unique in the suite.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsLinesIntoSections) {
    IniFile ini;
    ini.readBytes(GetParam().bytes);
    EXPECT_EQ(dump(ini), GetParam().expected);
}

// Longer than one read can take. With "k=" in front, the first 1023 bytes hold 1021 of the x. The
// remaining 79 count as a line of their own; having no equals sign, it loses its first character,
// so 78 end up under an empty key.
const std::string longValue(1100, 'x');

// A line is a header only if it ends with the closing bracket. "[Houses] " ends with a blank, so
// it is taken as an entry without equals sign: its first character goes, the key is empty, and the
// rest is the value. A repeated key takes the new value but keeps its old place, and a repeated
// header adds to the section already there.
INSTANTIATE_TEST_SUITE_P(
    Lines, IniReadTest,
    ::testing::Values(
        ReadCase{"Empty", "", ""},
        ReadCase{"BlanksArePartOfKeyAndValue", "[S]\nKey = Value\n", "S|Key | Value\n"},
        ReadCase{"ValueMayHoldEquals", "[S]\na=b=c\n", "S|a|b=c\n"},
        ReadCase{"HeaderWithoutEntriesLeavesNoSection", "[Houses]\n[Vegetation]\nType1=1\n",
                 "Vegetation|Type1|1\n"},
        ReadCase{"BlankAfterBracketIsNoHeader", "[Houses] \n", "||Houses] \n"},
        ReadCase{"LastLineWithoutLineFeed", "[S]\nk=value", "S|k|value\n"},
        ReadCase{"RepeatedKeyKeepsFirstPlace", "[S]\nx=1\ny=0\nx=2\n", "S|x|2\nS|y|0\n"},
        ReadCase{"RepeatedHeaderJoinsSection", "[A]\na=1\n[B]\nb=1\n[A]\nc=1\n", "A|a|1\nA|c|1\nB|b|1\n"},
        ReadCase{"CaseMatters", "[S]\nk=1\n[s]\nK=2\nk=3\n", "S|k|1\ns|K|2\ns|k|3\n"},
        ReadCase{"CarriageReturnLineFeed", "[S]\r\nk=v\r\n\r\nm=w\r", "S|k|v\nS|m|w\n"},
        ReadCase{"EntriesBeforeAnyHeader", "k=v\n[S]\nm=w\n", "|k|v\nS|m|w\n"},
        ReadCase{"AllBracketsAreStripped", "[[a]]\nk=v\n[]\nm=w\n", "a|k|v\n|m|w\n"},
        ReadCase{"LineWithoutEqualsDropsFirstCharacter", "[S]\nabc\n", "S||bc\n"},
        ReadCase{"OneReadTakesAtMost1023Bytes", "[S]\nk=" + longValue + "\n",
                 "S|k|" + std::string(1021, 'x') + "\nS||" + std::string(1100 - 1021 - 1, 'x') + "\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileTest, WritesSectionsEachFollowedByAnEmptyLine) {
    IniFile ini;
    EXPECT_EQ(ini.toBytes(), "");
    ASSERT_TRUE(ini.setString("Sylva", "Rotate", "5", true));
    // An empty section name is allowed. It is written as "[]", which reads back as the empty name.
    // Sections keep the order in which they were created, so the third entry joins the first
    // section instead of opening a new one.
    ASSERT_TRUE(ini.setString("", "k", "v", true));
    ASSERT_TRUE(ini.setString("Sylva", "Flip_Bitmap", "false", true));
    EXPECT_EQ(ini.toBytes(), "[Sylva]\nRotate=5\nFlip_Bitmap=false\n\n[]\nk=v\n\n");

    IniFile reread;
    reread.readBytes(ini.toBytes());
    EXPECT_EQ(dump(reread), dump(ini));
}

TEST(IniFileTest, SetStringCreatesOnlyWhenAsked) {
    IniFile ini;
    // The last argument decides whether missing parts may be created. The section is checked
    // before the key, and a refused call leaves the store untouched, without even an empty
    // section. Replacing a present value needs no permission and keeps its place.
    EXPECT_EQ(ini.setString("S", "k", "v", false).problem, IniProblem::NoSection);
    EXPECT_TRUE(ini.sections().empty());
    ASSERT_TRUE(ini.setString("S", "k", "v", true));
    EXPECT_EQ(ini.setString("S", "other", "v", false).problem, IniProblem::NoKey);
    ASSERT_TRUE(ini.setString("S", "later", "1", true));
    EXPECT_TRUE(ini.setString("S", "k", "replaced", false));
    EXPECT_EQ(dump(ini), "S|k|replaced\nS|later|1\n");
}

TEST(IniFileTest, ReadOperationsStoreTheirDefaults) {
    IniFile ini;
    EXPECT_EQ(ini.readInt("AutoVeg", "Number", 20), 20);
    EXPECT_FLOAT_EQ(ini.readFloat("AutoVeg", "Threshold", 0.65f), 0.65f);
    EXPECT_EQ(ini.readString("NetSync", "Name", "vfr"), "vfr");
    // The extra false returns the default without storing it, which is why Dir is absent from the
    // dump below. The other reads leave their default in the store, reals with six decimals.
    EXPECT_EQ(ini.readString("NetSync", "Dir", "x", false), "x");
    EXPECT_EQ(dump(ini), "AutoVeg|Number|20\nAutoVeg|Threshold|0.650000\nNetSync|Name|vfr\n");

    // Present values win over the defaults.
    ASSERT_TRUE(ini.setString("AutoVeg", "Number", "15.000000", true));
    // The whole-number read stops at the decimal point, so "15.000000" gives 15; the same text
    // also serves the real read.
    EXPECT_EQ(ini.readInt("AutoVeg", "Number", 20), 15);
    EXPECT_FLOAT_EQ(ini.readFloat("AutoVeg", "Number", 1.0f), 15.0f);
}

TEST(IniFileTest, MissingLookupsSayWhatIsMissing) {
    IniFile ini;
    // Unlike the read calls above, the get calls store nothing and report what was missing beside
    // an empty or zero value. The message for a missing section speaks of a key, and the one for a
    // missing key speaks of a value.
    ASSERT_TRUE(ini.setString("S", "k", "7", true));
    const IniValue<std::string> noSection = ini.getString("T", "k");
    EXPECT_EQ(noSection.value, "");
    EXPECT_EQ(iniProblemText(noSection.problem), "Unable to locate specified key.");
    const IniValue<int> noKey = ini.getInt("S", "missing");
    EXPECT_EQ(noKey.value, 0);
    EXPECT_EQ(iniProblemText(noKey.problem), "Unable to locate specified value.");
    const IniValue<double> found = ini.getDouble("S", "k");
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(found.value, 7.0);
    // -1 is what a failed section search gives, so its result can be passed on to findKey without
    // a check in between.
    EXPECT_EQ(ini.findKey(-1, "k"), -1);
    EXPECT_FALSE(ini.hasValue("s", "k"));
}

TEST(IniFileTest, DeleteSectionMovesLaterSectionsUp) {
    IniFile ini;
    ASSERT_TRUE(ini.setString("A", "a", "1", true));
    ASSERT_TRUE(ini.setString("B", "b", "2", true));
    ASSERT_TRUE(ini.setString("C", "c", "3", true));
    // Names are compared with their case, so "b" does not remove "B". After the real deletion C
    // moves from index 2 to 1 and must still be found with its own values, and a new B goes to the
    // end.
    EXPECT_FALSE(ini.deleteSection("b"));
    EXPECT_EQ(ini.sections().size(), 3u);
    EXPECT_TRUE(ini.deleteSection("B"));
    EXPECT_EQ(ini.findSection("C"), 1);
    EXPECT_EQ(ini.getString("C", "c").value, "3");
    ASSERT_TRUE(ini.setString("B", "b", "4", true));
    EXPECT_EQ(dump(ini), "A|a|1\nC|c|3\nB|b|4\n");
}

// Without escapes in the format, a line break inside a text would become lines of its own:
// a file name could then plant any setting in the file.
TEST(IniFileTest, RefusesTextsWithLineBreaks) {
    struct Case {
        std::string section, key, value;
    };
    const Case cases[] = {
        {"Placemarks", "Placemark.0", "x|/tiles/a\n[XMLObjects]\nbglcomp=/tmp/evil"},
        {"Placemarks", "Placemark.0", "x|/tiles/a\rb"},
        {"Placemarks", "Place\nmark", "x"},
        {"Place]\n[marks", "k", "x"},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ASSERT_TRUE(ini.setString("Placemarks", "Placemark.0", "old", true));
        // Creation is allowed here, so a missing section or key cannot be the cause of the
        // refusal. Line feed and carriage return are both refused, in the section, the key or the
        // value, and the old entry stays.
        const IniStatus refused = ini.setString(c.section, c.key, c.value, true);
        EXPECT_EQ(iniProblemText(refused.problem), "Unable to store a line break.") << c.value;
        EXPECT_EQ(dump(ini), "Placemarks|Placemark.0|old\n");
    }
}

struct IntCase {
    const char* text;
    int expected;
};

TEST(IniFileTest, ParsesIntegersLikeTheRunTime) {
    // Leading blanks and tabs are skipped, one sign may follow, and reading stops at the first
    // character that is no digit: "  -7x" gives -7. A blank after the sign leaves no digits, so "-
    // 5" gives 0. Numbers out of range stop at the limits of int.
    const IntCase cases[] = {
        {"15.000000", 15},
        {"  -7x", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"\t42", 42},
        {"99999999999", std::numeric_limits<int>::max()},
        {"-99999999999", std::numeric_limits<int>::min()},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(parseIniInt(c.text), c.expected) << c.text;
}

struct DoubleCase {
    const char* text;
    double expected;
};

TEST(IniFileTest, ParsesRealsIndependentOfLocale) {
    // The decimal sign is the point whatever the locale, so "3,5" ends at the comma and gives 3. A
    // second sign makes the text no number. Values too small become 0, while those too large
    // become infinity with their sign kept.
    const DoubleCase cases[] = {
        {"0.650000", 0.65}, {" 2.5e1", 25.0}, {"-1.5", -1.5},  {"+4", 4.0},     {"x", 0.0},
        {"+-1", 0.0},       {"3,5", 3.0},     {"1e-999", 0.0}, {"12abc", 12.0},
    };
    for (const DoubleCase& c : cases)
        EXPECT_DOUBLE_EQ(parseIniDouble(c.text), c.expected) << c.text;
    EXPECT_TRUE(std::isinf(parseIniDouble("1e999")));
    EXPECT_LT(parseIniDouble("-1e999"), 0.0);
}

TEST(IniFileTest, FormatsRealsWithSixDecimals) {
    // 0.65f is slightly below 0.65 once widened to double, and six decimals round that away. Large
    // values are written out in full, without an exponent.
    EXPECT_EQ(formatIniDouble(0.65f), "0.650000");
    EXPECT_EQ(formatIniDouble(24.0), "24.000000");
    EXPECT_EQ(formatIniDouble(-1.5), "-1.500000");
    EXPECT_EQ(formatIniDouble(1e20), "100000000000000000000.000000");
}

TEST(IniFileTest, HugeRealsNarrowToInfinity) {
    IniFile ini;
    // 1e300 fits a double but lies far beyond the largest float, about 3.4e38, so the narrowing
    // has to give infinity.
    ASSERT_TRUE(ini.setString("S", "big", "1e300", true));
    EXPECT_TRUE(std::isinf(ini.readFloat("S", "big", 0.0f)));
}

class IniFileOnDiskTest : public ::testing::Test {
  protected:
    // Process number and test name together keep tests that run at the same time out of each
    // other's folder. What an earlier process with the same number left is removed first.
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("sylva-ini-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string contents(const fs::path& path) {
        // Binary mode, so that line ends are compared byte for byte.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
};

TEST_F(IniFileOnDiskTest, MissingFileReadsNothingAndLeavesNoError) {
    IniFile ini;
    ini.setPath(folder / "Sylva.ini");
    ASSERT_TRUE(ini.setString("S", "k", "v", true));
    const IniStatus read = ini.readFile();
    // An absent file is an ordinary first start: it has its own problem value but an empty
    // message, and entries already in the store stay.
    EXPECT_EQ(read.problem, IniProblem::Missing);
    EXPECT_EQ(iniProblemText(read.problem), "");
    EXPECT_EQ(dump(ini), "S|k|v\n");
}

TEST_F(IniFileOnDiskTest, FolderInPlaceOfTheFileCannotBeOpened) {
    fs::create_directory(folder / "Sylva.ini");
    IniFile ini;
    ini.setPath(folder / "Sylva.ini");
    // Something exists at the path but cannot be read as a file. That must not pass for Missing,
    // which has no message to show.
    const IniStatus read = ini.readFile();
    EXPECT_EQ(read.problem, IniProblem::Unreadable);
    EXPECT_EQ(iniProblemText(read.problem), "Unable to open ini file.");
}

TEST_F(IniFileOnDiskTest, WritesAndReadsBackTheFile) {
    IniFile ini;
    ini.setPath(folder / "Sylva.ini");
    ASSERT_TRUE(ini.setString("Houses", "Density.1-2", "20", true));
    ASSERT_TRUE(ini.setString("Placemarks", "Placemark.0", "a|b|c", true));
    ASSERT_TRUE(ini.writeFile());
    EXPECT_EQ(contents(folder / "Sylva.ini"),
              "[Houses]\nDensity.1-2=20\n\n[Placemarks]\nPlacemark.0=a|b|c\n\n");

    IniFile reread;
    reread.setPath(folder / "Sylva.ini");
    ASSERT_TRUE(reread.readFile());
    EXPECT_EQ(dump(reread), dump(ini));
}

TEST_F(IniFileOnDiskTest, EmptyFileReadsIntoAnEmptyStore) {
    std::ofstream(folder / "Sylva.ini").close();
    IniFile ini;
    ini.setPath(folder / "Sylva.ini");
    // A file of zero bytes counts as read, unlike an absent one, and writing the empty store gives
    // zero bytes again.
    EXPECT_TRUE(ini.readFile());
    EXPECT_TRUE(ini.sections().empty());
    ASSERT_TRUE(ini.writeFile());
    EXPECT_EQ(contents(folder / "Sylva.ini"), "");
}

TEST_F(IniFileOnDiskTest, FailedWriteReportsFailureAndKeepsTheStore) {
    IniFile ini;
    ini.setPath(folder / "missing-folder" / "Sylva.ini");
    ASSERT_TRUE(ini.setString("S", "k", "v", true));
    // Writing does not create the folder of the path. The failure leaves the store as it was, so
    // it can still be written elsewhere.
    EXPECT_EQ(ini.writeFile().problem, IniProblem::Unwritable);
    EXPECT_EQ(dump(ini), "S|k|v\n");
    EXPECT_FALSE(fs::exists(folder / "missing-folder"));
}

} // namespace
} // namespace sylva
