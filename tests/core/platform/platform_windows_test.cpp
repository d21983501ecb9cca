// The Windows forms of the platform pieces: saves that replace a file whole (or refuse a read-only
// file, or one another handle holds without sharing), file times, the data-protection API, the
// simulator's registry key written with Wine's or Windows' own reg command, and paths beyond ASCII.
#include "core/platform/atomicfile.h"
#include "core/platform/availablecores.h"
#include "core/platform/filetime.h"
#include "core/platform/processors.h"
#include "core/platform/secretstore.h"
#include "core/platform/simulatorfolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>
#include <windows.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// Wine's ntdll exports wine_get_version and Windows' own does not. The library is loaded in every
// process, so its handle needs no release.
bool underWine() {
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// A scratch folder whose name holds spaces and letters beyond ASCII, so the tests using it also
// put such a path through the calls they check.
class WindowsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               (fs::path(u8"sylva Zürich ø ") += std::to_string(std::random_device{}()));
        fs::create_directories(root);
    }
    void TearDown() override {
        // Windows does not let DeleteFileW remove a read-only file, and one test leaves one
        // behind, so attributes are reset first.
        for (const auto& entry : fs::recursive_directory_iterator(root))
            ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(root);
    }
    // ASSERT_TRUE returns without a value, which a function returning a string cannot do, so a
    // failed read is only recorded and the caller goes on to compare.
    std::string read(const fs::path& path) {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(path, bytes)) << path.string();
        return bytes;
    }
    // The names in the folder, so a file left behind is named in the failure.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path root;
};

TEST_F(WindowsFolder, ASaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const fs::path file = root / fs::path(u8"tuile é.agn");
    ASSERT_TRUE(writeFileAtomically(file, "first").ok());
    // The first save finds no file and the second finds one, so both creating and replacing are
    // covered.
    ASSERT_TRUE(writeFileAtomically(file, "second, longer").ok());
    EXPECT_EQ(read(file), "second, longer");
    EXPECT_EQ(entries().size(), 1u) << ::testing::PrintToString(entries());
}

TEST_F(WindowsFolder, AReadOnlyFileIsRefusedAndKept) {
    const fs::path file = root / "locked.agn";
    ASSERT_TRUE(writeFileAtomically(file, "kept").ok());
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const WriteStatus result = writeFileAtomically(file, "lost");
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(read(file), "kept");
    EXPECT_EQ(entries().size(), 1u) << ::testing::PrintToString(entries());
}

TEST_F(WindowsFolder, AFileHeldWithoutSharingIsNotReplacedAndKeepsItsBytes) {
    const fs::path file = root / "held.agn";
    ASSERT_TRUE(writeFileAtomically(file, "kept").ok());
    // A share mode of 0 keeps others from opening, renaming or deleting the file until this handle
    // is closed.
    const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The save has to run while the handle is open, and the handle has to be closed before the
    // checks, or read would be shut out as well.
    const WriteStatus result = writeFileAtomically(file, "lost");
    ::CloseHandle(held);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(read(file), "kept");
    // Only the count of leftovers is skipped under Wine; the checks above have already run there.
    if (underWine())
        GTEST_SKIP()
            << "Wine's ReplaceFileW leaves a backup of its own (rf….tmp) beside a file it could not replace";
    EXPECT_EQ(entries().size(), 1u) << ::testing::PrintToString(entries());
}

TEST_F(WindowsFolder, FileTimesAreWholeSecondsOfUtc) {
    const fs::path file = root / fs::path(u8"zeit ü.agn");
    ASSERT_TRUE(writeFileAtomically(file, "x").ok());
    // These are the epoch, a moment in 2001, the start of 2100 and one day before the epoch, so a
    // negative time is covered too.
    for (long long seconds : {0LL, 1'000'000'000LL, 4'102'444'800LL, -86'400LL}) {
        const std::chrono::sys_seconds time{std::chrono::seconds{seconds}};
        // The call returns an error code, which is false on success.
        ASSERT_FALSE(setLastWriteTimeUtc(file, time)) << seconds;
        EXPECT_EQ(lastWriteTimeUtc(file), time) << seconds;
    }
    // Before 1601 Windows has no time to give.
    EXPECT_EQ(setLastWriteTimeUtc(file, std::chrono::sys_seconds{std::chrono::seconds{-12'000'000'000LL}}),
              std::make_error_code(std::errc::value_too_large));
    EXPECT_EQ(lastWriteTimeUtc(root / "missing"), std::nullopt);
}

TEST(SecretStoreWindows, TheDataProtectionApiSealsWhatOnlyThisUserOpens) {
    SecretStore store(SecretStore::defaultKeyFile());
    // The escape \xB6 ends before the r, which is no hex digit, so the text is "pass wört" in
    // UTF-8.
    const std::optional<std::string> sealed = store.protect("pass w\xC3\xB6rt");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->find("pass"), std::string::npos);
    EXPECT_EQ(store.unprotect(*sealed), "pass w\xC3\xB6rt");
    std::string tampered = *sealed;
    // A 0 becomes 1 and anything else becomes 0, so the character is sure to change while the
    // length stays the same.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == '0' ? '1' : '0';
    EXPECT_EQ(store.unprotect(tampered), std::nullopt);
    for (const char* notSealed : {"", "secret", "abc", "zz00"})
        EXPECT_EQ(store.unprotect(notSealed), std::nullopt) << notSealed;
}

// The 32-bit view of the key the simulator's installer writes.
TEST(SimulatorFolderWindows, ReadFromTheRegistryAsTheInstallerWroteIt) {
    const std::string key = "\"HKLM\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0\"";
    // The command needs two backslashes before the closing quote, as a single one would escape the
    // quote; the stored value ends in one.
    ASSERT_EQ(std::system(
                  ("reg add " + key + " /v \"Exe Path\" /d \"D:\\Games\\FS9\\\\\" /f /reg:32 >NUL").c_str()),
              0);
    EXPECT_EQ(simulatorFolder(), "D:\\Games\\FS9\\");
    ASSERT_EQ(std::system(("reg delete " + key + " /f /reg:32 >NUL").c_str()), 0);
    // With the key gone the answer is an empty string, not the folder found by the first call.
    EXPECT_EQ(simulatorFolder(), "");
}

TEST(ProcessorsWindows, TheAffinityMaskCountsTheProcessorsThisProcessMayUse) {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    ASSERT_TRUE(::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system));
    // Each set bit stands for one processor: a mask of binary 1011 gives 3.
    EXPECT_EQ(usableProcessorCount(), std::popcount(static_cast<std::uint64_t>(process)));
    EXPECT_LE(availableCores(), usableProcessorCount());
    // Narrowed to its lowest processor, the process may run one thread at a time.
    const DWORD_PTR lowest = process & (~process + 1);
    // The expression above keeps the lowest set bit, so binary 1100 gives 0100. If the mask has
    // just one bit, there is nothing to narrow.
    if (lowest != process && ::SetProcessAffinityMask(::GetCurrentProcess(), lowest)) {
        // These are EXPECT checks because an early return would leave the narrowed mask in force
        // for later tests.
        EXPECT_EQ(usableProcessorCount(), 1);
        EXPECT_EQ(availableCores(), 1);
        ::SetProcessAffinityMask(::GetCurrentProcess(), process);
    }
}

} // namespace
} // namespace sylva
