// Session tokens of the sync server.
#include "server/src/sessionstore.h"

#include "core/syncwire/hexcodec.h"

#include <sodium.h>

namespace sylva::server {

// Issues session tokens and resolves them to users under one mutex, clearing out expired sessions
// in bulk at each login and one by one when a lookup meets them.
std::string SessionStore::open(std::string user) {
    unsigned char random[32];
    randombytes_buf(random, sizeof random);
    std::string token = hexEncode(std::string_view(reinterpret_cast<const char*>(random), sizeof random));
    std::lock_guard lock(mutex_);
    dropExpired();
    sessions_[token] = {std::move(user), now() + lifetime_};
    return token;
}

std::optional<std::string> SessionStore::user(std::string_view token) {
    std::lock_guard lock(mutex_);
    auto found = sessions_.find(token);
    if (found == sessions_.end())
        return std::nullopt;
    if (found->second.expires <= now()) {
        sessions_.erase(found);
        return std::nullopt;
    }
    return found->second.user;
}

// The caller must hold mutex_, as open() does. The mutex is not recursive, so locking it again
// here would be an error.
void SessionStore::dropExpired() {
    Clock::time_point moment = now();
    std::erase_if(sessions_, [moment](const auto& entry) { return entry.second.expires <= moment; });
}

} // namespace sylva::server
