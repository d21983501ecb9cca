// The program's pseudo-random generator. It reproduces the classic C run-time generator
// (values 0 to 32767) exactly, because generated object layouts must be repeatable from a
// seed, and glibc's rand() has another range and sequence.
#pragma once

#include <cstdint>

namespace sylva {

class CrtRandom {
  public:
    static constexpr int maxValue = 32767;

    void seed(std::uint32_t value) { state_ = value; }
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    // Moves on as `count` calls of next() would, in time logarithmic in the count, so work that
    // is left out can still leave the sequence where doing it would have.
    void discard(std::uint64_t count);

  private:
    std::uint32_t state_ = 1;
};

// The generator the work of this thread draws from: generators and tools draw from the same
// sequence, so a seeded run gives the same result whatever ran before in that sequence. It is
// the one the whole program shares, unless a RandomScope on this thread installed another.
CrtRandom& sharedRandom();

// While it lives, the work of this thread draws from `generator` instead: tiles worked on at
// the same time each draw the sequence a run of their own would, and never touch another's.
class RandomScope {
  public:
    explicit RandomScope(CrtRandom& generator);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

  private:
    CrtRandom* previous_;
};

// jitter(R) = rand() * R * 2 / 32767 - R, drawn from this thread's generator.
float jitter(float range);

} // namespace sylva
