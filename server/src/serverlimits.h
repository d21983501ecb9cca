// What the HTTP server of the sync server allows its clients: the deadlines of each step, the
// connection caps, and the request bytes it holds, per request and in all.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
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
    // Connections at once; when they are taken, the one that has waited longest for its
    // handshake or request header makes room for a new one.
    std::size_t connections = 4096;
    std::size_t connectionsPerAddress = 32;
    std::size_t maxRequestBytes = std::size_t{64} << 20;
    // Body bytes held across all requests at once, and by the requests of one user: half of
    // them, and at least one request of the largest size.
    std::size_t bodyMemoryBytes = std::size_t{256} << 20;
    std::size_t bodyMemoryPerUser() const { return std::max(maxRequestBytes, bodyMemoryBytes / 2); }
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

} // namespace sylva::server
