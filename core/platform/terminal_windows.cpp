/*
 * Recognises a console by GetConsoleMode succeeding; files and pipes have none.
 */
#include "core/platform/terminal.h"

#include <windows.h>

namespace sylva {

bool standardErrorIsTerminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

} // namespace sylva
