// The bytes of request bodies the server holds at once, across all requests. A body is charged
// as its bytes arrive, so a body that is declared but not sent holds nothing, and the bodies of
// one user may hold only a share of the budget, so one user cannot keep the others out.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace sylva::server {

class BodyBudget {
  public:
    BodyBudget(std::size_t bytes, std::size_t bytesPerHolder)
        : available_(bytes), bytesPerHolder_(bytesPerHolder) {}

    class Reservation {
      public:
        Reservation() = default;
        Reservation(Reservation&& other) noexcept { *this = std::move(other); }
        Reservation& operator=(Reservation&& other) noexcept;
        ~Reservation() { release(); }

        // Adds to the reservation. When the budget, or the holder's share of it, has no room,
        // false, and the reservation gives back all it holds in the same step: a body refused
        // for want of room must not, even for a moment, cause another to be refused for the
        // bytes it no longer needs.
        bool grow(std::size_t bytes);
        std::size_t bytes() const { return bytes_; }
        void release();

      private:
        friend class BodyBudget;
        Reservation(BodyBudget* budget, std::string holder) : budget_(budget), holder_(std::move(holder)) {}
        BodyBudget* budget_ = nullptr;
        std::string holder_;
        std::size_t bytes_ = 0;
    };

    // An empty reservation that can grow, charged to the holder's share; an empty holder has
    // no share of its own and is bounded by the whole budget only.
    Reservation open(std::string holder = {}) { return Reservation(this, std::move(holder)); }
    std::size_t available() const;

  private:
    bool takeOrGiveBack(const std::string& holder, std::size_t bytes, std::size_t held);
    bool takeLocked(const std::string& holder, std::size_t bytes);
    void giveBackLocked(const std::string& holder, std::size_t bytes);
    void giveBack(const std::string& holder, std::size_t bytes);

    mutable std::mutex mutex_;
    std::size_t available_;
    std::size_t bytesPerHolder_;
    std::map<std::string, std::size_t> heldBy_;
};

} // namespace sylva::server
