// Holds every request of one action of the scripted server until the test lets it go, so the
// test sees a worker at work. A cancelled request gives up without being let go, as a real one
// does.
#pragma once

#include "core/netsync/fakesyncserver.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace sylva::test {

class HeldRequest {
  public:
    void hold(FakeSyncServer& server, std::string held) {
        server.onRequest = [this, &server, held](const std::string& action) {
            if (action != held)
                return;
            reached_.store(true);
            std::unique_lock lock(mutex_);
            while (!open_ && !(server.cancel && server.cancel->load()))
                released_.wait_for(lock, std::chrono::milliseconds(5));
        };
    }
    void waitUntilReached() const {
        while (!reached_.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        released_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
    std::atomic<bool> reached_{false};
};

} // namespace sylva::test
