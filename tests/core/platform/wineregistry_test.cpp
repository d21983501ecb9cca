/*
 * Checks how a folder is found in the text of a Wine registry. The table cases each write a
 * system.reg into a scratch prefix, ask for the simulator's folder there and compare it with a
 * path below the same prefix. The remaining tests feed a registry text straight to the lookup, try
 * prefixes without a registry, and change the environment to see which prefix is chosen.
 */
#include "core/platform/wineregistry.h"
#include "fixtures/scratchfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

constexpr char header[] = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n";
// Four backslashes here are two in the file, and the registry format writes a single backslash as
// two. The key read is therefore Software\Microsoft\Microsoft Games\Flight Simulator\9.0.
constexpr char simulatorKey[] =
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0] 1700000000\n"
    "#time=1da0c0ffee\n";

struct RegistryCase {
    const char* name;
    std::string body;
    std::string expected; // below the prefix "/p"; empty when nothing is found
};

class SimulatorFolderTest : public ::testing::TestWithParam<RegistryCase> {
  protected:
    test::ScratchFolder scratch{"sylva-wine-"};
    // Initialised from scratch, so it must stay declared after it.
    fs::path prefix = scratch.path();
};

TEST_P(SimulatorFolderTest, FindsTheExePathInThePrefix) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the lookup reads it.
    std::ofstream(prefix / "system.reg", std::ios::binary) << header << GetParam().body;
    // An empty expectation must stay empty; with the prefix put before it, the test would demand
    // the prefix itself.
    std::string expected = GetParam().expected.empty() ? "" : prefix.string() + GetParam().expected;
    EXPECT_EQ(simulatorFolderInPrefix(prefix), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatorFolderTest,
    ::testing::Values(
        RegistryCase{"Plain",
                     std::string(simulatorKey) +
                         "\"Exe Path\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS9\"\n",
                     "/dosdevices/c:/Program Files/Microsoft Games/FS9"},
        RegistryCase{"TrailingBackslashStays", std::string(simulatorKey) + "\"Exe Path\"=\"D:\\\\FS9\\\\\"\n",
                     "/dosdevices/d:/FS9/"},
        RegistryCase{"NamesWithoutLetterCase",
                     "[SOFTWARE\\\\microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0] 1\n"
                     "\"Version\"=\"9.1\"\n\"exe PATH\"=\"E:\\\\Games\\\\FS9\"\n",
                     "/dosdevices/e:/Games/FS9"},
        RegistryCase{
            "SixtyFourBitPrefix",
            "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0] 1\n"
            "\"Exe Path\"=\"C:\\\\FS9\"\n",
            "/dosdevices/c:/FS9"},
        RegistryCase{"EscapesUndone",
                     std::string(simulatorKey) +
                         "\"Exe Path\"=\"C:\\\\Caf\\x00e9 \\\"FS\\\" \\xd83d\\xde00\"\n",
                     "/dosdevices/c:/Caf\xc3\xa9 \"FS\" \xf0\x9f\x98\x80"},
        RegistryCase{"CarriageReturns",
                     "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0] 1\r\n"
                     "\"Exe Path\"=\"C:\\\\FS9\"\r\n",
                     "/dosdevices/c:/FS9"},
        RegistryCase{"ExpandableString", std::string(simulatorKey) + "\"Exe Path\"=str(2):\"C:\\\\FS9\"\n",
                     "/dosdevices/c:/FS9"},
        RegistryCase{"NumberValueIsNoFolder", std::string(simulatorKey) + "\"Exe Path\"=dword:00000001\n",
                     ""},
        RegistryCase{"ValueOfASubkeyDoesNotCount",
                     "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0\\\\Sub] 1\n"
                     "\"Exe Path\"=\"C:\\\\FS9\"\n",
                     ""},
        RegistryCase{"ValueOfAnotherKeyDoesNotCount",
                     "[Software\\\\Other] 1\n\"Exe Path\"=\"C:\\\\FS9\"\n" + std::string(simulatorKey) +
                         "\"X\"=\"1\"\n",
                     ""},
        RegistryCase{"NoDriveLetter", std::string(simulatorKey) + "\"Exe Path\"=\"\\\\\\\\server\\\\fs9\"\n",
                     ""},
        RegistryCase{"UnclosedString", std::string(simulatorKey) + "\"Exe Path\"=\"C:\\\\FS9\n", ""},
        RegistryCase{"ValueTooLong",
                     std::string(simulatorKey) + "\"Exe Path\"=\"C:" + std::string(2046, 'a') + "\"\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WineRegistryTest, MissingFileGivesNoFolder) {
    EXPECT_EQ(simulatorFolderInPrefix(fs::temp_directory_path() / "sylva-no-such-prefix"), "");
    EXPECT_EQ(simulatorFolderInPrefix(""), "");
}

TEST(WineRegistryTest, DefaultValueAndOctalEscapes) {
    // The file text holds \101 and \t as escapes: octal 101 is 65, the letter A, so the value
    // reads as a, A, tab, b.
    std::string text = "[Key] 1\n@=\"default\"\n\"Name\"=\"a\\101\\tb\"\n";
    EXPECT_EQ(findRegistryString(text, "key", ""), "default");
    EXPECT_EQ(findRegistryString(text, "Key", "name"), "aA\tb");
    EXPECT_EQ(findRegistryString(text, "Key", "other"), std::nullopt);
}

TEST(WineRegistryTest, PrefixComesFromTheEnvironment) {
    const char* saved = std::getenv("WINEPREFIX");
    // Copied, because the setenv and unsetenv calls below may invalidate the pointer that getenv
    // returned.
    std::string savedValue = saved ? saved : "";
    ::setenv("WINEPREFIX", "/tmp/some-prefix", 1);
    EXPECT_EQ(winePrefix(), fs::path("/tmp/some-prefix"));
    ::unsetenv("WINEPREFIX");
    if (const char* home = std::getenv("HOME"); home && *home) {
        EXPECT_EQ(winePrefix(), fs::path(home) / ".wine");
    }
    if (saved)
        ::setenv("WINEPREFIX", savedValue.c_str(), 1);
}

} // namespace
} // namespace sylva
