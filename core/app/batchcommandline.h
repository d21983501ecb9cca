// The batch command line: any argument turns Sylva into a tool that runs the commands in order
// on a tile of its own and exits. This file holds the argument handling; the commands
// themselves are carried out by a BatchCommands implementation.
#pragma once

#include "core/app/tilerenderer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

// Carries out one command word (lower case, without its leading "-") with its parameter.
// Returns an exit status when the process must end at once.
class BatchCommands {
  public:
    virtual ~BatchCommands() = default;
    virtual std::optional<int> run(const std::string& command, const std::string& parameter) = 0;
    // The exit status of a run that went through every argument: a failure that did not end
    // the run at once (a save that could not be written) still makes it fail.
    virtual int finalStatus() const { return 0; }
};

// Commands that run as soon as their word is seen, with an empty parameter.
bool takesNoParameter(std::string_view command);

class BatchCommandLine {
  public:
    explicit BatchCommandLine(BatchCommands& commands) : commands_(commands) {}

    // Handles every argument in turn; returns the process exit status.
    int run(const std::vector<std::string>& arguments);

    const std::string& pendingCommand() const { return pendingCommand_; }

  private:
    std::optional<int> handle(const std::string& argument);
    std::optional<int> execute(const std::string& parameter);

    BatchCommands& commands_;
    std::string pendingCommand_;
};

// Builds the batch tile from Sylva.ini in the working folder and runs the arguments on it.
// `renderer` paints the tile for "-render"; without one that command reports it is missing.
int runBatchCommandLine(const std::vector<std::string>& arguments, const TileRenderer& renderer = {});

} // namespace sylva
