// The number of processors this process may run on (its affinity, which a job object or the
// user may narrow), or 0 when the system does not say.
#pragma once

namespace sylva {

int usableProcessorCount();

} // namespace sylva
