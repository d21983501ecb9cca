// Reservations of request body bytes.
#include "server/src/bodybudget.h"

#include <utility>

namespace sylva::server {

BodyBudget::Reservation& BodyBudget::Reservation::operator=(Reservation&& other) noexcept {
    if (this != &other) {
        release();
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

bool BodyBudget::Reservation::grow(std::size_t bytes) {
    if (!budget_ || !budget_->take(bytes))
        return false;
    bytes_ += bytes;
    return true;
}

void BodyBudget::Reservation::release() {
    if (budget_ && bytes_ > 0)
        budget_->giveBack(bytes_);
    bytes_ = 0;
}

std::size_t BodyBudget::available() const {
    std::lock_guard lock(mutex_);
    return available_;
}

bool BodyBudget::take(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    if (bytes > available_)
        return false;
    available_ -= bytes;
    return true;
}

void BodyBudget::giveBack(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    available_ += bytes;
}

} // namespace sylva::server
