// The HTTP side of the sync server: accepts connections (TLS, or plain HTTP), reads requests
// within deadlines and limits, and hands each whole request to the sync service on a worker.
// Connections are served asynchronously, so a client that waits or sends slowly holds no
// worker; only the handling of a request takes one.
#pragma once

#include "server/src/serverlimits.h"
#include "server/src/syncservice.h"

#include <memory>
#include <optional>
#include <string>

namespace sylva::server {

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
