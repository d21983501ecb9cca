#include "core/platform/processstart.h"

#include <csignal>

namespace sylva {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// A terminal is never opened for a program on POSIX systems.
void releaseOwnConsole() {}

} // namespace sylva
