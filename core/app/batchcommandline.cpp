#include "core/app/batchcommandline.h"

namespace sylva {

int runBatchCommandLine(const std::vector<std::string>&) { return 0; }

} // namespace sylva
