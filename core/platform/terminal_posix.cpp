/*
 * Takes standard error for a terminal only when isatty says so.
 */
#include "core/platform/terminal.h"

#include <unistd.h>

namespace sylva {

bool standardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

} // namespace sylva
