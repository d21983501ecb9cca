// Connection caps.
#include "server/src/connectionlimiter.h"

namespace sylva::server {

// Caps open connections in total and per address, and when full makes room by ending the one that
// has waited longest. A ticket stands for one slot: its destructor frees the slot unless shedding
// already did, and later calls with a shed id find nothing. Ids and waiting marks come from one
// rising counter, so a lower mark means an earlier wait.
ConnectionLimiter::Ticket::~Ticket() {
    if (limiter_)
        limiter_->leave(id_);
}

void ConnectionLimiter::Ticket::waiting(std::function<void()> shed) {
    limiter_->setWaiting(id_, std::move(shed));
}

void ConnectionLimiter::Ticket::working() {
    limiter_->setWaiting(id_, nullptr);
}

std::optional<ConnectionLimiter::Ticket> ConnectionLimiter::admit(const std::string& address,
                                                                  bool capAddress) {
    std::function<void()> shed;
    std::optional<Ticket> ticket;
    {
        std::lock_guard lock(mutex_);
        auto fromAddress = byAddress_.find(address);
        // Checked before shedding, so an address at its cap cannot cost another connection its
        // slot.
        if (capAddress && fromAddress != byAddress_.end() && fromAddress->second >= perAddress_)
            return std::nullopt;
        if (slots_.size() >= total_) {
            if (waiting_.empty())
                return std::nullopt;
            shed = shedLongestWaiting();
        }
        std::uint64_t id = next_++;
        slots_.emplace(id, Slot{address, 0});
        // Looked up afresh, since shedding may have erased the entry fromAddress points to.
        ++byAddress_[address];
        ticket.emplace(Ticket(this, id));
    }
    // Run after the lock is released, because the callback may destroy its own ticket, which takes
    // mutex_ in leave.
    if (shed)
        shed();
    return ticket;
}

std::size_t ConnectionLimiter::open() const {
    std::lock_guard lock(mutex_);
    return slots_.size();
}

std::size_t ConnectionLimiter::ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

void ConnectionLimiter::leave(std::uint64_t slot) {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(slot);
    if (found != slots_.end())
        freeSlot(found);
}

void ConnectionLimiter::setWaiting(std::uint64_t slot, std::function<void()> shed) {
    std::lock_guard lock(mutex_);
    auto found = slots_.find(slot);
    if (found == slots_.end())
        return; // shed already
    if (found->second.waitingSince != 0)
        waiting_.erase(found->second.waitingSince);
    found->second.waitingSince = 0;
    if (!shed)
        return;
    // Each wait takes a new mark: a connection marked 5 that waits again at 9 is now shed after
    // one marked 7.
    found->second.waitingSince = next_++;
    waiting_.emplace(found->second.waitingSince, Waiting{slot, std::move(shed)});
}

std::function<void()> ConnectionLimiter::shedLongestWaiting() {
    auto longest = waiting_.begin();
    // Moved out first, as freeSlot erases the waiting entry that holds it.
    std::function<void()> shed = std::move(longest->second.shed);
    freeSlot(slots_.find(longest->second.slot));
    return shed;
}

void ConnectionLimiter::freeSlot(std::map<std::uint64_t, Slot>::iterator slot) {
    if (slot->second.waitingSince != 0)
        waiting_.erase(slot->second.waitingSince);
    auto fromAddress = byAddress_.find(slot->second.address);
    if (fromAddress != byAddress_.end() && --fromAddress->second == 0)
        byAddress_.erase(fromAddress);
    slots_.erase(slot);
    ++ended_;
}

} // namespace sylva::server
