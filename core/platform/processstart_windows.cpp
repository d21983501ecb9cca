#include "core/platform/processstart.h"

#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <shellapi.h>

namespace sylva {
namespace {

std::string utf8(const wchar_t* wide) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string text(static_cast<std::size_t>(length - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    return text;
}

} // namespace

// Windows has no file size signal: a write past a limit fails with an error by itself.
void prepareProcess() {
    // Messages go out as UTF-8 text, so the console must show them as such.
    ::SetConsoleOutputCP(CP_UTF8);
    // Qt keeps a machine-code stack of its regular expressions per thread, freed when the thread
    // ends; with this tool chain's thread-local storage that release can read freed memory and
    // crash a worker that painted a picture (-forEach with -render). Without the compiled matcher
    // no such stack is made; the patterns Qt matches are short. A value the user set stays.
    if (::GetEnvironmentVariableW(L"QT_ENABLE_REGEXP_JIT", nullptr, 0) == 0)
        ::SetEnvironmentVariableW(L"QT_ENABLE_REGEXP_JIT", L"0");
}

// The narrow arguments of the C run-time are in the ANSI code page, which cannot hold every
// file name: the wide command line is split by the system's rules instead.
std::vector<std::string> commandLineArguments(int, char**) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

void releaseOwnConsole() {
    DWORD processes[2] = {};
    if (::GetConsoleProcessList(processes, 2) == 1)
        ::FreeConsole();
}

} // namespace sylva
