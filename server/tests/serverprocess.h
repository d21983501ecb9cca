// Runs sylva-sync-server as a child process for the integration tests: feeds its standard input,
// reads the port it listens on from its first output line, and stops it.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace sylva::server::test {

class ServerProcess {
  public:
    // The program is the server of this build unless another one is named.
    explicit ServerProcess(std::string program = SYLVA_SYNC_SERVER) : program_(std::move(program)) {}
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { stop(); }

    // Starts the server with the arguments and writes `input` to its standard input, then closes it.
    bool start(const std::vector<std::string>& arguments, const std::string& input = {}) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        std::vector<std::string> all{program_};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int spawned = posix_spawn(&pid_, program_.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(toChild[1]);
            close(fromChild[0]);
            return false;
        }
        if (!input.empty() &&
            write(toChild[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
            return false;
        close(toChild[1]);
        output_ = fdopen(fromChild[0], "r");
        return output_ != nullptr;
    }

    // The first line the server prints, without its line feed; empty when it ended first.
    std::string firstLine() {
        char line[512];
        if (!output_ || !std::fgets(line, sizeof line, output_))
            return {};
        std::string text = line;
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

    pid_t pid() const { return pid_; }

    // Waits for the process to end by itself and gives its exit status (-1 when it did not exit).
    int wait() {
        if (pid_ <= 0)
            return -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        closeOutput();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            wait();
        }
        closeOutput();
    }

  private:
    void closeOutput() {
        if (output_)
            std::fclose(output_);
        output_ = nullptr;
    }

    std::string program_;
    pid_t pid_ = -1;
    std::FILE* output_ = nullptr;
};

} // namespace sylva::server::test
