// Reservations of request body bytes.
#include "server/src/bodybudget.h"

#include <utility>

namespace sylva::server {

// Charges bytes to a shared budget and, for a named holder, to that holder's share, and returns
// them when a reservation is released, reassigned or destroyed. A reservation keeps its own total
// without a lock, so one thread at a time may use it, while takeLocked and giveBackLocked expect
// the caller to hold mutex_. The budget must outlive its reservations.
BodyBudget::Reservation& BodyBudget::Reservation::operator=(Reservation&& other) noexcept {
    if (this != &other) {
        release();
        budget_ = std::exchange(other.budget_, nullptr);
        holder_ = std::move(other.holder_);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

bool BodyBudget::Reservation::grow(std::size_t bytes) {
    if (!budget_)
        return false;
    if (budget_->takeOrGiveBack(holder_, bytes, bytes_)) {
        bytes_ += bytes;
        return true;
    }
    // takeOrGiveBack has already returned the held bytes, so a later release must not return them
    // again.
    bytes_ = 0;
    return false;
}

void BodyBudget::Reservation::release() {
    if (budget_ && bytes_ > 0)
        budget_->giveBack(holder_, bytes_);
    bytes_ = 0;
}

std::size_t BodyBudget::available() const {
    std::lock_guard lock(mutex_);
    return available_;
}

bool BodyBudget::takeOrGiveBack(const std::string& holder, std::size_t bytes, std::size_t held) {
    std::lock_guard lock(mutex_);
    if (takeLocked(holder, bytes))
        return true;
    if (held > 0)
        giveBackLocked(holder, held);
    return false;
}

bool BodyBudget::takeLocked(const std::string& holder, std::size_t bytes) {
    if (bytes > available_)
        return false;
    if (!holder.empty()) {
        std::size_t& held = heldBy_[holder];
        // Subtracting avoids the overflow that held + bytes could have. With a share of 32768 and
        // 30000 held, 2768 more fit and 2769 are refused.
        if (bytes > bytesPerHolder_ - held) {
            if (held == 0)
                heldBy_.erase(holder);
            return false;
        }
        held += bytes;
    }
    available_ -= bytes;
    return true;
}

void BodyBudget::giveBack(const std::string& holder, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    giveBackLocked(holder, bytes);
}

void BodyBudget::giveBackLocked(const std::string& holder, std::size_t bytes) {
    available_ += bytes;
    if (holder.empty())
        return;
    auto found = heldBy_.find(holder);
    // Dropping the entry at zero keeps the map from growing with past holders.
    if (found != heldBy_.end() && (found->second -= bytes) == 0)
        heldBy_.erase(found);
}

} // namespace sylva::server
