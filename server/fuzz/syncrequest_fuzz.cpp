// Request bodies and cookies as the sync server handles them, logged in or not: the list, file
// names, hexadecimal data, timestamps and stores into a scratch data folder. Logins are left to
// the unit tests, since every password check takes tens of megabytes and a good part of a second.
#include "server/src/syncservice.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

using namespace sylva::server;

struct Server {
    Server() {
        std::filesystem::create_directories(folder / "data");
        token = sessions.open("fuzz");
    }
    ~Server() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sylva_syncrequest_fuzz_" + std::to_string(getpid()));
    UserStore users;
    SessionStore sessions{std::chrono::hours(1)};
    TileStore tiles{folder / "data"};
    std::ostringstream log;
    SyncService service{users, sessions, tiles, true, log};
    std::string token;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    if (size == 0)
        return 0;
    // The first byte says which cookie header comes with the body: the open session's, or the
    // fuzzed text up to the first line feed.
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string cookie;
    if (data[0] & 1) {
        cookie = std::string(kSessionCookie) + "=" + server.token;
    } else {
        std::size_t end = input.find('\n');
        cookie = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    if (SyncService::isLogin(input))
        return 0;
    SyncResponse answer = server.service.handle({std::string(input), cookie, "192.0.2.1"});
    if (answer.status < 200 || answer.status > 599)
        __builtin_trap();
    server.log.str({});
    return 0;
}
