#include "core/app/batchcommandline.h"

#include "core/app/batchsession.h"
#include "core/app/regionchain.h"
#include "core/app/regioncommandline.h"
#include "core/platform/messages.h"
#include "core/platform/textcase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace sylva {
namespace {

// "-" (and "--") introduces a command word; "/" starts an absolute path on this platform.
std::optional<std::string> commandWord(std::string_view argument) {
    if (argument.empty() || argument.front() != '-')
        return std::nullopt;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return lowerCase(argument);
}

} // namespace

bool takesNoParameter(std::string_view command) {
    static constexpr std::array<std::string_view, 11> words = {
        "save",         "autoveg",         "optimise",         "?",      "h", "help", "deletevegs",
        "deletehouses", "deleterowhouses", "deletelibobjects", "netsync"};
    return std::find(words.begin(), words.end(), command) != words.end();
}

std::vector<BatchStep> batchSteps(const std::vector<std::string>& arguments) {
    std::vector<BatchStep> steps;
    std::string pendingCommand;
    for (const std::string& argument : arguments) {
        if (std::optional<std::string> word = commandWord(argument)) {
            pendingCommand = *word;
            if (takesNoParameter(pendingCommand))
                steps.push_back({std::exchange(pendingCommand, {}), {}});
        } else if (!pendingCommand.empty()) {
            steps.push_back({std::exchange(pendingCommand, {}), argument});
        }
    }
    return steps;
}

int BatchCommandLine::run(const std::vector<BatchStep>& steps) {
    for (const BatchStep& step : steps) {
        if (std::optional<int> status = commands_.run(step.command, step.parameter))
            return *status;
    }
    return commands_.finalStatus();
}

int runBatchCommandLine(const std::vector<std::string>& arguments, const TileRenderer& renderer,
                        const RenderingScope& threadedRendering) {
    StandardErrorMessages messages;
    BatchSession session(messages, renderer);
    const std::vector<BatchStep> steps = batchSteps(arguments);
    if (holdsForEach(steps))
        return runRegionCommandLine(steps, session, messages, {renderer, threadedRendering});
    return BatchCommandLine(session).run(steps);
}

} // namespace sylva
