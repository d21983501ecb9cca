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

// One command as the arguments give it: the word in lower case without its "-", and its
// parameter (empty for a command that takes none).
struct BatchStep {
    std::string command;
    std::string parameter;

    bool operator==(const BatchStep&) const = default;
};

// The commands the arguments run, in order. A command word still waiting for its parameter is
// replaced by the next word and never runs, and so is one given last; a plain argument that
// no word waits for runs nothing.
std::vector<BatchStep> batchSteps(const std::vector<std::string>& arguments);

class BatchCommandLine {
  public:
    explicit BatchCommandLine(BatchCommands& commands) : commands_(commands) {}

    // Handles every argument in turn; returns the process exit status.
    int run(const std::vector<std::string>& arguments) { return run(batchSteps(arguments)); }
    int run(const std::vector<BatchStep>& steps);

  private:
    BatchCommands& commands_;
};

// Builds the batch tile from Sylva.ini in the working folder and runs the arguments on it, or
// on every tile of a folder when they hold "-forEach". `renderer` paints the tile for
// "-render"; without one that command reports it is missing. `threadedRendering` readies the
// renderer for tiles painted on several threads at once.
int runBatchCommandLine(const std::vector<std::string>& arguments, const TileRenderer& renderer = {},
                        const RenderingScope& threadedRendering = {});

} // namespace sylva
