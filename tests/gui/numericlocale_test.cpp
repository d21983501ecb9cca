#include "gui/widgets/numericlocale.h"

#include "core/platform/germanlocale.h"
#include "core/vector/tilearea.h"
#include "core/view/statuspanes.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// Qt hands the user's locale to the C library; a German user would otherwise see "0,5000" in the
// status bar and give the map library a projection it cannot read.
TEST(NumericLocaleTest, NumbersKeepTheFullStopUnderACommaLocale) {
    test::GermanLocale german;
    ASSERT_TRUE(german.active()) << "localedef could not build de_DE.ISO-8859-1";
    ASSERT_EQ(cursorPaneText(0.5f, 0.25f), "0,5000;0,2500") << "the locale does not use a comma";

    keepNumbersInCLocale();

    EXPECT_EQ(cursorPaneText(0.5f, 0.25f), "0.5000;0.2500");
    const std::optional<TileArea> area = TileArea::ofTileName("011223200300303");
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->localFrameDefinition().find(','), std::string::npos);
}

} // namespace
} // namespace sylva
