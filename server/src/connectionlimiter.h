// Caps the connections the server keeps open: in all, and from any one address, so a single
// peer cannot take every connection for itself. When every slot is taken, the connection that
// has waited longest for its handshake or request header is shed to make room, so a crowd of
// connections that never finish their request cannot keep a client out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace sylva::server {

class ConnectionLimiter {
  public:
    ConnectionLimiter(std::size_t total, std::size_t perAddress) : total_(total), perAddress_(perAddress) {}

    // Held for as long as the connection is open.
    class Ticket {
      public:
        Ticket(Ticket&& other) noexcept : limiter_(other.limiter_), id_(other.id_) {
            other.limiter_ = nullptr;
        }
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket();

        // The connection waits for its client (a handshake, a header): it may be shed, and is
        // then told through `shed`, which must not wait for the connection. Its slot is free
        // from then on.
        void waiting(std::function<void()> shed);
        // The connection works on a request and is not shed.
        void working();

      private:
        friend class ConnectionLimiter;
        Ticket(ConnectionLimiter* limiter, std::uint64_t id) : limiter_(limiter), id_(id) {}
        ConnectionLimiter* limiter_;
        std::uint64_t id_;
    };

    // Nothing when the connection would go over either cap and no connection can be shed;
    // `capAddress` false leaves the address out of the per-address cap (a reverse proxy
    // speaking for many clients).
    std::optional<Ticket> admit(const std::string& address, bool capAddress = true);
    std::size_t open() const;
    // Connections that ended or were shed since the start.
    std::size_t ended() const;

  private:
    struct Slot {
        std::string address;
        std::uint64_t waitingSince = 0; // its place in `waiting_`, 0 while it works
    };
    struct Waiting {
        std::uint64_t slot;
        std::function<void()> shed;
    };

    void leave(std::uint64_t slot);
    void setWaiting(std::uint64_t slot, std::function<void()> shed);
    // Under the lock: frees the slot and gives back what tells its connection.
    std::function<void()> shedLongestWaiting();
    void freeSlot(std::map<std::uint64_t, Slot>::iterator slot);

    std::size_t total_;
    std::size_t perAddress_;
    mutable std::mutex mutex_;
    std::uint64_t next_ = 1; // ids of slots and places in `waiting_` alike, rising
    std::size_t ended_ = 0;
    std::map<std::uint64_t, Slot> slots_;
    std::map<std::uint64_t, Waiting> waiting_; // oldest first
    std::map<std::string, std::size_t> byAddress_;
};

} // namespace sylva::server
