// sylva-sync-server: the reference server of Sylva's tile synchronisation. It serves the four
// sync requests over TLS (or plain HTTP on port 80), and adds users to its users file.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "server/src/serveroptions.h"
#include "server/src/syncservice.h"

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

namespace {

using namespace sylva::server;

std::string readPassword() {
    bool terminal = isatty(STDIN_FILENO) != 0;
    termios saved{};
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
        std::cerr << '\n';
    }
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

int addUser(const AddUserOptions& options) {
    if (auto error = UserStore::addUser(options.usersFile, options.name, readPassword())) {
        std::cerr << "sylva-sync-server: " << *error << '\n';
        return 1;
    }
    std::cerr << "user '" << printable(options.name) << "' saved in " << options.usersFile << '\n';
    return 0;
}

std::unique_ptr<httplib::Server> makeServer(const ServeOptions& options) {
    if (options.certificateFile.empty())
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
}

int serve(const ServeOptions& options) {
    UserStore users;
    if (auto error = users.load(options.usersFile)) {
        std::cerr << "sylva-sync-server: " << *error << '\n';
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(options.dataFolder, ignored);
    if (!std::filesystem::is_directory(options.dataFolder)) {
        std::cerr << "sylva-sync-server: cannot use the data folder " << options.dataFolder << '\n';
        return 1;
    }
    SessionStore sessions(std::chrono::hours(options.sessionHours));
    TileStore tiles(options.dataFolder);
    bool tls = !options.certificateFile.empty();
    SyncService service(users, sessions, tiles, tls, std::cerr);

    std::unique_ptr<httplib::Server> server = makeServer(options);
    if (!server->is_valid()) {
        std::cerr << "sylva-sync-server: cannot load the certificate or the key\n";
        return 1;
    }
    const std::size_t maxBodyBytes = static_cast<std::size_t>(options.maxRequestMegabytes) << 20;
    server->set_payload_max_length(maxBodyBytes);
    server->set_read_timeout(std::chrono::seconds(60));
    server->set_write_timeout(std::chrono::seconds(60));
    // The body is gathered here rather than by the library, whose own limit for form bodies is a
    // few kilobytes and would refuse every real tile. The library checks its payload limit only
    // against a Content-Length, so a chunked body is held to it here.
    server->Post(R"(/.*)", [&service, maxBodyBytes](const httplib::Request& request,
                                                    httplib::Response& response,
                                                    const httplib::ContentReader& readContent) {
        std::string body;
        bool tooLarge = false;
        readContent([&body, &tooLarge, maxBodyBytes](const char* data, std::size_t length) {
            if (length > maxBodyBytes - body.size()) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        if (tooLarge) {
            response.status = 413;
            response.set_content("ERROR request too large\n", "text/plain; charset=us-ascii");
            return;
        }
        SyncResponse answer = service.handle({body, request.get_header_value("Cookie"), request.remote_addr});
        response.status = answer.status;
        response.set_content(answer.body, "text/plain; charset=us-ascii");
        if (!answer.setCookie.empty())
            response.set_header("Set-Cookie", answer.setCookie);
        response.set_header("Cache-Control", "no-store");
    });

    int port = options.port == 0 ? server->bind_to_any_port(options.host)
                                 : (server->bind_to_port(options.host, options.port) ? options.port : -1);
    if (port <= 0) {
        std::cerr << "sylva-sync-server: cannot listen on " << options.host << " port " << options.port
                  << '\n';
        return 1;
    }
    std::cout << "listening on " << (tls ? "https" : "http") << "://" << options.host << ":" << port << "/"
              << std::endl;

    // Termination signals are taken by one thread, which stops the server cleanly.
    std::thread stopper([&server] {
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        int received = 0;
        sigwait(&signals, &received);
        server->stop();
    });
    bool ok = server->listen_after_bind();
    kill(getpid(), SIGTERM); // wakes the stopper when the server ended by itself
    stopper.join();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // An upload that outgrows the file-size limit fails with an error instead of ending the server.
    std::signal(SIGXFSZ, SIG_IGN);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    ServerCommand command = parseServerCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (!command.error.empty()) {
        std::cerr << "sylva-sync-server: " << command.error << "\n" << kServerUsage;
        return 2;
    }
    if (sodium_init() < 0) {
        std::cerr << "sylva-sync-server: cannot initialise libsodium\n";
        return 1;
    }
    return command.addUser ? addUser(*command.addUser) : serve(*command.serve);
}
