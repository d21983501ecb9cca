// Clients that open a connection to the server on loopback and then send one byte at a time,
// the way a slow or hostile peer holds a connection open. They start a TLS record and trickle
// its bytes, so the server waits for a handshake that never completes in time.
#pragma once

#include "server/tests/loopbackconnection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sylva::server::test {

// One TCP connection to 127.0.0.1:port from the given loopback source address.
class SlowConnection {
  public:
    SlowConnection(const std::string& sourceAddress, int port)
        : fd_(connectFromLoopback(sourceAddress, port)) {}
    ~SlowConnection() { closeNow(); }
    SlowConnection(const SlowConnection&) = delete;
    SlowConnection& operator=(const SlowConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    bool send(std::string_view bytes) {
        return fd_ >= 0 && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }
    // The start of a TLS handshake record announcing 512 bytes that will come one by one.
    bool startTlsRecord() { return send(std::string_view("\x16\x03\x01\x02\x00", 5)); }
    // True once the server has closed its side (or the connection never opened).
    bool closedByServer() {
        if (fd_ < 0)
            return true;
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, 0) <= 0)
            return false;
        char byte;
        return ::recv(fd_, &byte, 1, MSG_DONTWAIT) <= 0;
    }

  private:
    void closeNow() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

// Many slow connections spread over several loopback source addresses (127.0.0.2 on), each
// sent one byte per interval by one thread until the crowd is destroyed.
class SlowCrowd {
  public:
    SlowCrowd(int port, int count, int addresses, std::chrono::milliseconds interval) {
        for (int i = 0; i < count; ++i) {
            auto& connection = connections_.emplace_back(
                std::make_unique<SlowConnection>("127.0.0." + std::to_string(2 + i % addresses), port));
            connection->startTlsRecord();
        }
        trickler_ = std::thread([this, interval] {
            std::unique_lock lock(mutex_);
            while (!wake_.wait_for(lock, interval, [this] { return stopping_; }))
                for (auto& connection : connections_)
                    connection->send("A");
        });
    }
    ~SlowCrowd() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        trickler_.join();
    }
    SlowCrowd(const SlowCrowd&) = delete;
    SlowCrowd& operator=(const SlowCrowd&) = delete;

    int stillOpen() {
        std::lock_guard lock(mutex_);
        int open = 0;
        for (auto& connection : connections_)
            open += connection->closedByServer() ? 0 : 1;
        return open;
    }

  private:
    std::vector<std::unique_ptr<SlowConnection>> connections_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread trickler_;
};

} // namespace sylva::server::test
