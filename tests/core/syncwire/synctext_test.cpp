// Percent-encoding of form values, the hexadecimal file text, tile names and timestamps.
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/formfields.h"
#include "core/syncwire/hexcodec.h"
#include "core/syncwire/percentencoding.h"
#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace sylva {
namespace {

// Feeds literal inputs to the text codecs of the sync exchange and compares the results with exact
// literals. A parser that refuses its input returns an empty optional, so the tests keep a refusal
// apart from a successful but empty result. Where both directions exist, the output of one is fed
// to the other. The file time test takes its moments from the timestamp parser, so a fault there
// shows up in that test as well.
TEST(PercentEncode, KeepsUnreservedAndEncodesEverythingElse) {
    struct Case {
        std::string value;
        std::string encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"x&action=putfile", "x%26action%3Dputfile"},
        {"100%+", "100%25%2B"},
        {std::string("\0\xff\n", 3), "%00%FF%0A"},
        {"../etc", "..%2Fetc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentEncode(c.value), c.encoded) << c.value;
}

TEST(FormFields, DecodesFieldsAndRefusesAmbiguousBodies) {
    // A plus sign becomes a space while %2B stays a literal plus, so "a+b%2B" gives "a b+"; pluses
    // must be replaced before escapes are decoded. A name without an equals sign counts as a field
    // with an empty value, just like "data=".
    auto fields = parseFormFields("action=putfile&file=0123%41&data=&empty&x=a+b%2B");
    ASSERT_TRUE(fields);
    EXPECT_EQ(*fields,
              (std::map<std::string, std::string>{
                  {"action", "putfile"}, {"file", "0123A"}, {"data", ""}, {"empty", ""}, {"x", "a b+"}}));
    // One bad field refuses the whole body: a repeated name, an escape cut short, or one with
    // digits that are not hexadecimal, in a name as well as in a value.
    for (std::string_view body : {"a=1&a=2", "a=%4", "a=%GG", "a%=1", "a=%"})
        EXPECT_FALSE(parseFormFields(body)) << body;
}

TEST(HexCodec, DecodesDigitPairsOfEitherCase) {
    // The explicit length is needed because the expected bytes begin with a zero, where a plain C
    // string would end.
    EXPECT_EQ(hexDecode("00ff7Fa0"), std::string("\x00\xff\x7f\xa0", 4));
    // Empty text is valid and decodes to a present, empty string, which does not compare equal to
    // an empty optional.
    EXPECT_EQ(hexDecode(""), std::string());
}

TEST(HexCodec, RefusesWhatIsNotHexadecimalText) {
    // "0" and "ABC" fail for their odd length; the others have an even length, so only a check of
    // each character can refuse them.
    for (std::string_view text : {"0", "ABC", "0G", "<html>", "12 4", "1\n"})
        EXPECT_FALSE(hexDecode(text)) << text;
}

TEST(HexCodec, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    // The counter is an int because an eight-bit one could never reach 256 and the loop would not
    // end.
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    std::string text = hexEncode(bytes);
    EXPECT_EQ(text.size(), 512u);
    EXPECT_EQ(text.substr(0, 6), "000102");
    // The last three bytes start at 512 - 6 = 506; the expected text also fixes upper case for the
    // digits written.
    EXPECT_EQ(text.substr(506), "FDFEFF");
    EXPECT_EQ(hexDecode(text), bytes);
}

TEST(SyncTileName, AcceptsOnlyFifteenBaseFourDigits) {
    // Names of 14 and 16 digits test the length. The path "../../../../etc" has exactly 15
    // characters, as does the name ending in 4, so those two can only be refused by their
    // characters.
    struct Case {
        std::string name;
        bool accepted;
    } cases[] = {
        {"012301230123012", true},
        {"000000000000000", true},
        {"01230123012301", false},
        {"0123012301230123", false},
        {"012301230123014", false},
        {"../../../../etc", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSyncTileName(c.name), c.accepted) << c.name;
}

TEST(SyncTimestamp, FormatsTheUtcTimeAsFourteenDigits) {
    using namespace std::chrono;
    sys_seconds moment = sys_days{year{2007} / March / 9} + hours{4} + minutes{5} + seconds{6};
    EXPECT_EQ(formatSyncTimestamp(moment), "20070309040506");
}

// The range both sides hold exactly: a time the clock conversions would wrap (years before 1678
// or after 2262 in nanoseconds) names no moment, and what is written always reads back.
TEST(SyncTimestamp, AcceptsExactlyTheYears1970To9999) {
    using namespace std::chrono;
    // 22620411234716 is the last whole second that fits in signed 64-bit nanoseconds since 1970,
    // and 16770921001244 is the first.
    struct Case {
        std::string_view text;
        std::optional<sys_seconds> moment;
    } cases[] = {
        {"19700101000000", sys_days{year{1970} / January / 1}},
        {"20070309040506", sys_days{year{2007} / March / 9} + hours{4} + minutes{5} + seconds{6}},
        {"20240229000000", sys_days{year{2024} / February / 29}},
        {"22620411234716", sys_days{year{2262} / April / 11} + hours{23} + minutes{47} + seconds{16}},
        {"24460101000000", sys_days{year{2446} / January / 1}},
        {"99991231235959", sys_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59}},
        {"19691231235959", std::nullopt},
        {"16770921001244", std::nullopt},
        {"19011213204552", std::nullopt},
        {"00000101000000", std::nullopt},
        {"00001231235959", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseSyncTimestamp(c.text), c.moment) << c.text;
        // Refused rows hold no moment, and dereferencing an empty optional is undefined, so only
        // accepted rows are written back.
        if (c.moment) {
            EXPECT_EQ(formatSyncTimestamp(*c.moment), c.text);
        }
    }
}

TEST(SyncTimestamp, RefusesWhatNamesNoMoment) {
    // The sign in the last text brings it to the right length of 14, so counting characters is not
    // enough; month 0, day 0, hour 24 and minute 60 are refused rather than carried over.
    for (std::string_view text : {"", "2007030904050", "200703090405066", "20070309040506\r",
                                  "2007-3-9 040506", "20071309040506", "20070230040506", "20070309240506",
                                  "20070309046006", "20070009040506", "20070300040506", "+0070309040506"})
        EXPECT_FALSE(parseSyncTimestamp(text)) << text;
}

TEST(SyncTimestamp, WritesATimeOutsideTheRangeAsTheNearestEnd) {
    using namespace std::chrono;
    EXPECT_EQ(formatSyncTimestamp(sys_seconds{seconds{-1}}), "19700101000000");
    // The extreme values lie far outside the years std::chrono::year can hold, so the limits must
    // apply before calendar fields are taken.
    EXPECT_EQ(formatSyncTimestamp(sys_seconds::min()), "19700101000000");
    EXPECT_EQ(formatSyncTimestamp(sys_seconds::max()), "99991231235959");
}

// File times beyond the standard file clock's few centuries are set without wrapping: what
// reads back is the moment itself, or for ext4, which stops in May 2446, its last moment.
TEST(FileTime, SetsAndReadsTimesBeyondTheStandardFileClock) {
    using namespace std::chrono;
    // The process id keeps test processes running at the same time from sharing a file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("sylva-filetime-" + std::to_string(::getpid()));
    ASSERT_TRUE(writeFileAtomically(file, "x").ok);
    // This lies a few months before the real ext4 limit, which makes the lower bound below
    // slightly lenient.
    const sys_seconds ext4Limit = sys_days{year{2446} / January / 1};
    for (std::string_view text : {"19700101000000", "20070309040506", "22620411234717", "99991231235959"}) {
        sys_seconds moment = *parseSyncTimestamp(text);
        // A true result means failure, as the missing file at the end shows.
        ASSERT_FALSE(setLastWriteTimeUtc(file, moment)) << text;
        std::optional<sys_seconds> back = lastWriteTimeUtc(file);
        ASSERT_TRUE(back) << text;
        EXPECT_LE(*back, moment) << text;
        // For the first three moments both bounds are the moment itself, so the match must be
        // exact; for the year 9999 anything from January 2446 up to the moment passes.
        EXPECT_GE(*back, std::min(moment, ext4Limit)) << text;
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(lastWriteTimeUtc(file));
    EXPECT_TRUE(setLastWriteTimeUtc(file, *parseSyncTimestamp("20070309040506")));
}

} // namespace
} // namespace sylva
