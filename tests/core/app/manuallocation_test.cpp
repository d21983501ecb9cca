/*
 * Checks the order in which the manual is looked up, using a temporary folder tree with the
 * layouts of an installation and of a source checkout. Each test starts with empty folders, so the
 * first lookup finds nothing, and adds the files one at a time.
 */
#include "core/app/manuallocation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdlib.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

class ManualLocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sylva-manual-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and root
        // can be taken from the pattern only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "bin");
        fs::create_directories(root / "build" / "dev");
    }
    void TearDown() override { fs::remove_all(root); }
    static void touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "# Sylva\n";
    }
    fs::path root;
};

TEST_F(ManualLocationTest, TakesTheInstalledManualFirstThenTheCheckoutsReadme) {
    EXPECT_EQ(manualPath(root / "bin"), std::nullopt);
    EXPECT_EQ(installedManual(root / "bin"), root / "share" / "doc" / "sylva" / "README.md");

    touch(root / "README.md");
    // The readme lies two levels above build/dev, and no installed manual exists yet.
    EXPECT_EQ(manualPath(root / "build" / "dev"), root / "README.md");
    touch(root / "share" / "doc" / "sylva" / "README.md");
    EXPECT_EQ(manualPath(root / "bin"), root / "share" / "doc" / "sylva" / "README.md");
}

} // namespace
} // namespace sylva
