/*
 * Checks on a real file system that a file is replaced as a whole or left as it was. The tests
 * write through writeFileAtomically or its private variant, then read the content back, compare
 * permissions and count the folder's entries, which would reveal a leftover temporary file.
 * Failures are provoked with a size limit, link loops, missing write permission and unsuitable
 * targets, and several must report the same error text as a plain write. The size limit, the umask
 * and the user id belong to the whole process, so they are put back at once or changed in a child.
 */
#include "core/platform/atomicfile.h"
#include "core/platform/errortext.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("sylva-atomic-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // Gives the owner full access again first, because removing the entries needs write
        // permission on the folder.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    // Counts the folder's direct entries, without looking into subfolders.
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }
    fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesContentAndKeepsPermissions) {
    fs::path file = folder / "tile.agn";
    ASSERT_TRUE(writeFileAtomically(file, "old").ok);
    ::chmod(file.c_str(), 0640);
    // The length is given so that the zero byte and what follows it are part of the content. The
    // mode 0640 set on the old file must carry over to the new one.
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
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered, so the destructor may raise it again without special
        // rights.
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
        // Four bytes are fewer than the replacement needs. The block ends before the checks, so
        // the limit does not hit the files they or the test's output may write.
        FileSizeLimit limit(4);
        result = writeFileAtomically(file, "a longer replacement that does not fit");
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, errorText(EFBIG));
    std::string content;
    ASSERT_TRUE(readWholeFile(file, content));
    EXPECT_EQ(content, "precious");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, ANewFileGetsTheDefaultModeOfTheUmask) {
    // The umask can be read only by setting it, so it is set to 0 and put back at once. With a
    // mask of 022 the new file must get 0666 & ~022 = 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    fs::path file = folder / "new.agn";
    ASSERT_TRUE(writeFileAtomically(file, "bytes").ok);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
}

// A save through a link replaces the link's target, as a plain write would, and the link stays.
TEST_F(AtomicFileTest, WritesThroughSymbolicLinks) {
    fs::create_directories(folder / "real");
    ASSERT_TRUE(writeFileAtomically(folder / "real" / "tile.agn", "old").ok);
    ::chmod((folder / "real" / "tile.agn").c_str(), 0640);
    // A relative target counts from the link's own folder, "chain" takes two steps to the file,
    // and "dangling" names a file that the write has to create.
    fs::create_symlink("real/tile.agn", folder / "relative");
    fs::create_symlink(folder / "relative", folder / "chain");
    fs::create_symlink(folder / "real" / "absent.agn", folder / "dangling");
    struct Case {
        const char* link;
        const char* target;
    } cases[] = {{"relative", "real/tile.agn"}, {"chain", "real/tile.agn"}, {"dangling", "real/absent.agn"}};
    for (const Case& c : cases) {
        std::string bytes = std::string("through ") + c.link;
        ASSERT_TRUE(writeFileAtomically(folder / c.link, bytes).ok) << c.link;
        EXPECT_TRUE(fs::is_symlink(folder / c.link)) << c.link;
        std::string content;
        ASSERT_TRUE(readWholeFile(folder / c.target, content)) << c.link;
        EXPECT_EQ(content, bytes) << c.link;
    }
    EXPECT_EQ(fs::status(folder / "real" / "tile.agn").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The two entries are tile.agn and the newly created absent.agn.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), {}), 2) << "no temporary file is left";
}

TEST_F(AtomicFileTest, ALoopOfLinksFailsLikeAPlainOpen) {
    fs::create_symlink(folder / "b", folder / "a");
    fs::create_symlink(folder / "a", folder / "b");
    WriteResult result = writeFileAtomically(folder / "a", "x");
    EXPECT_FALSE(result.ok);
    // Both links must survive; replacing "a" with a plain file would break the loop but lose the
    // link.
    EXPECT_EQ(result.error, errorText(ELOOP));
    EXPECT_TRUE(fs::is_symlink(folder / "a"));
    EXPECT_EQ(entries(), 2u);
}

// A read-only file is refused as opening it for writing would refuse it, even though the folder
// would let the rename replace it. Root may write any file, so the test drops to "nobody" then.
TEST_F(AtomicFileTest, AFileThatMayNotBeWrittenIsRefused) {
    fs::path file = folder / "tile.agn";
    ASSERT_TRUE(writeFileAtomically(file, "precious").ok);
    ::chmod(file.c_str(), 0444);
    ::chmod(folder.c_str(), 0777);
    // The folder is open to everyone, so the refusal can come only from the file's own mode. The
    // error is compared too, as another failure would prove nothing.
    auto attempt = [&file] {
        WriteResult result = writeFileAtomically(file, "replacement");
        return !result.ok && result.error == errorText(EACCES);
    };
    if (::geteuid() == 0) {
        // The rights are dropped in a child, because the test process could not get them back.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: after setuid the process may no longer change it. The child
            // reports through its exit code and leaves by _exit, which skips the clean-up it
            // inherited from the test program.
            bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::_exit(dropped ? (attempt() ? 0 : 1) : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "1: not refused as a plain write is, 2: could not drop to nobody";
    } else {
        EXPECT_TRUE(attempt());
    }
    std::string content;
    ASSERT_TRUE(readWholeFile(file, content));
    EXPECT_EQ(content, "precious");
    EXPECT_EQ(entries(), 1u);
}

TEST(ErrorText, NamesTheErrorFromAnyThread) {
    std::string missing, unknown;
    // The join comes before the strings are read, so the thread has finished writing them.
    std::thread([&] {
        missing = errorText(ENOENT);
        unknown = errorText(123456);
    }).join();
    EXPECT_EQ(missing, "No such file or directory");
    EXPECT_NE(unknown.find("123456"), std::string::npos);
}

TEST_F(AtomicFileTest, ReadsOnlyPlainFiles) {
    ASSERT_TRUE(writeFileAtomically(folder / "plain", "bytes").ok);
    fs::create_directories(folder / "folder");
    fs::create_symlink(folder / "plain", folder / "link");
    // Nobody writes to this pipe, so opening it plainly for reading would wait forever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        bool readable;
    };
    // A folder used to end the program on its first read, and a pipe blocked it.
    for (const Case& c : {Case{"plain", true}, Case{"link", true}, Case{"folder", false}, Case{"pipe", false},
                          Case{"absent", false}}) {
        // Old content shows that a successful read replaces the string and does not append to it.
        std::string content = "old";
        EXPECT_EQ(readWholeFile(folder / c.name, content), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(content, "bytes") << c.name;
        }
    }
}

// A plain write would keep the old file's 0644. The private one must narrow it to 0600 instead of
// taking it over.
TEST_F(AtomicFileTest, PrivateFilesAreOwnerOnlyEvenOverAWiderOldFile) {
    fs::path file = folder / "users";
    ASSERT_TRUE(writeFileAtomically(file, "old").ok);
    ::chmod(file.c_str(), 0644);
    ASSERT_TRUE(writePrivateFileAtomically(file, "vfr:hash\n").ok);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::string content;
    ASSERT_TRUE(readWholeFile(file, content));
    EXPECT_EQ(content, "vfr:hash\n");
}

TEST_F(AtomicFileTest, MissingFolderAndEmptyPathFail) {
    EXPECT_FALSE(writeFileAtomically(folder / "absent" / "x.ini", "x").ok);
    EXPECT_FALSE(writeFileAtomically("", "x").ok);
    // The missing folder is not created on the way.
    EXPECT_EQ(entries(), 0u);
}

TEST_F(AtomicFileTest, TargetThatIsAFolderFailsWithoutLeftovers) {
    fs::create_directories(folder / "taken");
    EXPECT_FALSE(writeFileAtomically(folder / "taken", "x").ok);
    // The one entry is the folder "taken" itself.
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace sylva
