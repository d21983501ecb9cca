// The server's users: one line "name:hash" each in a file of its own, the hash made by
// libsodium's password hashing, so the file never holds a password.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sylva::server {

// A user name may not be empty, longer than 64 bytes, or hold a ":" or a control character.
bool isValidUserName(std::string_view name);

class UserStore {
  public:
    // Reads the users file; an error text when it cannot be read or a line is malformed.
    std::optional<std::string> load(const std::filesystem::path& file);
    // True when the user exists and the password matches. Unknown users cost as much time as
    // known ones, so the answer time does not tell which names exist.
    bool verify(std::string_view name, std::string_view password) const;

    struct AddedUser {
        std::optional<std::string> error; // set on failure
        bool replaced = false;            // the user existed and has a new password now
    };
    // Adds the user or replaces its password, and writes the file back (mode 0600), making its
    // folder when there is none yet.
    static AddedUser addUser(const std::filesystem::path& file, std::string_view name,
                             std::string_view password);

  private:
    std::map<std::string, std::string, std::less<>> hashes_;
};

} // namespace sylva::server
