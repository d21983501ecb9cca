// Connection caps.
#include "server/src/connectionlimiter.h"

namespace sylva::server {

ConnectionLimiter::Ticket::~Ticket() {
    if (limiter_)
        limiter_->leave(address_);
}

std::optional<ConnectionLimiter::Ticket> ConnectionLimiter::admit(const std::string& address,
                                                                  bool capAddress) {
    std::lock_guard lock(mutex_);
    std::size_t& fromAddress = byAddress_[address];
    if (open_ >= total_ || (capAddress && fromAddress >= perAddress_)) {
        if (fromAddress == 0)
            byAddress_.erase(address);
        return std::nullopt;
    }
    ++open_;
    ++fromAddress;
    return Ticket(this, address);
}

std::size_t ConnectionLimiter::open() const {
    std::lock_guard lock(mutex_);
    return open_;
}

void ConnectionLimiter::leave(const std::string& address) {
    std::lock_guard lock(mutex_);
    --open_;
    auto found = byAddress_.find(address);
    if (found != byAddress_.end() && --found->second == 0)
        byAddress_.erase(found);
}

} // namespace sylva::server
