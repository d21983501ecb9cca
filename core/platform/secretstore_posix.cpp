/*
 * Seals secrets with libsodium's secretbox under a 32-byte key kept in a file. Sealing loads the
 * key, or creates it when it cannot be loaded; opening only loads it. The key stays in memory
 * after its first use and is wiped when the store is destroyed. The sealed text is the hexadecimal
 * form of the nonce, the authentication tag and the cipher text, so opening needs nothing but that
 * text and the key.
 */
#include "core/platform/secretstore.h"

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sylva {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// HOME wins; the user's entry in the password database serves when it is unset or empty.
fs::path homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// Reads exactly `size` bytes when the file holds exactly that many.
bool readExactly(const fs::path& path, unsigned char* out, std::size_t size) {
    // O_NOFOLLOW refuses a key file that is itself a symbolic link.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) == size;
    std::size_t done = 0;
    while (ok && done < size) {
        ssize_t got = ::read(fd, out + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended early, which counts as failure just as an error does.
        ok = got > 0;
        if (ok)
            done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return ok && done == size;
}

// A write may take only part of the data, so it goes on from where the last one stopped.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The key's folder, made private to the user when Sylva creates it.
bool makeKeyFolder(const fs::path& folder) {
    std::error_code error;
    if (folder.has_parent_path())
        fs::create_directories(folder.parent_path(), error);
    // A folder that already exists is accepted with the mode it has; the check below rules out a
    // plain file of that name.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return fs::is_directory(folder, error);
}

} // namespace

fs::path SecretStore::defaultKeyFile() {
    fs::path config = environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, since it would move the key with the working
    // directory.
    if (config.empty() || config.is_relative()) {
        fs::path home = homeFolder();
        if (home.empty())
            return {};
        config = home / ".config";
    }
    return config / "sylva" / "secret.key";
}

SecretStore::SecretStore(fs::path keyFile) : keyFile_(std::move(keyFile)) {}

SecretStore::~SecretStore() {
    // Unlike a plain memset, this wipe is not optimised away just before the object ends.
    sodium_memzero(key_.data(), key_.size());
}

// haveKey_ is set only after a complete read, so a failed one never lets a partly filled key_ be
// used, and a later call tries again.
bool SecretStore::loadKey() {
    if (!haveKey_ && !keyFile_.empty() && sodium_init() >= 0)
        haveKey_ = readExactly(keyFile_, key_.data(), key_.size());
    return haveKey_;
}

// The key is written to a private temporary file and then linked into place, so a key file is
// never seen half written and two programs starting at once agree on one key.
bool SecretStore::createKey() {
    if (keyFile_.empty() || sodium_init() < 0 || !makeKeyFolder(keyFile_.parent_path()))
        return false;
    // The temporary file lies beside the key file, since link and rename work only within one file
    // system.
    std::string pattern = keyFile_.string() + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    std::array<unsigned char, keySize> fresh{};
    randombytes_buf(fresh.data(), fresh.size());
    // The bytes are flushed to disk before the file gets its final name.
    bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, fresh.data(), fresh.size()) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    bool placed = false;
    bool adopted = false;
    if (written) {
        // link fails when the name is taken, where rename would overwrite it, so the first
        // program's key wins and the others read it.
        if (::link(name.data(), keyFile_.c_str()) == 0)
            placed = true;
        else if (errno == EEXIST && readExactly(keyFile_, key_.data(), key_.size()))
            adopted = true; // another Sylva made the key meanwhile
        else
            placed = ::rename(name.data(), keyFile_.c_str()) == 0; // an unusable key file is replaced
    }
    ::unlink(name.data());
    // An adopted key is already in key_, so only a placed one is copied.
    if (placed)
        key_ = fresh;
    sodium_memzero(fresh.data(), fresh.size());
    haveKey_ = placed || adopted;
    return haveKey_;
}

std::optional<std::string> SecretStore::protect(std::string_view secret) {
    if (!loadKey() && !createKey())
        return std::nullopt;
    // The nonce takes 24 bytes and the tag 16, so a 5-byte secret seals to 45 bytes, or 90
    // hexadecimal digits.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                      secret.size());
    unsigned char* nonce = sealed.data();
    // Each call draws a new nonce, because one must not be used twice with the same key; sealing
    // the same secret again gives different text.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nonce,
                          key_.data());
    // sodium_bin2hex also writes a terminating zero, which needs the extra byte and is dropped
    // afterwards.
    std::string hex(sealed.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), sealed.data(), sealed.size());
    hex.pop_back();
    return hex;
}

std::optional<std::string> SecretStore::unprotect(std::string_view stored) {
    constexpr std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // No key is created here, as a new one could not open text sealed earlier. The length check
    // also keeps the subtraction of overhead below from wrapping.
    if (stored.size() % 2 != 0 || stored.size() / 2 < overhead || !loadKey())
        return std::nullopt;
    std::vector<unsigned char> sealed(stored.size() / 2);
    std::size_t length = 0;
    const char* end = nullptr;
    // Decoding stops at the first character that is not a digit, so the end pointer must have
    // reached the end of the text.
    if (sodium_hex2bin(sealed.data(), sealed.size(), stored.data(), stored.size(), nullptr, &length, &end) !=
            0 ||
        length != sealed.size() || end != stored.data() + stored.size())
        return std::nullopt;
    std::string secret(sealed.size() - overhead, '\0');
    const unsigned char* nonce = sealed.data();
    // The tag is verified first, so altered text or another key gives nothing rather than garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key_.data()) != 0)
        return std::nullopt;
    return secret;
}

} // namespace sylva
