// The bytes of request bodies the server holds at once, across all requests. A body is read
// only once its bytes are reserved; the reservation ends when the request has been handled.
#pragma once

#include <cstddef>
#include <mutex>

namespace sylva::server {

class BodyBudget {
  public:
    explicit BodyBudget(std::size_t bytes) : available_(bytes) {}

    class Reservation {
      public:
        Reservation() = default;
        Reservation(Reservation&& other) noexcept { *this = std::move(other); }
        Reservation& operator=(Reservation&& other) noexcept;
        ~Reservation() { release(); }

        // Adds to the reservation; false (and nothing added) when the budget has no room.
        bool grow(std::size_t bytes);
        std::size_t bytes() const { return bytes_; }
        void release();

      private:
        friend class BodyBudget;
        explicit Reservation(BodyBudget* budget) : budget_(budget) {}
        BodyBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    // An empty reservation that can grow.
    Reservation open() { return Reservation(this); }
    std::size_t available() const;

  private:
    bool take(std::size_t bytes);
    void giveBack(std::size_t bytes);

    mutable std::mutex mutex_;
    std::size_t available_;
};

} // namespace sylva::server
