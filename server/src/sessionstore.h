// Login sessions of the sync server: a random token per login, handed to the client in a cookie,
// valid until it expires. Tokens live in memory only.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sylva::server {

class SessionStore {
  public:
    using Clock = std::chrono::steady_clock;

    explicit SessionStore(std::chrono::seconds lifetime) : lifetime_(lifetime) {}

    // A new token of 32 random bytes as hexadecimal text.
    std::string open(std::string user);
    // The user of a token that exists and has not expired.
    std::optional<std::string> user(std::string_view token);
    std::chrono::seconds lifetime() const { return lifetime_; }

    // Tests move the clock on.
    void advanceClockForTesting(std::chrono::seconds by) { offset_ += by; }

  private:
    struct Session {
        std::string user;
        Clock::time_point expires;
    };
    Clock::time_point now() const { return Clock::now() + offset_; }
    void dropExpired();

    std::chrono::seconds lifetime_;
    std::chrono::seconds offset_{0};
    std::mutex mutex_;
    std::map<std::string, Session, std::less<>> sessions_;
};

} // namespace sylva::server
