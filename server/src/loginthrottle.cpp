// Delays after failed logins.
#include "server/src/loginthrottle.h"

#include <algorithm>

namespace sylva::server {

// Keeps failure counts per user name and per address, and turns each count into a delay that is
// measured from the last failure. A caller asks waitBeforeAttempt first, then reports the outcome
// through failed or succeeded; asking changes nothing. These three take the mutex, while the
// helpers remaining and count expect it to be held.
std::chrono::seconds LoginThrottle::remaining(const Records& records, std::string_view key,
                                              int freeFailures) const {
    auto found = records.find(key);
    if (found == records.end() || found->second.failures < freeFailures)
        return std::chrono::seconds(0);
    // With the default policy a user's third failure gives 1 s, the sixth 1 << 3 = 8 s, and the
    // ninth 64 s, cut to 60. The bound of 30 keeps the shift from overflowing however high the
    // count climbs.
    int doublings = std::min(found->second.failures - freeFailures, 30);
    auto delay = std::min(policy_.firstDelay * (std::int64_t{1} << doublings), policy_.longestDelay);
    // Whole seconds, rounded down: after 0.9 s of a 1 s delay the caller is still told 1, not 0.
    auto waited = std::chrono::duration_cast<std::chrono::seconds>(now() - found->second.lastFailure);
    return waited >= delay ? std::chrono::seconds(0) : delay - waited;
}

std::chrono::seconds LoginThrottle::waitBeforeAttempt(std::string_view user, std::string_view address) {
    std::lock_guard lock(mutex_);
    return std::max(remaining(users_, user, policy_.freeFailuresPerUser),
                    remaining(addresses_, address, policy_.freeFailuresPerAddress));
}

void LoginThrottle::count(Records& records, std::string_view key) {
    Clock::time_point moment = now();
    auto found = records.find(key);
    if (found == records.end()) {
        // Only a new key in a full map pays for these scans. Quiet records go first; if none was
        // old enough, the one with the oldest failure makes room, so the map never outgrows
        // `maxRecords`.
        if (records.size() >= policy_.maxRecords) {
            std::erase_if(records, [&](const auto& entry) {
                return moment - entry.second.lastFailure >= policy_.forgetAfter;
            });
        }
        if (records.size() >= policy_.maxRecords) {
            records.erase(std::min_element(records.begin(), records.end(), [](const auto& a, const auto& b) {
                return a.second.lastFailure < b.second.lastFailure;
            }));
        }
        found = records.emplace(std::string(key), Record{}).first;
    } else if (moment - found->second.lastFailure >= policy_.forgetAfter) {
        // The failure now being counted becomes the first of a new series.
        found->second.failures = 0;
    }
    ++found->second.failures;
    found->second.lastFailure = moment;
}

void LoginThrottle::failed(std::string_view user, std::string_view address) {
    std::lock_guard lock(mutex_);
    count(users_, user);
    count(addresses_, address);
}

void LoginThrottle::succeeded(std::string_view user) {
    std::lock_guard lock(mutex_);
    // The address keeps its count, so logging in to one account does not wipe out failures against
    // others.
    if (auto found = users_.find(user); found != users_.end())
        users_.erase(found);
}

} // namespace sylva::server
