// Coordinates as typed, the Open by Coordinates values and the simulator's position answers.
#include "core/tiles/coordinatetext.h"
#include "core/tiles/openbycoordinatesform.h"
#include "core/tiles/simulatorposition.h"
#include "core/tiles/tilename.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <map>

namespace sylva {
namespace {

TEST(CoordinateText, ParsesTheFormatsUsersType) {
    // Minutes and seconds must stay below 60, a fraction may stand only in the last part, and a
    // sign only in front. 47 30 36 gives 47 + 30/60 + 36/3600 = 47.51. The degree sign's literal
    // is split because its hex escape would otherwise swallow the digits that follow.
    const struct {
        const char* text;
        std::optional<double> degrees;
    } cases[] = {
        {"47.5", 47.5},
        {"  8.25 ", 8.25},
        {"47,5", 47.5},
        {"-47.5", -47.5},
        {"+12", 12.0},
        {"47 30", 47.5},
        {"47 30 36", 47.51},
        {"47:30:36", 47.51},
        {"47\xC2\xB0"
         "30'36\"",
         47.51},
        {"-8 15", -8.25},
        {"47 30.5", 47.0 + 30.5 / 60.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"N47", std::nullopt},
        {"47.5x", std::nullopt},
        {"47 60", std::nullopt},
        {"47 30 60", std::nullopt},
        {"47.5 30", std::nullopt},
        {"1 2 3 4", std::nullopt},
        {"47 -30", std::nullopt},
        {"1e3", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<double> parsed = parseCoordinate(c.text);
        // Stopping here on a mismatch keeps the dereference of the expected value below valid.
        ASSERT_EQ(parsed.has_value(), c.degrees.has_value()) << c.text;
        if (parsed) {
            EXPECT_NEAR(*parsed, *c.degrees, 1e-12) << c.text;
        }
    }
}

TEST(CoordinateText, ShowsMagnitudesWithoutTrailingZeros) {
    // The text has to avoid exponents, since parseCoordinate refuses input such as 1e3; negative
    // zero must lose its sign.
    EXPECT_EQ(formatDegrees(47.5), "47.5");
    EXPECT_EQ(formatDegrees(8.0), "8");
    EXPECT_EQ(formatDegrees(0.0), "0");
    EXPECT_EQ(formatDegrees(47.51), "47.51");
    EXPECT_EQ(formatDegrees(-0.0), "0");
    // However large, a value shown reads back as itself.
    EXPECT_DOUBLE_EQ(*parseCoordinate(formatDegrees(1e80)), 1e80);
}

TEST(OpenByCoordinatesForm, HemispheresSignTheCoordinates) {
    // With no open tile the form starts at 0, 0 in the north and east.
    OpenByCoordinatesForm form({}, "/textures");
    EXPECT_EQ(form.latitudeText(), "0");
    EXPECT_EQ(form.tileName(), tileNameAt(0.0, 0.0));
    form.setLatitudeText("47.5");
    form.setLongitudeText("8.5");
    EXPECT_EQ(form.tileName(), tileNameAt(47.5, 8.5));
    // The typed text stays a magnitude, and the hemisphere flag supplies the sign when the tile
    // name is worked out.
    form.setSouth(true);
    EXPECT_EQ(form.tileName(), tileNameAt(-47.5, 8.5));
    form.setWest(true);
    EXPECT_EQ(form.tileName(), tileNameAt(-47.5, -8.5));
}

TEST(OpenByCoordinatesForm, ANegativeValueFlipsItsHemisphere) {
    OpenByCoordinatesForm form({}, "");
    // The minus sign is moved out of the text into the flag, so the field shows 47.5 and south is
    // set.
    form.setLatitudeText("-47.5");
    EXPECT_EQ(form.latitudeText(), "47.5");
    EXPECT_TRUE(form.south());
    form.setLatitudeText("-47.5"); // negative of south is north
    EXPECT_FALSE(form.south());
    form.setLongitudeText("-8 30");
    EXPECT_EQ(form.longitudeText(), "8.5");
    EXPECT_TRUE(form.west());
    EXPECT_EQ(form.tileName(), tileNameAt(47.5, -8.5));
}

TEST(OpenByCoordinatesForm, ATypedTileNameStaysUntilACoordinateChanges) {
    OpenByCoordinatesForm form({}, "/t");
    form.setTileName("003321112320000Su");
    EXPECT_EQ(form.directBitmap(), std::filesystem::path("/t/003321112320000Su.bmp"));
    EXPECT_EQ(form.searchTarget(), "003321112320000Su.bmp");
    // Half-typed or impossible coordinates leave the name alone.
    form.setLatitudeText("47.");
    // A trailing point still parses, as 47, so this input does replace the typed name.
    EXPECT_EQ(form.tileName(), tileNameAt(47.0, 0.0));
    form.setTileName("003321112320000Su");
    // Neither text is a usable coordinate: one does not parse and the other lies beyond 180
    // degrees, so the name set just before must survive both.
    form.setLatitudeText("abc");
    form.setLongitudeText("181");
    EXPECT_EQ(form.tileName(), "003321112320000Su");
}

TEST(OpenByCoordinatesForm, StartsAtTheOpenTilesCorner) {
    const std::string name = "003321112320000";
    OpenByCoordinatesForm form("/x/" + name + "su.bmp", "/t");
    // The expected hemispheres come from the signs of the tile's own north-west corner, the point
    // the form starts from.
    const TileCorner corner = tileNorthWest(name);
    EXPECT_EQ(form.tileName(), name + "Su");
    EXPECT_EQ(form.south(), corner.north < 0.0);
    EXPECT_EQ(form.west(), corner.west < 0.0);
    EXPECT_EQ(form.folder, "/t");
}

// Answers as the simulator's module gives them: eight unused characters, then the double's
// bytes in memory order.
std::string answerFor(double value) {
    // Shifting the bits out lowest byte first gives the same text on any host. The value 1.0 is
    // 0x3FF0000000000000, so its sixteen digits read 000000000000f03f, and the whole answer has 24
    // characters.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::string text = "00000000";
    for (int i = 0; i < 8; ++i) {
        // Two hex digits and the terminating null.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned>((bits >> (8 * i)) & 0xFF));
        text += pair;
    }
    return text;
}

struct ScriptedSimulator final : SimulatorConnection {
    std::map<int, std::string> answers;
    std::optional<std::string> request(int variable) override {
        // A variable without a scripted answer behaves like a failed request.
        auto found = answers.find(variable);
        return found == answers.end() ? std::nullopt : std::optional(found->second);
    }
};

TEST(SimulatorPosition, DecodesAndScalesBothVariables) {
    ScriptedSimulator simulator;
    // Dividing by the scale gives the raw value the reader must multiply back: 47.5 degrees is
    // stored as about 5278701.39. Variable 71 carries latitude and 72 longitude.
    simulator.answers[71] = answerFor(47.5 / (90.0 / 10001750.0));
    simulator.answers[72] = answerFor(-8.5 / (360.0 / 281474976710656.0));
    std::optional<SimulatorPosition> position = readSimulatorPosition(simulator);
    ASSERT_TRUE(position);
    EXPECT_NEAR(position->latitude, 47.5, 1e-9);
    EXPECT_NEAR(position->longitude, -8.5, 1e-9);
}

TEST(SimulatorPosition, AnyFailedOrMalformedAnswerGivesNothing) {
    ScriptedSimulator simulator;
    simulator.answers[71] = answerFor(1.0);
    // Latitude alone is not enough, as variable 72 has no answer yet.
    EXPECT_FALSE(readSimulatorPosition(simulator));
    // One character short of the full 24.
    simulator.answers[72] = answerFor(1.0).substr(0, 23);
    EXPECT_FALSE(readSimulatorPosition(simulator));
    // The length is right again, but the first byte's two digits are not hexadecimal.
    simulator.answers[72] = "00000000zz" + answerFor(1.0).substr(10);
    EXPECT_FALSE(readSimulatorPosition(simulator));
    NoSimulatorConnection none;
    EXPECT_FALSE(readSimulatorPosition(none));
}

} // namespace
} // namespace sylva
