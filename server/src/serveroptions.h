// The command line of sylva-sync-server.
#pragma once

#include "server/src/serverlimits.h"

#include <optional>
#include <string>
#include <vector>

namespace sylva::server {

struct ServeOptions {
    std::string usersFile;
    std::string dataFolder;
    std::string host = "127.0.0.1";
    int port = -1; // 0: any free port, printed at start
    std::string certificateFile;
    std::string keyFile;
    long sessionHours = 12;
    // The server's limits with the values of the options; the I/O threads follow the machine,
    // and the connection cap stays within the descriptors it may open.
    ServerLimits limits;
};

struct AddUserOptions {
    std::string usersFile;
    std::string name;
};

struct ServerCommand {
    std::optional<ServeOptions> serve;
    std::optional<AddUserOptions> addUser;
    std::string error; // set when the arguments make no command
    bool help = false; // --help or -h: the usage is asked for
};

ServerCommand parseServerCommand(const std::vector<std::string>& arguments);

inline constexpr const char* kServerUsage =
    "usage:\n"
    "  sylva-sync-server serve --users FILE --data FOLDER --port N [--host ADDRESS]\n"
    "                          [--cert CERTIFICATE.pem --key KEY.pem] [--session-hours H]\n"
    "                          [--max-request-mb M] [--body-memory-mb M] [--header-seconds S]\n"
    "                          [--body-seconds S] [--connections N] [--connections-per-address N]\n"
    "                          [--trusted-proxy ADDRESS]\n"
    "  sylva-sync-server adduser --users FILE NAME   (reads the password from standard input)\n"
    "  sylva-sync-server --help\n"
    "Without --cert and --key the server speaks plain HTTP, and then only on port 80.\n";

} // namespace sylva::server
