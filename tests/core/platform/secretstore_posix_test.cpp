/*
 * Seals texts with a key kept in a file and checks that they open again only when unchanged.
 * Sealing makes the key file when it is absent or unusable, while opening does not create one.
 * Some tests build a second store on the same path, which shows that the key comes from disk and
 * not from the first object. The fixture names a key file two folders deep without making those
 * folders, so creating them is part of what is tested.
 */
#include "core/platform/secretstore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

class SecretStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("sylva-secret-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        keyFile = folder / "config" / "sylva" / "secret.key";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    fs::path keyFile;
};

TEST_F(SecretStoreTest, SealedTextOpensOnlyUnchanged) {
    SecretStore store(keyFile);
    EXPECT_EQ(store.unprotect("00"), std::nullopt);
    EXPECT_FALSE(fs::exists(keyFile)) << "opening alone makes no key";

    std::optional<std::string> sealed = store.protect("pass word");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->find("pass"), std::string::npos);
    EXPECT_NE(store.protect("pass word"), sealed) << "every seal takes a fresh nonce";
    EXPECT_EQ(SecretStore(keyFile).unprotect(*sealed), "pass word");
    EXPECT_EQ(store.unprotect(*store.protect("")), "");

    std::string tampered = *sealed;
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    // Besides the changed last character, these are a text shifted by one, one cut short, plain
    // words, the right length in letters that are no hex digits, and nothing at all.
    const std::string broken[] = {
        tampered, sealed->substr(1), sealed->substr(0, 80), "hunter2", std::string(sealed->size(), 'z'), ""};
    for (const std::string& text : broken)
        EXPECT_EQ(store.unprotect(text), std::nullopt) << text;
}

TEST_F(SecretStoreTest, KeyIsPrivateToTheUser) {
    ASSERT_TRUE(SecretStore(keyFile).protect("x"));
    EXPECT_EQ(fs::file_size(keyFile), SecretStore::keySize);
    EXPECT_EQ(fs::status(keyFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The folder made for the key must be closed to others as well, with mode 0700.
    EXPECT_EQ(fs::status(keyFile.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator(keyFile.parent_path()), {}), 1)
        << "no temporary file is left";
}

TEST_F(SecretStoreTest, UnusableKeyFileIsReplaced) {
    fs::create_directories(keyFile.parent_path());
    // Five bytes are too few for a key, and sealing has to replace them rather than fail.
    std::ofstream(keyFile) << "short";
    SecretStore store(keyFile);
    std::optional<std::string> sealed = store.protect("x");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(fs::file_size(keyFile), SecretStore::keySize);
    EXPECT_EQ(SecretStore(keyFile).unprotect(*sealed), "x");
}

TEST_F(SecretStoreTest, NoKeyWithoutAPlaceForIt) {
    // A plain file stands where a folder is needed, so the key has nowhere to go.
    std::ofstream(folder / "file").close();
    EXPECT_EQ(SecretStore(folder / "file" / "sylva" / "secret.key").protect("x"), std::nullopt);
    EXPECT_EQ(SecretStore("").protect("x"), std::nullopt);
}

TEST_F(SecretStoreTest, KeyFileFollowsTheConfigFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards saved
    // only tells whether the variable was set.
    std::string savedValue = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    EXPECT_EQ(SecretStore::defaultKeyFile(), folder / "sylva" / "secret.key");
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    // A relative config folder is passed over in favour of HOME; without HOME there is no path to
    // compare.
    if (const char* home = std::getenv("HOME"); home && *home) {
        EXPECT_EQ(SecretStore::defaultKeyFile(), fs::path(home) / ".config" / "sylva" / "secret.key");
    }
    // A variable that was unset is removed again, not left behind empty.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace sylva
