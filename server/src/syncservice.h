// The four requests of the sync protocol, independent of the HTTP library: login, the tile
// list, get-file and put-file. Every request but login needs a valid session cookie.
#pragma once

#include "server/src/loginthrottle.h"
#include "server/src/sessionstore.h"
#include "server/src/tilestore.h"
#include "server/src/userstore.h"

#include <mutex>
#include <optional>
#include <ostream>
#include <string>

namespace sylva::server {

inline constexpr const char* kSessionCookie = "sylva_session";
// The largest body of a request without a session: room for a login, nothing more.
inline constexpr std::size_t kMaxBodyWithoutSession = 4096;

struct SyncRequest {
    std::string body;
    std::string cookieHeader; // the request's Cookie header
    std::string peer;         // the client's address, for the log
};

struct SyncResponse {
    int status = 200;
    std::string body;
    std::string setCookie;     // a Set-Cookie value, empty for none
    int retryAfterSeconds = 0; // a Retry-After value, 0 for none
};

class SyncService {
  public:
    // `secureCookies` marks the session cookie for TLS only. Events go to `log`, never a
    // password or a session token.
    SyncService(const UserStore& users, SessionStore& sessions, TileStore& tiles, bool secureCookies,
                std::ostream& log);

    // A login hashes the password, which takes tens of megabytes for a moment: callers bound
    // how many logins they hand in at once.
    SyncResponse handle(const SyncRequest& request);

    // The user of the session the Cookie header names, when it is open, so a large body may be
    // read and charged to that user.
    std::optional<std::string> sessionUser(std::string_view cookieHeader);
    // What a body asks for, to choose where it is handled: a login hashes a password, an upload
    // waits for the disk, everything else is quick.
    enum class RequestKind { Login, Upload, Other };
    static RequestKind kindOf(std::string_view body);
    // Whether the body asks for a login (only a body small enough for one can).
    static bool isLogin(std::string_view body);

    LoginThrottle& loginThrottle() { return throttle_; }

  private:
    SyncResponse login(const std::string& name, const std::string& password, const std::string& peer);
    SyncResponse getFile(const std::string& fileName);
    SyncResponse putFile(const std::string& fileName, const std::string& data, const std::string& timestamp,
                         const std::string& user);
    void note(const std::string& text);

    const UserStore& users_;
    SessionStore& sessions_;
    TileStore& tiles_;
    LoginThrottle throttle_;
    bool secureCookies_;
    std::mutex logMutex_;
    std::ostream& log_;
};

// The value of one cookie of a Cookie header, empty when it is not there.
std::string cookieValue(std::string_view header, std::string_view name);
// A text safe to print on one log line: control and non-ASCII bytes become "?".
std::string printable(std::string_view text);

} // namespace sylva::server
