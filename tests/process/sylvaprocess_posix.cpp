// Starting the executable under test the POSIX way: fork, redirect, execve.
#include "sylvaprocess.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sylva::test {
namespace fs = std::filesystem;

namespace {

// Entries are keyed by name and the extra ones are added last, so they replace inherited ones: an
// extra "A=2" wins over an inherited "A=1".
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
    std::map<std::string, std::string> entries;
    auto add = [&](const std::string& entry) {
        std::size_t equals = entry.find('=');
        entries[entry.substr(0, equals)] = entry;
    };
    for (char** e = environ; *e; ++e)
        add(*e);
    for (const std::string& entry : extra)
        add(entry);
    std::vector<std::string> result;
    for (auto& [name, entry] : entries)
        result.push_back(entry);
    return result;
}

// The pointers lead into the given strings, which must outlive them unchanged. execve finds the
// end of the list by the closing null.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

RunningSylva::RunningSylva(const std::vector<std::string>& arguments, const fs::path& workingFolder,
                           const std::vector<std::string>& environment)
    : workingFolder_(workingFolder) {
    fs::path out = workingFolder / ".stdout";
    fs::path err = workingFolder / ".stderr";
    std::vector<std::string> argv = {SYLVA_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = mergedEnvironment(environment);
    // No display may be needed: the batch command line must never open a window.
    env.erase(std::remove_if(env.begin(), env.end(),
                             [](const std::string& e) {
                                 return e.starts_with("DISPLAY=") || e.starts_with("WAYLAND_DISPLAY=");
                             }),
              env.end());

    pid_ = ::fork();
    // Only the child enters this branch. It leaves by _exit, which skips the exit handlers and
    // buffered output copied from the test program; 120 means the working folder could not be
    // entered, 121 that the executable could not be started.
    if (pid_ == 0) {
        if (::chdir(workingFolder.c_str()) != 0)
            ::_exit(120);
        // Truncating drops the output of an earlier run that was never waited for.
        int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        std::vector<char*> argp = pointers(argv);
        std::vector<char*> envp = pointers(env);
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(121);
    }
}

void RunningSylva::askToStop() {
    ::kill(pid_, SIGINT);
}

ProcessResult RunningSylva::wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ProcessResult result;
    // A run ended by a signal has no exit status of its own, so it gets the shell's form: SIGINT,
    // number 2, becomes 130.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.standardOutput = readFile(workingFolder_ / ".stdout");
    result.standardError = readFile(workingFolder_ / ".stderr");
    // Tests that list the working folder after a run, as the one over the demo's files does, would
    // otherwise find two files too many.
    fs::remove(workingFolder_ / ".stdout");
    fs::remove(workingFolder_ / ".stderr");
    return result;
}

} // namespace sylva::test
