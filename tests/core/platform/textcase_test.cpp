#include "core/platform/germanlocale.h"
#include "core/platform/textcase.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// The editor runs under the user's locale; file and command names must still compare as ASCII does.
TEST(TextCaseTest, OnlyAsciiLettersChangeUnderAnEightBitLocale) {
    test::GermanLocale german;
    ASSERT_TRUE(german.active()) << "localedef could not build de_DE.ISO-8859-1";
    const std::string mixed = "Tile\xC4\xE4Su.BMP";
    EXPECT_EQ(lowerCase(mixed), "tile\xC4\xE4su.bmp");
    EXPECT_EQ(upperCase(mixed), "TILE\xC4\xE4SU.BMP");
    EXPECT_TRUE(equalIgnoringCase("\xC4su.bmp", "\xC4SU.BMP"));
    EXPECT_FALSE(equalIgnoringCase("\xC4su.bmp", "\xE4su.bmp"));
}

} // namespace
} // namespace sylva
