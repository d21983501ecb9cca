// Slows down password guessing: after a few failed logins for one user name, or from one
// address, further attempts are refused without checking the password until a delay has
// passed, and the delay doubles with every further failure. A successful login clears the
// user's record; records are forgotten after a quiet spell, and their number is bounded.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace sylva::server {

class LoginThrottle {
  public:
    using Clock = std::chrono::steady_clock;

    struct Policy {
        int freeFailuresPerUser = 3;
        int freeFailuresPerAddress = 10;
        std::chrono::seconds firstDelay{1};
        std::chrono::seconds longestDelay{60};
        std::chrono::seconds forgetAfter{15 * 60};
        std::size_t maxRecords = 10'000; // per kind
    };

    LoginThrottle() : LoginThrottle(Policy{}) {}
    explicit LoginThrottle(Policy policy) : policy_(policy) {}

    // How long the caller must still wait before this user may try from this address; zero when
    // the attempt may go ahead.
    std::chrono::seconds waitBeforeAttempt(std::string_view user, std::string_view address);
    void failed(std::string_view user, std::string_view address);
    void succeeded(std::string_view user);

    // Tests move the clock on.
    void advanceClockForTesting(std::chrono::seconds by) { offset_ += by; }

  private:
    struct Record {
        int failures = 0;
        Clock::time_point lastFailure;
    };
    using Records = std::map<std::string, Record, std::less<>>;

    Clock::time_point now() const { return Clock::now() + offset_; }
    std::chrono::seconds remaining(const Records& records, std::string_view key, int freeFailures) const;
    void count(Records& records, std::string_view key);

    Policy policy_;
    std::chrono::seconds offset_{0};
    std::mutex mutex_;
    Records users_;
    Records addresses_;
};

} // namespace sylva::server
