/*
 * Spreads the tiles over worker threads and gathers their outcomes on the calling thread. Each
 * worker takes the next index from a shared counter, runs that tile and pushes its outcome into a
 * bounded queue. The calling thread pops, counts and reports until the queue says that every
 * worker has ended. A stop request keeps workers from taking more tiles, but outcomes already
 * under way still arrive and are counted.
 */
#include "core/app/regionrun.h"

#include "core/app/regionchain.h"
#include "core/app/regionmessages.h"
#include "core/platform/crtrandom.h"
#include "core/platform/stopsignals.h"
#include "core/tiles/bitmapnamesindex.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace sylva {
namespace {

// Keeps what one tile says until the tile ends, so its messages come out whole.
class TileMessages final : public Messages {
  public:
    void show(std::string_view text) override { shown.emplace_back(text); }
    // Nobody is there to answer, as in any batch run.
    bool askYesNo(std::string_view text) override {
        shown.emplace_back(text);
        return false;
    }
    SaveChoice askSave(std::string_view text) override {
        shown.emplace_back(text);
        return SaveChoice::Discard;
    }

    std::vector<std::string> shown;
};

// The outcomes on their way from the workers to the reporting thread. It holds no more than
// one per worker, so a slow standard error holds the workers back instead of piling up.
class OutcomeQueue {
  public:
    // running_ starts at the full number of workers, before any thread exists, so pop cannot
    // report Ended too early. With no workers the first pop gives Ended at once.
    explicit OutcomeQueue(std::size_t workers)
        : capacity_(std::max<std::size_t>(workers, 1)), running_(workers) {}

    void push(TileOutcome outcome) {
        std::unique_lock lock(mutex_);
        // A full queue blocks the worker here until pop makes room, so the reader must go on
        // popping until Ended, or the workers could never be joined.
        roomLeft_.wait(lock, [&] { return outcomes_.size() < capacity_; });
        outcomes_.push_back(std::move(outcome));
        changed_.notify_one();
    }
    // Each worker calls this once, after its last push; pop relies on that to tell a pause from
    // the end.
    void workerEnded() {
        const std::lock_guard lock(mutex_);
        --running_;
        changed_.notify_one();
    }

    enum class Wait { Outcome, Timeout, Ended };
    // Waits up to `timeout` for an outcome; Ended once every worker has ended and all was taken.
    Wait pop(TileOutcome& outcome, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [&] { return !outcomes_.empty() || running_ == 0; });
        // Outcomes are looked at before running_, so those left behind by workers that have ended
        // are still handed out.
        if (outcomes_.empty())
            return running_ == 0 ? Wait::Ended : Wait::Timeout;
        outcome = std::move(outcomes_.front());
        outcomes_.pop_front();
        roomLeft_.notify_one();
        return Wait::Outcome;
    }

  private:
    // Guards outcomes_ and running_. changed_ wakes the reader, roomLeft_ the workers waiting to
    // push.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable roomLeft_;
    std::deque<TileOutcome> outcomes_;
    const std::size_t capacity_;
    std::size_t running_;
};

TileOutcome::Result runSteps(const RegionWork& work, const FolderTile& tile, BatchCommands& commands) {
    if (commands.run("open", tile.bitmap.string()))
        return TileOutcome::Result::Failed;
    for (const BatchStep& step : work.steps) {
        // A tile that already has a failing status counts as failed even when stopped, so the
        // trouble is not hidden among the skipped ones.
        if (work.stopRequest() != 0)
            return commands.finalStatus() != 0 ? TileOutcome::Result::Failed : TileOutcome::Result::Stopped;
        const BatchStep own = stepForTile(step, tile.name);
        if (commands.run(own.command, own.parameter))
            return TileOutcome::Result::Failed;
    }
    return commands.finalStatus() != 0 ? TileOutcome::Result::Failed : TileOutcome::Result::Done;
}

TileOutcome runTile(const RegionWork& work, std::size_t index) {
    const FolderTile& tile = work.tiles[index];
    TileOutcome outcome{index, tile.name, TileOutcome::Result::Failed, {}};
    TileMessages messages;
    CrtRandom random;
    // Declared after the generator, so the scope ends while the generator still exists.
    const RandomScope ownRandom(random);
    // One tile that cannot be worked on must not end the run of every other.
    try {
        // The commands die with the try block, before messages.shown is moved out, so the messages
        // object outlives them. Workers call commandsFor and stopRequest at the same time, so both
        // must bear concurrent calls.
        const std::unique_ptr<BatchCommands> commands = work.commandsFor(messages);
        outcome.result = runSteps(work, tile, *commands);
    } catch (const std::exception& error) {
        messages.show(formatMessage(regionmessages::unexpectedError, {error.what()}));
        outcome.result = TileOutcome::Result::Failed;
    }
    outcome.messages = std::move(messages.shown);
    return outcome;
}

void workThrough(const RegionWork& work, std::atomic<std::size_t>& next, OutcomeQueue& queue) {
    while (work.stopRequest() == 0) {
        // The atomic increment gives each index to one worker only. The counter may pass the end:
        // with 3 tiles and 2 workers it stops at 5. An index within the list is always run and
        // pushed, even if a stop comes right after it was taken.
        const std::size_t index = next++;
        if (index >= work.tiles.size())
            break;
        queue.push(runTile(work, index));
    }
    queue.workerEnded();
}

// Stopped tiles are not counted here; runRegion finds them by subtraction.
void count(RegionTally& tally, const TileOutcome& outcome, std::vector<std::size_t>& failedIndices) {
    if (outcome.result == TileOutcome::Result::Done)
        ++tally.done;
    if (outcome.result == TileOutcome::Result::Failed) {
        ++tally.failed;
        failedIndices.push_back(outcome.index);
    }
}

} // namespace

RegionTally runRegion(const RegionWork& work, RegionReport& report) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    // Sparse folders: every tile's missing neighbours are looked up in one listing of the folder.
    const BitmapNamesScope bitmapNames;
    // At least one job, but no more workers than tiles: 8 jobs on 3 tiles start 3 threads, and an
    // empty list starts none.
    const std::size_t workers =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(work.jobs, 1)), work.tiles.size());
    OutcomeQueue queue(workers);
    std::atomic<std::size_t> next{0};
    // The workers use queue and next by reference. Declared after both, the threads are joined
    // before either is destroyed.
    std::vector<std::jthread> threads;
    {
        // The mask lasts only while the threads are started and is gone before reporting begins.
        const StopSignals::WorkerMask signalsStayHere;
        for (std::size_t i = 0; i < workers; ++i)
            threads.emplace_back([&] { workThrough(work, next, queue); });
    }

    RegionTally tally;
    std::vector<std::size_t> failedIndices;
    bool stopShown = false;
    for (;;) {
        TileOutcome outcome;
        // The time limit keeps the progress line moving while no tile ends, and bounds how long a
        // stop request goes unnoticed.
        const OutcomeQueue::Wait wait = queue.pop(outcome, std::chrono::milliseconds(250));
        // Checked before the loop can end, so a stop that arrives with the last outcome is still
        // announced, and only once.
        if (!stopShown && work.stopRequest() != 0) {
            stopShown = true;
            report.stopping();
        }
        if (wait == OutcomeQueue::Wait::Ended)
            break;
        if (wait == OutcomeQueue::Wait::Timeout) {
            report.tick(elapsed());
            continue;
        }
        count(tally, outcome, failedIndices);
        report.tileFinished(outcome, elapsed());
    }
    threads.clear();

    // Outcomes come in the order the tiles ended. Sorting the indices restores the list's order:
    // 7, 2, 5 becomes 2, 5, 7.
    std::sort(failedIndices.begin(), failedIndices.end());
    for (std::size_t index : failedIndices)
        tally.failedTiles.push_back(work.tiles[index].name);
    // Covers tiles stopped midway and tiles never started: of 10 with 6 done and 1 failed, 3 were
    // skipped.
    tally.skipped = work.tiles.size() - tally.done - tally.failed;
    tally.stopSignal = work.stopRequest();
    report.summary(tally, elapsed());
    return tally;
}

} // namespace sylva
