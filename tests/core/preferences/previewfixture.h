// A view for the preference pages that records redraws and flips, and that either runs deferred
// previews at once or holds them until the test lets them run, as an event loop would.
#pragma once

#include "core/preferences/sheetview.h"

#include <functional>
#include <vector>

namespace sylva::test {

class RecordingSheetView final : public SheetView {
  public:
    void redraw() override { ++redraws; }
    void flipBitmaps() override { ++flips; }
    void later(std::function<void()> task) override {
        if (deferred) {
            waiting.push_back(std::move(task));
        } else {
            task();
        }
    }
    // Runs what waits now, and what those runs ask for in turn.
    void runWaiting() {
        while (!waiting.empty()) {
            auto tasks = std::move(waiting);
            waiting.clear();
            for (auto& task : tasks) {
                task();
            }
        }
    }

    bool deferred = false;
    std::vector<std::function<void()>> waiting;
    int redraws = 0;
    int flips = 0;
};

} // namespace sylva::test
