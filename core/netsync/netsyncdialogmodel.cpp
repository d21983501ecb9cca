// The Netsync dialog's rules.
#include "core/netsync/netsyncdialogmodel.h"

namespace sylva {

NetsyncDialogModel::NetsyncDialogModel(Retriever& retriever, Messages& messages, SyncLog& log)
    : engine_(retriever, messages, log) {}

void NetsyncDialogModel::setConfig(NetsyncConfig config) {
    engine_.setConfig(std::move(config));
}

bool NetsyncDialogModel::checkForUpdates() {
    return engine_.startCheck();
}

// Also false when the ticked counters and the conflicts add up to zero; the engine then shows a
// message instead.
bool NetsyncDialogModel::transfer() {
    return engine_.startTransfer();
}

void NetsyncDialogModel::setChecked(SyncCounter counter, bool on) {
    if (!engine_.running())
        engine_.counters().setSelected(counter, on);
}

NetsyncDialogView NetsyncDialogModel::poll() {
    // Read before the tick: a worker that ends in between still gets one more poll, which then
    // shows the final text.
    const bool working = engine_.running();
    NetsyncDialogView view = viewWithStatus(engine_.tick());
    // viewWithStatus asked running() again after the tick. The earlier answer replaces that one,
    // or a worker ending in between would stop the polling with a text such as "3/7" still
    // showing.
    view.working = working;
    view.controlsEnabled = !working;
    return view;
}

NetsyncDialogView NetsyncDialogModel::view() const {
    return viewWithStatus(engine_.status());
}

NetsyncDialogView NetsyncDialogModel::viewWithStatus(std::string status) const {
    NetsyncDialogView view;
    view.status = std::move(status);
    // Place i holds the text and the tick of the same counter. During a transfer the counts fall
    // as the engine takes up each tile, while the ticks stay.
    for (std::size_t i = 0; i < kAllSyncCounters.size(); ++i) {
        const SyncCounter counter = kAllSyncCounters[i];
        view.counters[i] = counterText(counter, engine_.counters().count(counter));
        view.checked[i] = engine_.counters().selected(counter);
    }
    view.conflicts = counterText(SyncCounter::Conflict, engine_.counters().count(SyncCounter::Conflict));
    view.working = engine_.running();
    view.controlsEnabled = !view.working;
    return view;
}

// Blocks until the worker has ended. The cancel flag this sets is cleared when the next check or
// transfer starts, so the model can be used again.
void NetsyncDialogModel::close() {
    engine_.stop();
}

// The number never changes the wording: NewOnDrive with 1 gives "1 New Tiles".
std::string counterText(SyncCounter counter, int count) {
    if (counter == SyncCounter::Conflict)
        return std::to_string(count) + " Conflicts";
    const bool fresh = counter == SyncCounter::NewOnServer || counter == SyncCounter::NewOnDrive;
    return std::to_string(count) + (fresh ? " New Tiles" : " Updated Tiles");
}

} // namespace sylva
