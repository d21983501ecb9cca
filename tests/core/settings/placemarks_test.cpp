/*
 * Checks the list of named tiles: how it is read from and written to the settings store, how
 * entries are changed by name, and how names, bitmap paths and menu entries are derived from it.
 * Entries are stored under numbered keys as name, bar and path. Reading goes from number 0 to the
 * first gap, so writing has to number without gaps; several tests write a list and read it again
 * to check this.
 */
#include "core/settings/placemarks.h"

#include "core/settings/inifile.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// Only the first bar separates, so a path may contain bars but a name cannot. Without a bar the
// whole text is the name and the path is empty.
TEST(PlacemarksTest, SplitsAtTheFirstBarOnly) {
    struct Case {
        const char* value;
        Placemark expected;
    };
    const Case cases[] = {
        {"home|/tiles/a su.bmp", {"home", "/tiles/a su.bmp"}},
        {"home|/t|iles|x", {"home", "/t|iles|x"}},
        {"lonely", {"lonely", ""}},
        {"|/tile", {"", "/tile"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitPlacemark(c.value), c.expected) << c.value;
}

TEST(PlacemarksTest, ReadingStopsAtTheFirstMissingKeyAndWritingRenumbers) {
    IniFile ini;
    // Number 2 is missing, so entry 3 is not read and is gone after the write. Writing removes the
    // old section and makes a new one, which is why it now stands behind [Other].
    ini.readBytes("[Placemarks]\nPlacemark.0=a|/t/a\nPlacemark.1=b|/t/b\nPlacemark.3=d|/t/d\n[Other]\nk=v\n");
    PlacemarkList list;
    list.read(ini);
    ASSERT_EQ(list.items().size(), 2u);
    list.add({"c", "/t/c|x"});
    list.write(ini);
    EXPECT_EQ(
        ini.toBytes(),
        "[Other]\nk=v\n\n[Placemarks]\nPlacemark.0=a|/t/a\nPlacemark.1=b|/t/b\nPlacemark.2=c|/t/c|x\n\n");

    PlacemarkList reread;
    reread.read(ini);
    EXPECT_EQ(reread.items(), list.items());
}

TEST(PlacemarksTest, APlacemarkTheStoreRefusesCostsNoneOfTheOthers) {
    IniFile ini;
    PlacemarkList list;
    list.add({"a", "/t/a"});
    // The store refuses line breaks. The refused entry must not use up a number, or reading would
    // stop at the gap and lose "c"; so "c" is written as number 1.
    list.add({"line\nbreak", "/t/b"});
    list.add({"c", "/t/c"});
    list.write(ini);
    PlacemarkList reread;
    reread.read(ini);
    EXPECT_EQ(reread.items(), (std::vector<Placemark>{{"a", "/t/a"}, {"c", "/t/c"}}));
}

TEST(PlacemarksTest, EmptyListRemovesTheSection) {
    IniFile ini;
    ini.readBytes("[Placemarks]\nPlacemark.0=a|/t/a\n");
    PlacemarkList().write(ini);
    EXPECT_EQ(ini.findSection("Placemarks"), -1);
}

TEST(PlacemarksTest, EditAndDeleteTakeEveryPlacemarkOfTheName) {
    PlacemarkList list;
    list.add({"same", "/one"});
    list.add({"other", "/two"});
    list.add({"same", "/three"});
    EXPECT_EQ(list.tileNamed("same"), "/three");
    EXPECT_EQ(list.tileNamed("Same"), "");

    // Both entries called "same" go and one new entry is appended at the end, behind "other". A
    // lookup by name gives the first match and respects case.
    list.replaceNamed("same", {"renamed", "/four"});
    EXPECT_EQ(list.items(), (std::vector<Placemark>{{"other", "/two"}, {"renamed", "/four"}}));
    EXPECT_FALSE(list.removeNamed("same"));
    list.add({"renamed", "/five"});
    EXPECT_TRUE(list.removeNamed("renamed"));
    EXPECT_EQ(list.items(), (std::vector<Placemark>{{"other", "/two"}}));
}

TEST(PlacemarksTest, ProposedNameIsTheTileName) {
    EXPECT_EQ(proposedPlacemarkName("/scenery/Texture/021302131230123su.bmp"), "021302131230123");
    EXPECT_EQ(proposedPlacemarkName("/scenery/Texture/021302131230123an.agn"), "021302131230123");
    // Extension and last two characters are cut by length, whatever the letters are. "x" is too
    // short for that and gives an empty name.
    EXPECT_EQ(proposedPlacemarkName("/a.b/x.bmp"), "");
    EXPECT_EQ(proposedPlacemarkName("tileXY"), "tile");
}

TEST(PlacemarksTest, OpensTheBitmapOfAnAutogenFile) {
    // The ending is matched without regard to case and replaced as a whole; the rest of the path
    // stays.
    EXPECT_EQ(placemarkBitmap("/Scenery/Texture/0213AN.AGN"), "/Scenery/Texture/0213su.bmp");
    EXPECT_EQ(placemarkBitmap("/Scenery/Texture/0213su.bmp"), "/Scenery/Texture/0213su.bmp");
    EXPECT_EQ(placemarkBitmap("0213an.agn"), "0213su.bmp");
}

TEST(PlacemarksTest, TheMenuListsTheNewestTwentyAndMore) {
    const struct {
        std::size_t count;
        std::size_t listed;
        bool more;
    } cases[] = {{0, 0, false}, {1, 1, false}, {20, 20, false}, {21, 20, true}, {25, 20, true}};
    for (const auto& c : cases) {
        PlacemarkList list;
        for (std::size_t i = 0; i < c.count; ++i)
            list.add({"p" + std::to_string(i), "/t/" + std::to_string(i)});
        const PlacemarkMenu menu = placemarkMenu(list);
        ASSERT_EQ(menu.entries.size(), c.listed) << c.count;
        EXPECT_EQ(menu.more, c.more) << c.count;
        // Entries are positions in the list, newest first: with 25 placemarks they run from 24
        // down to 5.
        for (std::size_t i = 0; i < menu.entries.size(); ++i)
            EXPECT_EQ(menu.entries[i], c.count - 1 - i) << c.count;
    }
}

} // namespace
} // namespace sylva
