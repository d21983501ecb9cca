// Percent-encoding of form values, the hexadecimal file text, tile names and timestamps.
#include "core/netsync/formfields.h"
#include "core/netsync/hexcodec.h"
#include "core/netsync/percentencoding.h"
#include "core/netsync/synctilename.h"
#include "core/netsync/synctimestamp.h"

#include <gtest/gtest.h>

#include <chrono>

namespace sylva {
namespace {

// Letters, digits and "-", "_", ".", "~" pass through; a space becomes %20 and not "+". The value
// with a zero byte is built with its length, as a plain literal would end at that byte.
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

// "+" decodes to a space and %2B to a plus, and a name without "=" gets an empty value. A repeated
// name is refused because either value could be meant, as is an escape without two hexadecimal
// digits.
TEST(FormFields, DecodesFieldsAndRefusesAmbiguousBodies) {
    auto fields = parseFormFields("action=putfile&file=0123%41&data=&empty&x=a+b%2B");
    ASSERT_TRUE(fields);
    EXPECT_EQ(*fields,
              (std::map<std::string, std::string>{
                  {"action", "putfile"}, {"file", "0123A"}, {"data", ""}, {"empty", ""}, {"x", "a b+"}}));
    for (std::string_view body : {"a=1&a=2", "a=%4", "a=%GG", "a%=1", "a=%"})
        EXPECT_FALSE(parseFormFields(body)) << body;
}

TEST(HexCodec, DecodesDigitPairsOfEitherCase) {
    EXPECT_EQ(hexDecode("00ff7Fa0"), std::string("\x00\xff\x7f\xa0", 4));
    EXPECT_EQ(hexDecode(""), std::string());
}

// Nothing is skipped or repaired: an odd number of digits fails as a whole, and so does a space or
// line feed among them.
TEST(HexCodec, RefusesWhatIsNotHexadecimalText) {
    for (std::string_view text : {"0", "ABC", "0G", "<html>", "12 4", "1\n"})
        EXPECT_FALSE(hexDecode(text)) << text;
}

TEST(HexCodec, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    std::string text = hexEncode(bytes);
    EXPECT_EQ(text.size(), 512u);
    EXPECT_EQ(text.substr(0, 6), "000102");
    // Byte i starts at offset 2 * i, so 506 is byte 253, FD. The encoder writes capitals, while
    // the decoder takes both cases.
    EXPECT_EQ(text.substr(506), "FDFEFF");
    EXPECT_EQ(hexDecode(text), bytes);
}

TEST(SyncTileName, AcceptsOnlyFifteenBaseFourDigits) {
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
    EXPECT_EQ(formatSyncTimestamp(std::chrono::file_clock::from_sys(moment)), "20070309040506");
}

TEST(SyncTimestamp, ParsesWhatItFormats) {
    // 20240229000000 is a leap day, which has to be accepted, unlike February 30 in the test
    // below.
    for (std::string_view text : {"20070309040506", "19991231235959", "20240229000000"}) {
        auto time = parseSyncTimestamp(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(formatSyncTimestamp(*time), text);
    }
}

TEST(SyncTimestamp, RefusesWhatNamesNoMoment) {
    // Beyond wrong lengths and characters, fourteen digits are refused for month 13, February 30,
    // hour 24 and minute 60.
    for (std::string_view text :
         {"", "2007030904050", "200703090405066", "20070309040506\r", "2007-3-9 040506", "20071309040506",
          "20070230040506", "20070309240506", "20070309046006"})
        EXPECT_FALSE(parseSyncTimestamp(text)) << text;
}

} // namespace
} // namespace sylva
