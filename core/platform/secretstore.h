// Protection of a secret kept in a settings file: sealed with a key of the user's own, so the
// file holds hexadecimal text that opens only with that key. The key lives in the user's
// configuration folder, readable by the user alone, and is made on first use. On Windows the
// system's data-protection API seals it with the keys of the user's profile instead, and no key
// file is used.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

class SecretStore {
  public:
    static constexpr std::size_t keySize = 32;

    // $XDG_CONFIG_HOME/sylva/secret.key, or ~/.config/sylva/secret.key; empty when neither
    // folder is known, and on Windows.
    static std::filesystem::path defaultKeyFile();

    explicit SecretStore(std::filesystem::path keyFile);
    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    // Nonce and cipher text of `secret` as hexadecimal text; nothing when no key can be had.
    std::optional<std::string> protect(std::string_view secret);
    // The secret sealed in `stored`; nothing when it does not open with this user's key.
    std::optional<std::string> unprotect(std::string_view stored);

  private:
    bool loadKey();
    bool createKey();

    std::filesystem::path keyFile_;
    std::array<unsigned char, keySize> key_{};
    bool haveKey_ = false;
};

} // namespace sylva
