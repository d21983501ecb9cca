// Caps the connections the server keeps open: in all, and from any one address, so a single
// peer cannot take every connection for itself.
#pragma once

#include <cstddef>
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
        Ticket(Ticket&& other) noexcept : limiter_(other.limiter_), address_(std::move(other.address_)) {
            other.limiter_ = nullptr;
        }
        Ticket& operator=(Ticket&&) = delete;
        ~Ticket();

      private:
        friend class ConnectionLimiter;
        Ticket(ConnectionLimiter* limiter, std::string address)
            : limiter_(limiter), address_(std::move(address)) {}
        ConnectionLimiter* limiter_;
        std::string address_;
    };

    // Nothing when the connection would go over either cap; `capAddress` false leaves the
    // address out of the per-address cap (a reverse proxy speaking for many clients).
    std::optional<Ticket> admit(const std::string& address, bool capAddress = true);
    std::size_t open() const;

  private:
    void leave(const std::string& address);

    std::size_t total_;
    std::size_t perAddress_;
    mutable std::mutex mutex_;
    std::size_t open_ = 0;
    std::map<std::string, std::size_t> byAddress_;
};

} // namespace sylva::server
