// The batch command line: any argument turns Sylva into a tool that runs the commands in order
// on a tile of its own and exits.
#pragma once

#include <string>
#include <vector>

namespace sylva {

// Runs every argument in turn and returns the process exit status.
int runBatchCommandLine(const std::vector<std::string>& arguments);

} // namespace sylva
