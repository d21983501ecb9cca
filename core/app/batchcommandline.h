// The batch command line: any argument turns Sylva into a tool that runs the commands in order
// on a tile of its own and exits. This file holds the argument handling; the commands
// themselves are carried out by a BatchCommands implementation.
#pragma once

#include "core/app/tilerenderer.h"
#include "core/commands/commandregistry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

// The exit status of a command line that was refused before anything ran.
inline constexpr int badCommandLineStatus = 2;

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

// Every command of the batch, registered by the parts that carry them out.
const CommandRegistry& batchCommands();

// A step's word as the help writes it ("forEach" for "foreach").
std::string_view spelledWord(std::string_view command);

// The list of commands "-help" prints after the usage text, from the registry.
std::string moreCommandsText(const CommandRegistry& registry = batchCommands());

// One command as the arguments give it: the word in lower case without its "-", and its
// parameter (empty for a command that takes none).
struct BatchStep {
    std::string command;
    std::string parameter;

    bool operator==(const BatchStep&) const = default;
};

// The whole command line read before anything runs: its steps, or the message that refuses it.
struct BatchParse {
    std::vector<BatchStep> steps;
    std::string problem;

    bool ok() const { return problem.empty(); }
};

// "-" (and "--") introduces a command word; anything else is the parameter of the word before
// it. An unknown word, a word without the parameter it needs, or a parameter no word asked
// for refuses the whole line.
BatchParse parseBatchCommandLine(const std::vector<std::string>& arguments,
                                 const CommandRegistry& registry = batchCommands());

class BatchCommandLine {
  public:
    explicit BatchCommandLine(BatchCommands& commands) : commands_(commands) {}

    // Runs the steps in turn; returns the process exit status.
    int run(const std::vector<BatchStep>& steps);

  private:
    BatchCommands& commands_;
};

// Builds the batch tile from Sylva.ini in the working folder and runs the arguments on it, or
// on every tile of a folder when they hold "-forEach". `renderer` paints the tile for
// "-render"; without one that command reports it is missing. `threadedRendering` readies the
// renderer for tiles painted on several threads at once. A command line that cannot be read
// exits with badCommandLineStatus and touches nothing.
int runBatchCommandLine(const std::vector<std::string>& arguments, const TileRenderer& renderer = {},
                        const RenderingScope& threadedRendering = {});

} // namespace sylva
