// Starting the executable under test the Windows way: CreateProcessW with a merged environment
// block and standard output and error redirected to files of the working folder.
#include "sylvaprocess.h"

#include <map>
#include <windows.h>

namespace sylva::test {
namespace fs = std::filesystem;

namespace {

std::wstring wide(const std::string& utf8) {
    return fs::path(utf8).native();
}

// The quoting that CommandLineToArgvW and the C run-time undo: backslashes count only before a
// double quote.
std::wstring quoted(const std::wstring& argument) {
    // Quotes are put round every argument, so spaces and even an empty argument survive.
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote: one backslash and
        // a quote become three and a quote. Before any other character they stay as they are, as
        // in C:\dir.
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(backslashes * 2, L'\\');
    return result + L"\"";
}

std::wstring environmentBlock(const std::vector<std::string>& extra) {
    std::map<std::wstring, std::wstring> entries;
    auto add = [&](const std::wstring& entry) {
        // The search starts at the second character because Windows keeps entries such as
        // "=C:=C:\dir", whose names begin with an equals sign. This one is stored under "=C:".
        const std::size_t equals = entry.find(L'=', 1);
        entries[entry.substr(0, equals)] = entry;
    };
    wchar_t* strings = ::GetEnvironmentStringsW();
    // The strings lie end to end, each closed by a zero, and an empty one ends the list. The block
    // built below has the same form.
    for (const wchar_t* e = strings; *e != L'\0'; e += std::wcslen(e) + 1)
        add(e);
    ::FreeEnvironmentStringsW(strings);
    for (const std::string& entry : extra)
        add(wide(entry));
    std::wstring block;
    for (const auto& [name, entry] : entries)
        block += entry + L'\0';
    return block + L'\0';
}

// A Windows program's text output ends its lines in CR LF; the tests compare the text.
std::string asText(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only a CR directly before an LF is dropped; a CR elsewhere, or as the last byte, stays.
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    }
    return text;
}

// The child can use the handle only if it is inheritable. The wide sharing lets
// standardErrorSoFar() read the file while the child still writes to it.
HANDLE inheritableFile(const fs::path& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

RunningSylva::RunningSylva(const std::vector<std::string>& arguments, const fs::path& workingFolder,
                           const std::vector<std::string>& environment)
    : workingFolder_(workingFolder) {
    // Made absolute because the child starts in another folder.
    const fs::path executable = fs::absolute(SYLVA_EXECUTABLE);
    std::wstring commandLine = quoted(executable.native());
    for (const std::string& argument : arguments)
        commandLine += L" " + quoted(wide(argument));
    std::wstring block = environmentBlock(environment);
    // A child that reads its standard input meets the end of the file at once instead of waiting
    // for a keyboard.
    const HANDLE input = inheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE output = inheritableFile(workingFolder / ".stdout", GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE error = inheritableFile(workingFolder / ".stderr", GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process{};
    // CreateProcessW may change the command line, so it gets a writable buffer. The new process
    // group lets askToStop() reach the child without stopping the tests as well. If the start
    // fails, handle_ stays null and pid_ stays -1.
    if (::CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                         CREATE_UNICODE_ENVIRONMENT | CREATE_NEW_PROCESS_GROUP, block.data(),
                         workingFolder.c_str(), &startup, &process)) {
        ::CloseHandle(process.hThread);
        handle_ = process.hProcess;
        pid_ = static_cast<int>(process.dwProcessId);
    }
    // The child has its own inherited copies, so these are closed whether or not it started.
    for (HANDLE handle : {input, output, error})
        ::CloseHandle(handle);
}

// The id of a process started with a new group is also the id of that group.
void RunningSylva::askToStop() {
    ::GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, static_cast<DWORD>(pid_));
}

ProcessResult RunningSylva::wait() {
    ProcessResult result;
    // Without a started process the exit status stays -1. The handle is cleared after closing, so
    // a second call does not wait on it again.
    if (handle_ != nullptr) {
        ::WaitForSingleObject(handle_, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(handle_, &code);
        ::CloseHandle(handle_);
        handle_ = nullptr;
        result.exitStatus = static_cast<int>(code);
    }
    result.standardOutput = asText(readFile(workingFolder_ / ".stdout"));
    result.standardError = asText(readFile(workingFolder_ / ".stderr"));
    // A file that is still held open elsewhere must not turn the clean-up into an exception.
    std::error_code ignored;
    fs::remove(workingFolder_ / ".stdout", ignored);
    fs::remove(workingFolder_ / ".stderr", ignored);
    return result;
}

} // namespace sylva::test
