// The HTTP side of the sync server: accepts connections (TLS, or plain HTTP), reads requests
// within deadlines and limits, and hands each whole request to the sync service on a worker.
// Connections are served asynchronously, so a client that waits or sends slowly holds no
// worker; only the handling of a request takes one.
#pragma once

#include "server/src/syncservice.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace sylva::server {

struct ServerLimits {
    // The TLS handshake and each request header must arrive within this.
    std::chrono::seconds headerTime{10};
    // A body, and an answer, within this plus one second per `slowestBytesPerSecond` bytes.
    std::chrono::seconds bodyTime{30};
    std::size_t slowestBytesPerSecond = 64 * 1024;
    // An idle connection is closed after this, and any connection after this many requests.
    std::chrono::seconds keepAliveTime{5};
    int keepAliveRequests = 100;
    std::size_t connections = 1024;
    std::size_t connectionsPerAddress = 32;
    std::size_t maxRequestBytes = std::size_t{64} << 20;
    // Body bytes held across all requests at once.
    std::size_t bodyMemoryBytes = std::size_t{256} << 20;
    int ioThreads = 4;
    // Workers for lists and downloads, and for uploads, which wait for the disk.
    int workers = 16;
    int uploadWorkers = 32;
    // Password hashes at once, and logins that may wait for one.
    int passwordChecks = 2;
    int waitingLogins = 32;
    // Connections from this address come from a reverse proxy: the client's address is taken
    // from its X-Real-IP header, and the per-address cap is left to the proxy.
    std::string trustedProxy;
};

class HttpServer {
  public:
    HttpServer(SyncService& service, ServerLimits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Serves TLS with this certificate chain and key (PEM files); an error text on failure.
    std::optional<std::string> useTls(const std::string& certificateFile, const std::string& keyFile);
    // Binds the address; port 0 picks a free one. An error text on failure.
    std::optional<std::string> bind(const std::string& host, int port);
    int port() const;
    // Serves until SIGINT or SIGTERM arrives or stop() is called.
    void run();
    void stop();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace sylva::server
