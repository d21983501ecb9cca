// What the process settles with the system before it does anything else, and its arguments.
#pragma once

#include <string>
#include <vector>

namespace sylva {

// A file that outgrows the size limit must fail its write with an error, so the save is reported
// and its temporary file removed, rather than end the program on the spot (POSIX's SIGXFSZ).
void prepareProcess();

// The arguments after the program's name, as UTF-8 text whatever the system's code page.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// The editor needs no console: one the system opened only for it (started from the Start menu
// or Explorer on Windows) is closed. A console the user started it from stays.
void releaseOwnConsole();

} // namespace sylva
