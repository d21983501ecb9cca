// The threads that paint the bands of the view: those of Qt's global thread pool. The raster
// engine splits a large fill over that pool unless the painting thread is one of the pool's own,
// so a band painted on a thread of its own would hand its fills to other threads and wait for
// them; on a pool thread its fills stay on that thread. The pool's threads live on between
// paints, so the font engines and glyph caches Qt keeps per thread are built once, not for every
// paint.
#pragma once

#include <functional>

namespace sylva {

class PaintWorkers {
  public:
    // Up to `count` threads at once.
    explicit PaintWorkers(int count);

    int count() const { return count_; }

    // Runs `task(0)` to `task(tasks - 1)`, spread over the threads, and returns when every one has
    // finished. A share for which the pool has no free thread (busy with other work) runs on the
    // caller's thread instead, so a round never waits for the pool's other work.
    void run(int tasks, const std::function<void(int)>& task);

  private:
    int count_;
};

} // namespace sylva
