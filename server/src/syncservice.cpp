// The sync protocol of the server.
#include "server/src/syncservice.h"

#include "core/syncwire/formfields.h"
#include "core/syncwire/hexcodec.h"
#include "core/syncwire/synctimestamp.h"

namespace sylva::server {

namespace {

// Answers the sync requests: handle() parses the form body, lets a login through without a
// session, and for other actions first resolves the cookie to a user before it touches the tile
// store. A login passes the throttle, then the password check, and only then opens a session whose
// token goes out as a cookie. Refusals are built by error(), so their bodies share the "ERROR ..."
// line. The classifying methods need only a body or a Cookie header, so a caller can use them
// ahead of handle().
SyncResponse error(int status, std::string text) {
    return {status, "ERROR " + std::move(text) + "\n", {}};
}

// Null means the field is absent, which differs from a field that is present but empty. The
// pointer leads into the map and lasts only as long as the map does.
const std::string* field(const std::map<std::string, std::string>& fields, const char* name) {
    auto found = fields.find(name);
    return found == fields.end() ? nullptr : &found->second;
}

} // namespace

std::string cookieValue(std::string_view header, std::string_view name) {
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find(';', start);
        if (end == std::string_view::npos)
            end = header.size();
        std::string_view pair = header.substr(start, end - start);
        // For the last pair this steps past the header's end, which ends the loop.
        start = end + 1;
        while (!pair.empty() && pair.front() == ' ')
            pair.remove_prefix(1);
        // The "=" must follow the name directly, so a cookie "sylva_session2" is not taken for
        // "sylva_session". The size test keeps the index in range, and the first match wins.
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
    }
    return {};
}

std::string printable(std::string_view text) {
    std::string out;
    // Bytes from 0x80 up are negative where char is signed and above 0x7F where it is not; the two
    // comparisons catch them either way.
    for (char c : text)
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out;
}

SyncService::SyncService(const UserStore& users, SessionStore& sessions, TileStore& tiles, bool secureCookies,
                         std::ostream& log)
    : users_(users), sessions_(sessions), tiles_(tiles), secureCookies_(secureCookies), log_(log) {}

void SyncService::note(const std::string& text) {
    // The lock covers text, newline and flush, so lines from concurrent requests do not mix.
    std::lock_guard lock(logMutex_);
    log_ << text << '\n' << std::flush;
}

std::optional<std::string> SyncService::sessionUser(std::string_view cookieHeader) {
    return sessions_.user(cookieValue(cookieHeader, kSessionCookie));
}

bool SyncService::isLogin(std::string_view body) {
    // The size is tested first, so a large body is not parsed merely to learn what it is.
    if (body.size() > kMaxBodyWithoutSession)
        return false;
    auto fields = parseFormFields(body);
    if (!fields)
        return false;
    const std::string* action = field(*fields, "action");
    return action && *action == "login";
}

SyncService::RequestKind SyncService::kindOf(std::string_view body) {
    if (isLogin(body))
        return RequestKind::Login;
    // Nothing is decoded for the rest: a body named oddly only lands on another worker.
    for (std::size_t start = 0; start < body.size();) {
        // The last pair has no "&" after it: find() then returns npos, and min() cuts that down to
        // the body's end.
        std::size_t end = std::min(body.find('&', start), body.size());
        std::string_view pair = body.substr(start, end - start);
        // The first "action=" decides, wherever it stands: "file=a&action=putfile" is an upload.
        if (pair.starts_with("action="))
            return pair == "action=putfile" ? RequestKind::Upload : RequestKind::Other;
        start = end + 1;
    }
    return RequestKind::Other;
}

SyncResponse SyncService::handle(const SyncRequest& request) {
    auto fields = parseFormFields(request.body);
    if (!fields)
        return error(400, "malformed request");
    const std::string* action = field(*fields, "action");
    if (!action)
        return error(400, "no action");
    if (*action == "login") {
        const std::string* name = field(*fields, "name");
        const std::string* password = field(*fields, "pass");
        if (!name || !password)
            return error(400, "login needs a name and a password");
        // Exactly the logins isLogin() names, which callers keep to a few at once, hash a password.
        if (request.body.size() > kMaxBodyWithoutSession)
            return error(413, "request too large");
        return login(*name, *password, request.peer);
    }
    // From here on a valid session is required, even for an unknown action, which gets 403 without
    // one and 400 with one.
    std::optional<std::string> user = sessions_.user(cookieValue(request.cookieHeader, kSessionCookie));
    if (!user)
        return error(403, "not logged in");
    if (*action == "getlist")
        return {200, tiles_.list(), {}};
    const std::string* fileName = field(*fields, "file");
    if (*action == "getfile" && fileName)
        return getFile(*fileName);
    const std::string* data = field(*fields, "data");
    const std::string* time = field(*fields, "time");
    // The fields are tested along with the action, so an upload that lacks one falls through to
    // the 400 below.
    if (*action == "putfile" && fileName && data && time)
        return putFile(*fileName, *data, *time, *user);
    return error(400, "unknown action or missing field");
}

SyncResponse SyncService::login(const std::string& name, const std::string& password,
                                const std::string& peer) {
    // The throttle is asked before verify(), so a login that has to wait costs no password hash
    // and is not counted as another failure.
    if (auto wait = throttle_.waitBeforeAttempt(name, peer); wait.count() > 0) {
        note("login refused for '" + printable(name) + "' from " + printable(peer) +
             ": too many failed logins");
        SyncResponse answer = error(429, "too many failed logins, try again later");
        answer.retryAfterSeconds = static_cast<int>(wait.count());
        return answer;
    }
    if (!users_.verify(name, password)) {
        throttle_.failed(name, peer);
        note("login refused for '" + printable(name) + "' from " + printable(peer));
        return error(403, "login refused");
    }
    throttle_.succeeded(name);
    std::string token = sessions_.open(name);
    note("login of '" + printable(name) + "' from " + printable(peer));
    // Max-Age repeats the store's lifetime, so the browser drops the cookie at about the time the
    // session expires.
    std::string cookie = std::string(kSessionCookie) + "=" + token +
                         "; Path=/; Max-Age=" + std::to_string(sessions_.lifetime().count()) +
                         "; HttpOnly; SameSite=Strict" + (secureCookies_ ? "; Secure" : "");
    return {200, "OK\n", cookie};
}

SyncResponse SyncService::getFile(const std::string& fileName) {
    if (!isSyncFileName(fileName))
        return error(400, "bad file name");
    std::optional<std::string> bytes = tiles_.read(fileName);
    if (!bytes)
        return error(404, "no such file");
    return {200, hexEncode(*bytes), {}};
}

SyncResponse SyncService::putFile(const std::string& fileName, const std::string& data,
                                  const std::string& timestamp, const std::string& user) {
    if (!isSyncFileName(fileName))
        return error(400, "bad file name");
    std::optional<std::string> bytes = hexDecode(data);
    if (!bytes || bytes->empty())
        return error(400, "the data is not the file's bytes as hexadecimal text");
    // Parsed here only to refuse a bad time with its own message; the store gets the text and
    // parses it again.
    if (!parseSyncTimestamp(timestamp))
        return error(400, "bad timestamp");
    if (auto failure = tiles_.write(fileName, *bytes, timestamp)) {
        note("could not store '" + fileName + "' (" + timestamp + "): " + printable(failure->reason));
        // The store says whose fault a failure is: 400 for the request's time, 500 for the rest.
        // The detailed reason goes to the log, not to the client.
        return failure->badRequest ? error(400, "bad timestamp") : error(500, "could not store the file");
    }
    note("stored '" + fileName + "' (" + std::to_string(bytes->size()) + " bytes, " + timestamp + ") from '" +
         printable(user) + "'");
    return {200, "OK\n", {}};
}

} // namespace sylva::server
