/*
 * Checks how the settings are loaded from and saved to Sylva.ini. A load reads the text into a
 * store, turns it into typed values, adds defaults for what is lacking and writes the result back
 * if the file exists; a save puts the values into the same store and writes it. Most tests write a
 * small file, load it and look at the values, the store or the bytes on disk. The last ones follow
 * the password, which is sealed with a key kept in a separate file, through several loads and
 * saves.
 */
#include "core/settings/settingsfile.h"

#include "core/platform/errortext.h"
#include "core/platform/secretstore.h"
#include "core/settings/inifile.h"
#include "core/settings/placemarks.h"
#include "fixtures/filesizelimit.h"
#include "fixtures/scratchfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// What a run over an empty Sylva.ini leaves in it, with the simulator in "/sim".
const char* const filledFile = R"([Houses]
Density.1-2=20
Density.3-5=0
Density.6-8=0
Density.9-12=0

[Vegetation]
Type1=1
Type2=2
Type1.max_height=24.000000
Type1.min_height=12.000000
Type2.max_height=24.000000
Type2.min_height=12.000000
Relative_Density=20
Overall_Density=100

[Textures]
Houses=
Row_Houses=

[LibObjects]
XMLFile=/sim/Autogen/Default.xml

[AutoVeg]
Type=fixed_number
Number=600
Width=10.000000
Threshold=0.650000
PopUp=1
H_min=0.250000
H_max=0.550000
S_min=0.050000
S_max=0.500000
V_min=0.000000
V_max=0.900000

[VegOptimise]
Type=fixed_number
Number=600
Width=10.000000
PopUp=1
Random_Pos=0
Random_Size=0

[PolyTree]
Type=fixed_number
Number=600
Width=10.000000
PopUp=1
Random_Pos=0
Random_Size=0

[Sylva]
Flip_Bitmap=false
RecentFiles=8
Rotate=5.000000

[HouseLine]
Length=15.000000
Width=20.000000
Distance=20.000000
Direction=0.000000
Variation_Length=10.000000
Variation_Width=15.000000
Variation_Distance=10.000000
Variation_Direction=5.000000
Side=0.000000
PopUp=1

[RowHouseLine]
Length=15
Width=20
Distance=20
Direction=0
Variation_Length=10
Variation_Width=15
Variation_Distance=10
Variation_Direction=5
Side=0
PopUp=1

[LibObjectLine]
Distance=20
Direction=0
Variation_Distance=10
Variation_Direction=5
Side=0
PopUp=1

[XMLObjectLine]
Distance=20
Direction=0
Variation_Distance=10
Variation_Direction=5
Side=0
PopUp=1

[Scenery]
Textures=/sim/Texture

[XMLObjects]
bglcomp=C:\Program Files\FS2004SDK\BGLCOMP_SDK\bglcomp.exe
LOD=8
Location=Texture
Delete_BGLs=1
Delete_Temp=1

[Colours]
HouseFrame=black
HouseFront=white
HouseFill=red
RowHouseFrame=black
RowHouseFront=white
RowHouseFill=magenta
LibObjectFrame=black
LibObjectFront=white
LibObjectFill=cyan
XMLObjectFrame=black
XMLObjectFront=white
XMLObjectFill=blue
VegAreaFrame=green
VegAreaFront=green
VegAreaFill=green
SelectedFrame=yellow
SelectedFront=white
SelectedFill=yellow

[XMLLibraries]
Library.0=

[NetSync]
Name=vfr
Pass=
PassFile=
Script=
Dir=
Timeout=60
RunTimeout=3600

[VectorImport]
ForestFilter=landuse = 'forest' OR "natural" = 'wood'
BuildingFilter=building IS NOT NULL AND building <> 'no'
MinHouseWidth=3.000000
MaxHouseArea=1000.000000
ClearAroundBuildings=1
ClearDistance=5.000000

[Placemarks]
Placemark.0=

)";

// Gives each test a scratch folder with a working folder and a key path of its own, so nothing
// reaches the user's real settings. The simulator folder is only used to build paths and need not
// exist.
class SettingsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder / "work");
        environment.workingFolder = (folder / "work").string();
        environment.simulatorFolder = "/sim";
        // The folders of this path are not created here; sealing a password has to create them,
        // and one test checks the access rights they get.
        environment.secretKeyFile = folder / "config" / "sylva" / "secret.key";
    }

    fs::path iniPath() const { return folder / "work" / "Sylva.ini"; }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the bytes are on disk before the next load.
    void writeIni(const std::string& bytes) { std::ofstream(iniPath(), std::ios::binary) << bytes; }
    std::string readIni() const {
        std::ifstream in(iniPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // One construction of a tile model: a fresh store loading the file.
    // True when there was no file, which the load leaves unwritten.
    bool load() {
        // Only the store and the placemarks start anew. Settings and parameters go in as the last
        // load or the test left them, and the load puts its values over them.
        ini = IniFile();
        placemarks = PlacemarkList();
        loaded = loadSettings(ini, settings, parameters, placemarks, environment);
        return loaded.problem == IniProblem::Missing;
    }
    // Saves through the store of the last load, so keys the program does not know are written back
    // with the rest.
    bool save() { return saveSettings(ini, settings, parameters, placemarks, environment).ok(); }

    // Has to stand before folder, which is initialised from its path.
    test::ScratchFolder scratch{"sylva-settings-"};
    fs::path folder = scratch.path();
    // What the write back of the last load gave.
    IniStatus loaded;
    SettingsEnvironment environment;
    IniFile ini;
    Settings settings;
    AutogenSettings parameters;
    PlacemarkList placemarks;
};

TEST_F(SettingsFileTest, EveryRunLeavesTheFileFilledWithEveryDefaultInOrder) {
    // Starting in a folder writes nothing there; the store read is what the folder's file takes.
    EXPECT_TRUE(load());
    EXPECT_FALSE(fs::exists(iniPath()));
    EXPECT_EQ(settings.recentFiles, 8);
    // The load has already set the store's path, so the store can be written as it is. The
    // following loads then find a complete file, and each must leave the same bytes.
    ASSERT_TRUE(ini.writeFile().ok());
    for (int run = 1; run <= 3; ++run) {
        EXPECT_FALSE(load());
        EXPECT_EQ(ini.path(), iniPath());
        EXPECT_EQ(readIni(), filledFile) << "run " << run;
        // The built-in value is 10, but the default for the file is 8. Seeing 8 shows that the
        // setting took the value that went through the store.
        EXPECT_EQ(settings.recentFiles, 8);
        EXPECT_EQ(settings.houseLine.variationWidth, 15.0f);
        EXPECT_EQ(settings.rowHouseLine.variationDistance, 10.0f);
        EXPECT_EQ(settings.libObjectLine.variationDirection, 5.0f);
        // The lengths and widths of library and XML object lines are not in the file.
        EXPECT_EQ(settings.libObjectLine.variationWidth, 20.0f);
        EXPECT_EQ(settings.xmlObjectLine.length, 15.0f);
    }
}

// Without a simulator folder no autogen library is named (a path built from the empty folder
// would point at the root); a library the file names is still read.
TEST_F(SettingsFileTest, NoSimulatorFolderLeavesTheLibraryUnchosen) {
    environment.simulatorFolder = "";
    // An empty file, unlike an absent one, is read and then filled.
    writeIni("");
    load();
    EXPECT_EQ(settings.libObjectsXmlFile, "");
    // The texture path is joined from the empty folder and "/Texture", whereas the library stays
    // empty under the same condition.
    EXPECT_EQ(settings.sceneryTextures, "/Texture");
    writeIni("[LibObjects]\nXMLFile=/data/Default.xml\n");
    load();
    EXPECT_EQ(settings.libObjectsXmlFile, "/data/Default.xml");
}

TEST_F(SettingsFileTest, WorkingFolderIsTakenAtLoad) {
    // Without a working folder the path is relative, so it depends on the process's current
    // folder.
    environment.workingFolder = "";
    EXPECT_EQ(settingsFilePath(environment), fs::path("Sylva.ini"));
    environment.workingFolder = "/data/tiles";
    EXPECT_EQ(settingsFilePath(environment), fs::path("/data/tiles/Sylva.ini"));
}

// The check is a function because each case looks at a field of a different type, in the settings
// or in the tile parameters.
struct ValueCase {
    const char* name;
    const char* fileText;
    std::function<void(const Settings&, const AutogenSettings&)> check;
};

// Combines the fixture with the parameter interface alone. TestWithParam would bring in a second
// testing::Test, as SettingsFileTest already has one.
class SettingsValueTest : public SettingsFileTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValueTest, ReadsTheValueByItsType) {
    writeIni(GetParam().fileText);
    load();
    GetParam().check(settings, parameters);
}

// How a text is read depends on the key, not on its look. The length of a row house line is read
// as a whole number, so "12.500000" gives 12, while the house line keeps 12.5. A mode is a fixed
// number only if the text says so in whatever case; other text means fixed width. A flag is on for
// any number but zero.
INSTANTIATE_TEST_SUITE_P(
    Types, SettingsValueTest,
    ::testing::Values(
        ValueCase{"FlipInCapitalsIsOn", "[Sylva]\nFlip_Bitmap=TRUE\n",
                  [](const Settings& s, const AutogenSettings&) { EXPECT_TRUE(s.flipBitmap); }},
        ValueCase{"FlipYesIsOff", "[Sylva]\nFlip_Bitmap=yes\n",
                  [](const Settings& s, const AutogenSettings&) { EXPECT_FALSE(s.flipBitmap); }},
        ValueCase{"ChoiceIgnoresCase", "[AutoVeg]\nType=Fixed_Number\n",
                  [](const Settings& s, const AutogenSettings&) {
                      EXPECT_EQ(s.autoVeg.type, AreaMode::FixedNumber);
                  }},
        ValueCase{"ChoiceFixedWidth", "[VegOptimise]\nType=fixed_width\n",
                  [](const Settings& s, const AutogenSettings&) {
                      EXPECT_EQ(s.vegOptimise.type, AreaMode::FixedWidth);
                  }},
        ValueCase{"ChoiceOtherTextIsFixedWidth", "[PolyTree]\nType=whatever\n",
                  [](const Settings& s, const AutogenSettings&) {
                      EXPECT_EQ(s.polyTree.type, AreaMode::FixedWidth);
                  }},
        ValueCase{"IntRealDropsTheFraction", "[RowHouseLine]\nLength=12.500000\n[HouseLine]\nLength=12.5\n",
                  [](const Settings& s, const AutogenSettings&) {
                      EXPECT_EQ(s.rowHouseLine.length, 12.0f);
                      EXPECT_EQ(s.houseLine.length, 12.5f);
                  }},
        ValueCase{"RealIntTruncatesTowardZero", "[HouseLine]\nSide=1\n[VegOptimise]\nRandom_Pos=-3.9\n",
                  [](const Settings& s, const AutogenSettings&) {
                      // Side is held as an int but its text is read as a real number and then cut
                      // toward zero, just as -3.9 becomes -3 for the random position.
                      EXPECT_EQ(s.houseLine.side, 1);
                      EXPECT_EQ(s.vegOptimise.randomPos, -3.0f);
                  }},
        ValueCase{"RealIntBeyondRangeSaturates", "[HouseLine]\nSide=-1e30\n",
                  [](const Settings& s, const AutogenSettings&) {
                      // Casting a real number outside the range of int is undefined in C++, so
                      // such values have to be limited first. -1e30 gives the smallest int, and
                      // "nan" in the next case gives 0.
                      EXPECT_EQ(s.houseLine.side, std::numeric_limits<int>::min());
                  }},
        ValueCase{"RealIntNotANumberIsZero", "[HouseLine]\nSide=nan\n",
                  [](const Settings& s, const AutogenSettings&) { EXPECT_EQ(s.houseLine.side, 0); }},
        ValueCase{"FlagOnWhenNotZero", "[AutoVeg]\nPopUp=0\n[XMLObjects]\nDelete_BGLs=2\n",
                  [](const Settings& s, const AutogenSettings&) {
                      EXPECT_FALSE(s.autoVeg.popUp);
                      EXPECT_TRUE(s.xmlObjects.deleteBgls);
                  }},
        ValueCase{"TextThatIsNoNumberReadsAsZero", "[AutoVeg]\nThreshold=abc\n[Houses]\nDensity.1-2=x\n",
                  [](const Settings& s, const AutogenSettings& p) {
                      EXPECT_EQ(s.autoVeg.threshold, 0.0f);
                      EXPECT_EQ(p.houseDensity1to2, 0);
                  }},
        ValueCase{"Textures", "[Textures]\nHouses=roofs\nRow_Houses=\n",
                  [](const Settings&, const AutogenSettings& p) {
                      EXPECT_EQ(p.houseTexture, "roofs");
                      EXPECT_EQ(p.rowHouseTexture, "");
                  }},
        ValueCase{"Libraries",
                  "[XMLLibraries]\nLibrary.0=/lib/a.xml\nLibrary.1=/lib/b.xml\nLibrary.2=\nLibrary.3=/c\n",
                  [](const Settings& s, const AutogenSettings&) {
                      // The list ends at the first empty entry, so Library.3 is not taken although
                      // it has a value.
                      EXPECT_EQ(s.xmlLibraries, (std::vector<std::string>{"/lib/a.xml", "/lib/b.xml"}));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, LoadKeepsKeysItDoesNotReadAndAddsTheMissingOnes) {
    writeIni("[XMLLibraries]\nLibrary.0=/a\nLibrary.2=/c\n[Custom]\nmine=1\n");
    load();
    // Library.1 is missing, so reading ends after one entry and Library.2 is not used. It stays in
    // the file, and the empty Library.1 is added behind it, because new keys go to the end of
    // their section.
    EXPECT_EQ(settings.xmlLibraries, std::vector<std::string>{"/a"});
    std::string text = readIni();
    EXPECT_NE(text.find("[XMLLibraries]\nLibrary.0=/a\nLibrary.2=/c\nLibrary.1=\n\n"), std::string::npos)
        << text;
    // The unknown section keeps its place, and sections that were lacking follow after it.
    EXPECT_NE(text.find("[Custom]\nmine=1\n\n[Houses]\n"), std::string::npos) << text;
}

TEST_F(SettingsFileTest, SaveWritesEachTypeInItsForm) {
    writeIni("");
    load();
    settings.flipBitmap = true;
    settings.autoVeg.type = AreaMode::FixedWidth;
    settings.autoVeg.popUp = false;
    settings.houseLine.side = 1;
    // The default of this key is written as "15", but a saved value has six decimals. It still
    // loads as 12, because the whole-number read stops at the point.
    settings.rowHouseLine.length = 12.0f;
    settings.autoVeg.threshold = 0.65f;
    settings.xmlLibraries = {"/lib/one.xml", "/lib/two.xml"};
    parameters.houseTexture = "roofs";
    ASSERT_TRUE(save());
    std::string text = readIni();
    // Most of these texts span several lines, so they check neighbours and order as well as the
    // form of the value. The blank line after Library.1 shows that the list is written without an
    // empty entry at its end.
    for (const char* expected :
         {"Flip_Bitmap=true\n", "[AutoVeg]\nType=fixed_width\n", "Threshold=0.650000\nPopUp=0\n",
          "Variation_Direction=5.000000\nSide=1\n", "[RowHouseLine]\nLength=12.000000\n",
          "[Textures]\nHouses=roofs\nRow_Houses=\n",
          "[XMLLibraries]\nLibrary.0=/lib/one.xml\nLibrary.1=/lib/two.xml\n\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(SettingsFileTest, SavedSettingsLoadBackUnchanged) {
    writeIni("");
    load();
    // The numbers survive six decimals: a text such as "0.400000" reads back as the same float, so
    // the comparison below can be exact.
    settings.autoVeg = {AreaMode::FixedWidth, 250, 12.5f, 0.4f, false, 0.1f, 0.2f, 0.3f, 0.4f, 0.05f, 0.95f};
    settings.polyTree.randomSize = 7.0f;
    settings.recentFiles = 12;
    settings.houseLine.direction = -30.5f;
    settings.libObjectLine.side = 2;
    settings.xmlObjects.lod = 13;
    settings.xmlObjects.bglcomp = "/opt/sdk/bglcomp.exe";
    settings.selectedColours.fill = "orange";
    // The password contains a bar and an equals sign, characters that separate things elsewhere in
    // the file, and must come back unchanged.
    settings.netSync = {"pilot", "pa|ss=word", "https://sync.example/script.php", "/data/tiles", 60,
                        3600,    "",           "/home/pilot/.sylva-pass"};
    settings.xmlLibraries = {"/lib/one.xml"};
    parameters.vegetationType2 = 5;
    parameters.type1MinHeight = 8.25f;
    parameters.rowHouseTexture = "rows";
    ASSERT_TRUE(save());

    // Taken before the load, which writes over the originals.
    Settings saved = settings;
    AutogenSettings savedParameters = parameters;
    load();
    EXPECT_EQ(settings, saved);
    EXPECT_EQ(parameters, savedParameters);
}

TEST_F(SettingsFileTest, ReadsAndWritesPlacemarksLast) {
    writeIni("[Placemarks]\nPlacemark.0=home|/tiles/a|b\nPlacemark.1=away\nPlacemark.3=lost|/x\n");
    load();
    // Number 2 is missing, so "lost" is not read, and the save drops it from the file.
    ASSERT_EQ(placemarks.items().size(), 2u);
    EXPECT_EQ(placemarks.items()[0], (Placemark{"home", "/tiles/a|b"}));
    EXPECT_EQ(placemarks.items()[1], (Placemark{"away", ""}));
    ASSERT_TRUE(save());
    std::string text = readIni();
    // "away" had no bar and gets one on saving, with an empty path behind it. The section stood
    // first in the file and ends up last, because it is removed and written anew.
    const std::string tail = "[Placemarks]\nPlacemark.0=home|/tiles/a|b\nPlacemark.1=away|\n\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// An existing file that cannot be read must not be replaced by an empty one.
TEST_F(SettingsFileTest, UnreadableFileIsLeftInPlace) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in its file system";
#else
    // A named pipe exists at the path but is no ordinary file, and opening one for reading
    // normally waits for a writer. The load has to report it as unreadable and return without
    // waiting.
    ASSERT_EQ(::mkfifo(iniPath().c_str(), 0600), 0);
    load();
    // If the load had written its defaults, an ordinary file would now stand in place of the pipe.
    EXPECT_EQ(fs::status(iniPath()).type(), fs::file_type::fifo);
    EXPECT_EQ(loaded.problem, IniProblem::Unreadable);
    EXPECT_EQ(iniProblemText(loaded.problem), "Unable to open ini file.");
    // 10 is the built-in value; the default of the file would be 8. The settings were therefore
    // not filled from an empty store.
    EXPECT_EQ(settings.recentFiles, 10) << "built-in values stay in force";
#endif
}

// A file that already holds every setting is not written at all, so a read-only one that is
// complete costs nothing; one that lacks settings and cannot take them says why.
TEST_F(SettingsFileTest, LoadWritesBackOnlyWhatTheFileLacked) {
    ASSERT_TRUE(load()) << "no file yet";
    ASSERT_TRUE(save());
    load();
    ASSERT_TRUE(loaded.ok());
    // The state to compare with is taken after one more load, when nothing is left to add.
    const auto written = fs::last_write_time(iniPath());
    struct stat before {};
    ASSERT_EQ(::stat(iniPath().c_str(), &before), 0);
    load();
    EXPECT_TRUE(loaded.ok());
    struct stat after {};
    ASSERT_EQ(::stat(iniPath().c_str(), &after), 0);
    // A replacement file would have another inode, even when it is written within the resolution
    // of the time stamp. The time below covers writing in place.
    EXPECT_EQ(after.st_ino, before.st_ino) << "a complete file is not replaced";
    EXPECT_EQ(fs::last_write_time(iniPath()), written);

    writeIni("[General]\n");
    {
        // Limits file size to 16 bytes until the brace closes, which makes the write fail partway
        // as on a full disk. The 10 bytes already in the file must survive in full, so the new
        // content cannot be written directly over them.
        test::FileSizeLimit full(16);
        load();
    }
    EXPECT_EQ(loaded.problem, IniProblem::Unwritable);
    EXPECT_EQ(loaded.reason, errorText(EFBIG));
    EXPECT_EQ(readIni(), "[General]\n") << "no half-written file is left";
}

TEST_F(SettingsFileTest, SaveThatCannotWriteSaysWhyAndLeavesTheFile) {
    load();
    const std::string before = readIni();
    settings.recentFiles = 3;
    IniStatus saved;
    {
        test::FileSizeLimit full(16);
        // Calls saveSettings itself, since save() reduces the status to true or false and the
        // reason is needed here.
        saved = saveSettings(ini, settings, parameters, placemarks, environment);
    }
    EXPECT_EQ(saved.problem, IniProblem::Unwritable);
    EXPECT_EQ(saved.reason, errorText(EFBIG));
    EXPECT_EQ(readIni(), before);
}

TEST_F(SettingsFileTest, PasswordIsNeverStoredInClearText) {
    writeIni("");
    load();
    settings.netSync.pass = "s3cret-pass";
    ASSERT_TRUE(save());
    EXPECT_EQ(readIni().find("s3cret"), std::string::npos);
    const std::string stored = ini.getString("NetSync", "Pass").value;
    ASSERT_TRUE(stored.starts_with("sealed:")) << stored;
    // The prefix "sealed:" has 7 characters, so the check for hexadecimal digits starts at index
    // 7.
    EXPECT_EQ(stored.find_first_not_of("0123456789abcdef", 7), std::string::npos);
    // The key file may be read and written by its owner only, and the folder around it is closed
    // to others too. The mask drops special bits such as set-user-id, which do not matter here.
    EXPECT_EQ(fs::status(environment.secretKeyFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(environment.secretKeyFile.parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);

    // A load from the file opens the sealed text with the same key and gives the password back.
    load();
    EXPECT_EQ(settings.netSync.pass, "s3cret-pass");
}

TEST_F(SettingsFileTest, ClearTextPasswordOfAnOlderFileIsUsedAndProtected) {
    writeIni("[NetSync]\nPass=hunter2\n");
    load();
    EXPECT_EQ(settings.netSync.pass, "hunter2");
    // A text that is not sealed is taken as the password itself, and the load's write back already
    // holds the sealed form, without waiting for a save.
    EXPECT_EQ(readIni().find("hunter2"), std::string::npos) << "the load writes the file back at once";
    load();
    EXPECT_EQ(settings.netSync.pass, "hunter2");
}

// A Sylva.ini shared between users (or machines): each user's key is another.
TEST_F(SettingsFileTest, AValueSealedForAnotherUserIsNeverTakenAsClearTextNorRewritten) {
    writeIni("");
    load();
    settings.netSync.pass = "elsewhere";
    ASSERT_TRUE(save());
    const std::string sealed = ini.getString("NetSync", "Pass").value;
    // Uses the key file made by the save above, so its sealed text belongs to the first user.
    SecretStore ownKey(environment.secretKeyFile);
    // What an older version wrote: the same sealed value without its prefix.
    const std::string unprefixed = ownKey.protect("elsewhere").value();
    const SettingsEnvironment own = environment;
    // Another key path stands for another user, whose key cannot open either of the two texts.
    environment.secretKeyFile = folder / "other" / "sylva" / "secret.key";
    for (const std::string& stored : {sealed, unprefixed}) {
        writeIni("[NetSync]\nPass=" + stored + "\n");
        load();
        EXPECT_NE(readIni().find("Pass=" + stored + "\n"), std::string::npos);
        // The password counts as unset, and the text that could not be opened is kept in a field
        // of its own. That field is what the save writes back, so changing other settings does not
        // destroy the first user's password.
        EXPECT_EQ(settings.netSync.pass, "") << stored;
        EXPECT_EQ(settings.netSync.passSealedElsewhere, stored);
        ASSERT_TRUE(save());
        EXPECT_EQ(ini.getString("NetSync", "Pass").value, stored)
            << "saving other settings keeps it as it is";
    }

    // Its own user still opens both, and the older value gets its prefix.
    environment = own;
    // The file still holds the unprefixed text from the last pass of the loop. The first user's
    // key opens it, and the load writes it back with the prefix.
    load();
    EXPECT_EQ(settings.netSync.pass, "elsewhere");
    EXPECT_TRUE(ini.getString("NetSync", "Pass").value.starts_with("sealed:"));
    // A new password given by the other user replaces it.
    environment.secretKeyFile = folder / "other" / "sylva" / "secret.key";
    load();
    // A password entered now takes precedence over the kept text, which would otherwise be written
    // back once more.
    settings.netSync.pass = "mine";
    ASSERT_TRUE(save());
    load();
    EXPECT_EQ(settings.netSync.pass, "mine");
}

TEST_F(SettingsFileTest, WithoutAKeyThePasswordIsNotStored) {
    // An ordinary file stands where a folder would be needed, so the key file cannot be created.
    std::ofstream(folder / "blocker").close();
    environment.secretKeyFile = folder / "blocker" / "sylva" / "secret.key";
    writeIni("[NetSync]\nPass=hunter2\n");
    load();
    // The password still works for this run, but with no key to seal it the store gets an empty
    // value; the clear text is removed from the file by the load.
    EXPECT_EQ(settings.netSync.pass, "hunter2");
    EXPECT_EQ(readIni().find("hunter2"), std::string::npos);
    ASSERT_TRUE(save());
    EXPECT_EQ(ini.getString("NetSync", "Pass").value, "");
}

} // namespace
} // namespace sylva
