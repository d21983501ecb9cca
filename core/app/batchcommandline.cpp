#include "core/app/batchcommandline.h"

#include "core/app/batchsession.h"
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

int BatchCommandLine::run(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (std::optional<int> status = handle(argument))
            return *status;
    }
    return commands_.finalStatus();
}

std::optional<int> BatchCommandLine::handle(const std::string& argument) {
    if (std::optional<std::string> word = commandWord(argument)) {
        // A command still waiting for its parameter is replaced by the new word and never runs.
        pendingCommand_ = *word;
        if (takesNoParameter(pendingCommand_))
            return execute({});
        return std::nullopt;
    }
    return execute(argument);
}

std::optional<int> BatchCommandLine::execute(const std::string& parameter) {
    std::string command = std::exchange(pendingCommand_, {});
    if (command.empty())
        return std::nullopt;
    return commands_.run(command, parameter);
}

int runBatchCommandLine(const std::vector<std::string>& arguments, const TileRenderer& renderer) {
    StandardErrorMessages messages;
    BatchSession session(messages, renderer);
    BatchCommandLine commandLine(session);
    return commandLine.run(arguments);
}

} // namespace sylva
