// Counters and selection flags of a check.
#include "core/netsync/synccounters.h"

namespace sylva {

void SyncCounters::clear() {
    for (auto& count : counts_)
        count.store(0);
    for (auto& flag : selected_)
        flag.store(false);
}

// fetch_add returns the count before the addition, so only the step from 0 to 1 sets the flag; one
// the user cleared at 2 stays off at 3.
void SyncCounters::increment(SyncCounter counter) {
    if (counts_[index(counter)].fetch_add(1) == 0)
        selected_[index(counter)].store(true);
}

void SyncCounters::decrement(SyncCounter counter) {
    counts_[index(counter)].fetch_sub(1);
}

// With 3 tiles selected, 2 unselected and 1 conflict, the total is 4.
int SyncCounters::selectedTotal() const {
    int total = count(SyncCounter::Conflict);
    for (SyncCounter counter : kAllSyncCounters)
        if (selected(counter))
            total += count(counter);
    return total;
}

} // namespace sylva
