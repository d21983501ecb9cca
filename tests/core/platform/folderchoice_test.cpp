// The folder chooser's answer to Select.
#include "core/platform/folderchoice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace sylva {
namespace {

// Gives each test a root with one subfolder, exists, and a message recorder: tests set its reply
// beforehand and read back what was shown, asked or reported as an error.
class FolderChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The name holds only the process id, so tests in one process share this path and must run
        // one after another.
        root =
            (std::filesystem::temp_directory_path() / ("sylva_folder_" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/exists");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string root;
    RecordedMessages messages;
};

TEST_F(FolderChoiceTest, ExistingFoldersWithOrWithoutTrailingSeparator) {
    EXPECT_EQ(acceptChosenFolder(root + "/exists", "", messages), root + "/exists/");
    EXPECT_EQ(acceptChosenFolder(root + "/exists/", "", messages), root + "/exists/");
    // With an empty first argument the second one is taken.
    EXPECT_EQ(acceptChosenFolder("", root + "/exists", messages), root + "/exists/");
    // The root already ends in its separator and gets no second one.
    EXPECT_EQ(acceptChosenFolder("/", "", messages), "/");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(messages.asked.empty());
}

TEST_F(FolderChoiceTest, DoubleSeparatorsAreRefused) {
    for (std::string text :
         {std::string("//server/share"), root + "//exists", std::string("\\\\server\\share")}) {
        // The recorder outlives each round, so without clearing, the second text would find two
        // entries.
        messages.shown.clear();
        messages.errors.clear();
        EXPECT_EQ(acceptChosenFolder(text, "", messages), std::nullopt) << text;
        EXPECT_EQ(messages.shown, std::vector<std::string>{"Invalid Folder"}) << text;
        EXPECT_EQ(messages.errors, std::vector<std::string>{"Invalid Folder"}) << text;
    }
}

TEST_F(FolderChoiceTest, AMissingFolderIsCreatedOrTakenAsItIs) {
    const std::string missing = root + "/new/deeper";
    // Declining is no refusal: the path is still accepted, only the folder is not made.
    messages.reply = false;
    EXPECT_EQ(acceptChosenFolder(missing + "/", "", messages), missing + "/");
    EXPECT_EQ(messages.asked,
              std::vector<std::string>{missing + "\nThis path does not exist. Do you want to create it?"});
    EXPECT_FALSE(std::filesystem::exists(missing));

    messages.reply = true;
    // Both new and deeper are missing, so one call has to create two levels.
    EXPECT_EQ(acceptChosenFolder(missing, "", messages), missing + "/");
    EXPECT_TRUE(std::filesystem::is_directory(missing));
}

TEST_F(FolderChoiceTest, AFolderThatCannotBeMadeKeepsTheChooserOpen) {
    // A plain file stands where a parent folder is needed, so creation fails even for root.
    const std::string blocked = root + "/file/below";
    FILE* file = std::fopen((root + "/file").c_str(), "w");
    std::fclose(file);
    messages.reply = true;
    EXPECT_EQ(acceptChosenFolder(blocked, "", messages), std::nullopt);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not create folder:\n" + blocked});
}

} // namespace
} // namespace sylva
