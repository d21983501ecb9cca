#include "core/library/compilescript.h"

#include <random>
#include <windows.h>

namespace sylva {

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 in narrow text: the standard library of this tool chain converts that way.

// In a batch file "%" starts a variable: a folder name holding one would change the command, so
// it is doubled and reaches the command as written. Double quotes cannot occur in Windows paths.
std::string batchText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (c == '%')
            escaped += '%';
    }
    return escaped;
}

// The command interpreter reads a batch file in the console's code page, not in UTF-8.
std::string inConsoleCodePage(const std::string& utf8) {
    const int wideLength =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), wideLength);
    const int length =
        ::WideCharToMultiByte(CP_OEMCP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_OEMCP, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
    return text;
}

std::wstring systemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(folder, length)
                                           : std::wstring(L"C:\\Windows\\System32");
}

} // namespace

const char* const compileScriptName = "compile_Sylva.bat";

CompileFolder::CompileFolder(const fs::path& root) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path candidate = root / ("sylva-compile-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
        if (error)
            return;
    }
}

std::string compileScriptText(const std::vector<std::string>& compileList, const XmlObjectSettings& settings,
                              const std::string& sceneryFolder, const std::string& xmlFolder,
                              const fs::path& outputFile, const fs::path&) {
    // The batch is written as the simulator's tools expect it, without status records: the
    // compiler's output tells of its failures there.
    std::error_code error;
    const std::string compiler = batchText(fs::absolute(settings.bglcomp, error).string());
    const std::string output = batchText(outputFile.string());
    const std::string scenery = batchText(sceneryFolder);
    const std::string xml = batchText(xmlFolder);
    std::string script = "@echo off\n";
    if (settings.deleteBgls)
        script += "del /F /Q \"" + scenery + "\\Sylva*.bgl\"\n";
    script += "cd \"" + xml + "\"\n";
    for (const std::string& name : compileList) {
        script += "\necho Compiling file " + batchText(name) + ".xml ...\n";
        script += "\"" + compiler + "\" \"" + batchText(name) + ".xml\" >>\"" + output + "\"\n";
        script += "move \"" + batchText(name) + ".bgl\" \"" + scenery + "\"\n";
        if (settings.deleteTemp)
            script += "del /F /Q \"" + xml + "\\" + batchText(name) + ".xml\"\n";
    }
    script += "pause";
    return inConsoleCodePage(script);
}

// cmd.exe from the system folder, never one found on the search path; /d leaves out the AutoRun
// commands of the registry. The batch starts in the XML folder, so its "cd" holds on any drive.
// Its closing "pause" waits for a key where a person sees the console; with the input redirected
// (a script, a service) the batch reads the same input and ends when it is exhausted. A process
// without any console gives the batch a console window of its own to be read and closed.
bool runCompileScript(const fs::path& script, const std::string& xmlFolder) {
    const std::wstring interpreter = systemFolder() + L"\\cmd.exe";
    std::wstring commandLine = L"\"" + interpreter + L"\" /d /c \"\"" + script.native() + L"\"\"";
    const fs::path folder(xmlFolder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    const bool haveInput = input != nullptr && input != INVALID_HANDLE_VALUE;
    const bool redirected = haveInput && !::GetConsoleMode(input, &mode);
    if (redirected) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
            ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    const DWORD flags = haveInput ? 0 : CREATE_NEW_CONSOLE;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(interpreter.c_str(), commandLine.data(), nullptr, nullptr,
                          redirected ? TRUE : FALSE, flags, nullptr, folder.c_str(), &startup, &process))
        return false;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

} // namespace sylva
