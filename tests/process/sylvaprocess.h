// Runs the real sylva executable in a folder of its own and captures what it prints.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sylva::test {

struct ProcessResult {
    int exitStatus = -1;
    std::string standardOutput;
    std::string standardError;
};

// Environment entries are "NAME=value"; they are added to (or replace) the inherited ones.
ProcessResult runSylva(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                       const std::vector<std::string>& environment = {});

// A run started in the background, for tests that act on it while it works.
class RunningSylva {
  public:
    RunningSylva(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder,
                 const std::vector<std::string>& environment = {});
    RunningSylva(const RunningSylva&) = delete;
    RunningSylva& operator=(const RunningSylva&) = delete;

    int pid() const { return pid_; }
    // What it has written to standard error until now.
    std::string standardErrorSoFar() const;
    // Ctrl+C: SIGINT on POSIX, the console's Ctrl+Break event of its process group on Windows.
    void askToStop();
    // Waits for it to end.
    ProcessResult wait();

  private:
    std::filesystem::path workingFolder_;
    int pid_ = -1;
    void* handle_ = nullptr; // the process's handle, where the system names processes by one
};

// A fresh empty folder, removed when the object goes.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// The environment of a run whose per-user key and Wine prefix lie inside `folder`, so a test
// never reads or writes the real ones.
std::vector<std::string> privateEnvironment(const std::filesystem::path& folder);

} // namespace sylva::test
