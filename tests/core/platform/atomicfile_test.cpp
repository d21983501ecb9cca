/*
 * Checks that a save either replaces a file whole or leaves the old one as it was, by writing real
 * files and reading them back. The tests work in a scratch folder that the fixture makes before
 * each one and removes after it, and several end by counting its entries, so a leftover temporary
 * file shows up as a wrong count. A failing write is provoked with a process-wide file size limit,
 * held by a guard object that lifts it before the file is read back.
 */
#include "core/platform/atomicfile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep parallel runs and sibling tests out of
        // each other's folders.
        folder =
            fs::temp_directory_path() / ("sylva-atomic-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // A folder without write or search permission could not be emptied, so the owner's rights
        // are put back first.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }
    fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesContentAndKeepsPermissions) {
    fs::path file = folder / "tile.agn";
    ASSERT_TRUE(writeFileAtomically(file, "old").ok);
    ::chmod(file.c_str(), 0640);
    // The length is given because a plain literal would end at the embedded zero: 3 letters, the
    // zero byte and 4 letters make 8.
    ASSERT_TRUE(writeFileAtomically(file, std::string("new\0data", 8)).ok);
    std::string content;
    ASSERT_TRUE(readWholeFile(file, content));
    EXPECT_EQ(content, std::string("new\0data", 8));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), 1u) << "no temporary file may be left behind";
}

// A file size limit makes the write fail halfway, as a full disk would, even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Writing past the limit raises SIGXFSZ, which ends the process by default; once ignored,
        // the write fails with an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered, so even an unprivileged process may raise it again in
        // the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileIntact) {
    fs::path file = folder / "tile.agn";
    ASSERT_TRUE(writeFileAtomically(file, "precious").ok);
    WriteResult result;
    {
        // The replacement has 38 bytes, so it cannot fit in 4. The inner scope ends the limit
        // before the checks, as it applies to whatever file the process writes.
        FileSizeLimit limit(4);
        result = writeFileAtomically(file, "a longer replacement that does not fit");
    }
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    std::string content;
    ASSERT_TRUE(readWholeFile(file, content));
    EXPECT_EQ(content, "precious");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, ReadsOnlyPlainFiles) {
    ASSERT_TRUE(writeFileAtomically(folder / "plain", "bytes").ok);
    fs::create_directories(folder / "folder");
    fs::create_symlink(folder / "plain", folder / "link");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        bool readable;
    };
    // A folder used to end the program on its first read, and a pipe blocked it.
    for (const Case& c : {Case{"plain", true}, Case{"link", true}, Case{"folder", false}, Case{"pipe", false},
                          Case{"absent", false}}) {
        std::string content = "old";
        EXPECT_EQ(readWholeFile(folder / c.name, content), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(content, "bytes") << c.name;
        }
    }
}

TEST_F(AtomicFileTest, PrivateFilesAreOwnerOnlyEvenOverAWiderOldFile) {
    fs::path file = folder / "users";
    ASSERT_TRUE(writeFileAtomically(file, "old").ok);
    ::chmod(file.c_str(), 0644);
    ASSERT_TRUE(writePrivateFileAtomically(file, "vfr:hash\n").ok);
    // Unlike the plain save, this one must not carry over the old file's mode: 0644 becomes 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::string content;
    ASSERT_TRUE(readWholeFile(file, content));
    EXPECT_EQ(content, "vfr:hash\n");
}

TEST_F(AtomicFileTest, MissingFolderAndEmptyPathFail) {
    EXPECT_FALSE(writeFileAtomically(folder / "absent" / "x.ini", "x").ok);
    EXPECT_FALSE(writeFileAtomically("", "x").ok);
    // No entries also means that the absent folder was not created on the way.
    EXPECT_EQ(entries(), 0u);
}

TEST_F(AtomicFileTest, TargetThatIsAFolderFailsWithoutLeftovers) {
    fs::create_directories(folder / "taken");
    EXPECT_FALSE(writeFileAtomically(folder / "taken", "x").ok);
    // The one entry is the folder taken itself.
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace sylva
