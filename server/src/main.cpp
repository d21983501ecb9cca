// sylva-sync-server: the reference server of Sylva's tile synchronisation. It serves the four
// sync requests over TLS (or plain HTTP on port 80), and adds users to its users file.
#include "server/src/httpserver.h"
#include "server/src/orphanfiles.h"
#include "server/src/serveroptions.h"
#include "server/src/syncservice.h"

#include <sodium.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

using namespace sylva::server;

// Turns the command line into one of two jobs: adding a user to the users file, with the password
// read from standard input, or serving until a signal arrives. To serve, it loads the users,
// prepares the data folder, clears leftovers of interrupted saves, and builds the stores, the
// service and the server in that order. Connection and thread limits are fitted to the machine
// first. The exit status is 0 on success, 1 when a job fails and 2 for a bad command line.
std::string readPassword() {
    bool terminal = isatty(STDIN_FILENO) != 0;
    termios saved{};
    // Piped input gets no prompt and no change of terminal settings, so scripts can supply the
    // password as one line.
    if (terminal) {
        std::cerr << "Password: " << std::flush;
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // The user's Enter was not echoed, so the line is ended here.
        std::cerr << '\n';
    }
    // A line piped in with a Windows ending would otherwise leave the carriage return in the
    // password.
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

int addUser(const AddUserOptions& options) {
    UserStore::AddedUser added = UserStore::addUser(options.usersFile, options.name, readPassword());
    if (added.error) {
        std::cerr << "sylva-sync-server: " << *added.error << '\n';
        return 1;
    }
    std::cerr << "user '" << printable(options.name) << "' " << (added.replaced ? "replaced" : "added")
              << " in " << options.usersFile << '\n';
    return 0;
}

// Every connection takes a descriptor: the soft limit goes up to the hard one, and the
// connection cap stays below what is left.
std::size_t connectionCap() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return 512;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    // Read back because raising the limit may have failed; the cap must follow the limit in force.
    getrlimit(RLIMIT_NOFILE, &files);
    // Some descriptors are kept back for the listener, files and the like: a limit of 1024 gives
    // 960 connections, and 129 gives 65.
    rlim_t usable = files.rlim_cur > 128 ? files.rlim_cur - 64 : 64;
    return static_cast<std::size_t>(usable);
}

ServerLimits limitsOf(const ServeOptions& options) {
    ServerLimits limits = options.limits;
    limits.connections = std::min(limits.connections, connectionCap());
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
    // thread.
    limits.ioThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    return limits;
}

// Saves that a kill interrupted leave their temporary files; none of them is ever finished.
void removeOrphans(const ServeOptions& options) {
    int tiles = removeOrphanedTemporaryFiles(options.dataFolder, isSyncFileName);
    std::filesystem::path users(options.usersFile);
    std::string usersName = users.filename().string();
    // A bare file name such as `users.txt` has an empty parent path, which stands for the current
    // folder.
    int others =
        removeOrphanedTemporaryFiles(users.parent_path().empty() ? "." : users.parent_path(),
                                     [&usersName](std::string_view name) { return name == usersName; });
    if (tiles + others > 0)
        std::cerr << "removed " << tiles + others << " temporary files of interrupted saves\n";
}

int serve(const ServeOptions& options) {
    UserStore users;
    if (auto error = users.load(options.usersFile)) {
        std::cerr << "sylva-sync-server: " << *error << '\n';
        return 1;
    }
    // The error is ignored because the check below decides: a folder that already exists is fine,
    // however creation went.
    std::error_code ignored;
    std::filesystem::create_directories(options.dataFolder, ignored);
    if (!std::filesystem::is_directory(options.dataFolder)) {
        std::cerr << "sylva-sync-server: cannot use the data folder " << options.dataFolder << '\n';
        return 1;
    }
    // Done before the server accepts anything, so no upload of this process can have a temporary
    // file open yet.
    removeOrphans(options);
    SessionStore sessions(std::chrono::hours(options.sessionHours));
    TileStore tiles(options.dataFolder);
    bool tls = !options.certificateFile.empty();
    // Holds on to the stores above and is used by the server below. Locals are destroyed in
    // reverse order, so the server joins its workers before the service and the stores go.
    SyncService service(users, sessions, tiles, tls, std::cerr);

    HttpServer server(service, limitsOf(options));
    std::optional<std::string> error;
    if (tls)
        error = server.useTls(options.certificateFile, options.keyFile);
    // A certificate that fails to load skips the bind, so the port is never opened without the TLS
    // that was asked for.
    if (!error)
        error = server.bind(options.host, options.port);
    if (error) {
        std::cerr << "sylva-sync-server: " << *error << '\n';
        return 1;
    }
    // Prints the port really bound, which matters when the option was 0; endl flushes, so a
    // program reading the output sees the line before run() blocks.
    std::cout << "listening on " << (tls ? "https" : "http") << "://" << options.host << ":" << server.port()
              << "/" << std::endl;
    server.run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // An upload that outgrows the file-size limit fails with an error instead of ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing to a connection the client has closed then returns an error to the writer instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    ServerCommand command = parseServerCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (command.help) {
        std::cout << kServerUsage;
        return 0;
    }
    if (!command.error.empty()) {
        std::cerr << "sylva-sync-server: " << command.error << "\n" << kServerUsage;
        return 2;
    }
    // Comes before either job, since libsodium has to be initialised before use; a positive result
    // only means it already was.
    if (sodium_init() < 0) {
        std::cerr << "sylva-sync-server: cannot initialise libsodium\n";
        return 1;
    }
    // Relies on the parser having set `serve` whenever it gave no help, error or `addUser`.
    return command.addUser ? addUser(*command.addUser) : serve(*command.serve);
}
