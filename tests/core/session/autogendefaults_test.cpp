// The autogen parameters a new tile takes go through Sylva.ini's plain form and back unchanged.
#include "core/session/autogendefaults.h"
#include "core/session/session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// An empty stored name becomes the text "Default" with length 0, and the length is what marks it
// as unset: converting back must give the empty name again, not the word.
TEST(AutogenDefaultsTest, TextureNamesKeepTheirStoredLengthThroughTheSettingsForm) {
    AutogenSettings stored;
    stored.houseTexture = "roofs";
    stored.rowHouseTexture = "";
    stored.type2MaxHeight = 31.5f;
    const AutogenParameters parameters = autogenParametersFrom(stored);
    EXPECT_EQ(parameters.houseTexture.text, "roofs");
    EXPECT_EQ(parameters.houseTexture.length, 5);
    EXPECT_EQ(parameters.rowHouseTexture.text, "Default");
    EXPECT_EQ(parameters.rowHouseTexture.length, 0);
    EXPECT_EQ(parameters.type2MaxHeight, 31.5f);
    EXPECT_EQ(autogenSettingsFrom(parameters), stored);

    // A name longer than the file can hold is cut where the tile file would cut it.
    stored.houseTexture = std::string(TextureName::maxLength + 10, 'x');
    EXPECT_EQ(autogenSettingsFrom(autogenParametersFrom(stored)).houseTexture,
              std::string(TextureName::maxLength, 'x'));
}

TEST(AutogenDefaultsTest, TheSessionSavesItsDefaultsAndTheNextSessionGivesThemToANewTile) {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and pattern names the
    // new folder afterwards.
    std::string pattern = (fs::temp_directory_path() / "sylva-session-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const SettingsEnvironment environment{pattern, "/sim", fs::path(pattern) / "key"};
    RecordedMessages messages;
    {
        // The folder has no settings yet, so this session starts with plain defaults. The braces
        // end it before the next one starts, so the values below can only have come through the
        // saved settings.
        Session session(messages, environment);
        EXPECT_EQ(session.autogenDefaults, AutogenParameters{});
        session.autogenDefaults.houseDensity6to8 = 4;
        session.autogenDefaults.houseTexture.set("roofs");
        ASSERT_TRUE(session.saveSettings());
    }
    Session next(messages, environment);
    EXPECT_EQ(next.autogenDefaults.houseDensity6to8, 4);
    // settingValue() gives the name in the form the settings store.
    EXPECT_EQ(next.autogenDefaults.houseTexture.settingValue(), "roofs");
    fs::remove_all(pattern);
}

} // namespace
} // namespace sylva
