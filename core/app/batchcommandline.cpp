/*
 * Turns the arguments into steps, refuses a faulty line before a single step runs, and hands the
 * steps to a session. parseBatchCommandLine looks up every command word in a registry, by default
 * the one that BatchSession and registerRegionCommands fill and that the help list is also made
 * from. runBatchCommandLine then goes one of two ways: with a forEach step the whole list goes to
 * runRegionCommandLine, otherwise BatchCommandLine passes the steps one by one to the BatchSession
 * until one of them returns an exit status.
 */
#include "core/app/batchcommandline.h"

#include "core/app/batchmessages.h"
#include "core/app/batchsession.h"
#include "core/app/regionchain.h"
#include "core/app/regioncommandline.h"
#include "core/app/usagetext.h"
#include "core/platform/messages.h"
#include "core/platform/textcase.h"

#include <algorithm>
#include <cctype>

namespace sylva {
namespace {

// "-" (and "--") introduces a command word; "/" starts an absolute path on this platform.
std::optional<std::string_view> commandWord(std::string_view argument) {
    // front() must not be called on an empty view. An empty argument counts as a parameter, so
    // "-save" followed by "" is refused as stray.
    if (argument.empty() || argument.front() != '-')
        return std::nullopt;
    // The view points into the argument, which must outlive it. A lone "-" gives an empty word,
    // which is still a command word and not a parameter.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

// The help lines line up at the fourth tab stop, or one tab after a longer command.
constexpr std::size_t helpColumn = 32;
constexpr std::size_t tabWidth = 8;

std::string paddedHelpLine(const CommandSpec& spec) {
    std::string line = "    -" + std::string(spec.word);
    if (spec.takesParameter())
        line.append(" ").append(spec.parameter);
    std::size_t column = line.size();
    do {
        line.push_back('\t');
        column = (column / tabWidth + 1) * tabWidth;
    } while (column < helpColumn);
    return line.append(spec.help).append(" \n");
}

// The edits (a letter added, dropped or changed) that turn one word into the other, ignoring case.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row of the distance table is enough: after round i, row[j] is the distance between the
    // first i letters of a and the first j letters of b. "opne" against "open" gives 2.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous round's value for j - 1, which the loop overwrites before it is
        // needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // tolower is undefined for negative values, which a plain char may hold for letters
            // outside ASCII.
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            const std::size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}

// A typo of a known word: at most two edits away, from a word long enough that two edits still
// leave it recognisable. Command lines are short, so comparing with every word costs nothing.
const CommandSpec* nearestWord(std::string_view word, const CommandRegistry& registry) {
    constexpr std::size_t mostEdits = 2;
    // Words of up to four letters get no suggestion: "-opne" is refused plainly, while "-rendr" is
    // one edit away from "render".
    if (word.size() <= 2 * mostEdits)
        return nullptr;
    const CommandSpec* nearest = nullptr;
    // Starting one above the limit lets the single "less than" test below enforce the limit and
    // keep the first of equally near words.
    std::size_t nearestDistance = mostEdits + 1;
    for (const CommandSpec& spec : registry.all()) {
        if (spec.word.empty())
            continue;
        const std::size_t distance = editDistance(word, spec.word);
        if (distance < nearestDistance) {
            nearest = &spec;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::string unknownWordProblem(const std::string& argument, std::string_view word,
                               const CommandRegistry& registry) {
    if (const CommandSpec* near = nearestWord(word, registry))
        return formatMessage(batchmessages::unknownCommandNear, {argument, near->word});
    return formatMessage(batchmessages::unknownCommand, {argument});
}

} // namespace

const CommandRegistry& batchCommands() {
    // Built on the first call and constant from then on, so the specs that the parser points to
    // stay in place.
    static const CommandRegistry registry = [] {
        CommandRegistry commands;
        BatchSession::registerCommands(commands);
        registerRegionCommands(commands);
        return commands;
    }();
    return registry;
}

// An unknown word comes back as the caller's own view, valid only as long as the caller's text.
std::string_view spelledWord(std::string_view command) {
    const CommandSpec* spec = batchCommands().findWord(command);
    return spec != nullptr ? spec->word : command;
}

std::string moreCommandsText(const CommandRegistry& registry) {
    std::string text = "More commands: \n";
    for (const CommandSpec& spec : registry.all()) {
        // Entries without help, such as "h" and "?", are left out, and so are those the usage text
        // already describes.
        if (!spec.word.empty() && !spec.help.empty() && !spec.inUsageText)
            text += paddedHelpLine(spec);
    }
    return text.append(moreExamplesText);
}

BatchParse parseBatchCommandLine(const std::vector<std::string>& arguments, const CommandRegistry& registry) {
    BatchParse parse;
    const CommandSpec* pending = nullptr;
    std::string pendingArgument;
    for (const std::string& argument : arguments) {
        const std::optional<std::string_view> word = commandWord(argument);
        // "-open a.bmp -save" becomes the steps {open, a.bmp} and {save, ""}: "-open" waits in
        // pending until its parameter arrives.
        if (!word && pending != nullptr) {
            parse.steps.push_back({lowerCase(pending->word), argument});
            pending = nullptr;
            continue;
        }
        if (!word) {
            parse.problem = formatMessage(batchmessages::strayParameter, {argument});
            return parse;
        }
        // A parameter therefore cannot begin with "-"; such a file has to be written as
        // "./-name.bmp". On every refusal the steps read so far stay in the result, so callers
        // check ok() first.
        if (pending != nullptr) {
            parse.problem = formatMessage(batchmessages::commandInsteadOfParameter,
                                          {pendingArgument, pending->parameter, argument});
            return parse;
        }
        const CommandSpec* spec = registry.findWord(*word);
        if (spec == nullptr) {
            parse.problem = unknownWordProblem(argument, *word, registry);
            return parse;
        }
        if (spec->takesParameter()) {
            pending = spec;
            pendingArgument = argument;
        } else {
            parse.steps.push_back({lowerCase(spec->word), {}});
        }
    }
    if (pending != nullptr)
        parse.problem = formatMessage(batchmessages::missingParameter, {pendingArgument, pending->parameter});
    return parse;
}

int BatchCommandLine::run(const std::vector<BatchStep>& steps) {
    for (const BatchStep& step : steps) {
        // The test is whether a status is present, not its value: a returned 0 ends the run too.
        if (std::optional<int> status = commands_.run(step.command, step.parameter))
            return *status;
    }
    return commands_.finalStatus();
}

int runBatchCommandLine(const std::vector<std::string>& arguments, const TileRenderer& renderer,
                        const RenderingScope& threadedRendering) {
    StandardErrorMessages messages;
    const BatchParse parse = parseBatchCommandLine(arguments);
    if (!parse.ok()) {
        messages.show(parse.problem);
        return badCommandLineStatus;
    }
    // Region words make sense only beside forEach, so this is checked while nothing has been built
    // or changed yet.
    if (!holdsForEach(parse.steps)) {
        if (const std::optional<std::string> problem = regionWordWithoutForEach(parse.steps)) {
            messages.show(*problem);
            return badCommandLineStatus;
        }
    }
    BatchSession session(messages, renderer);
    if (holdsForEach(parse.steps))
        return runRegionCommandLine(parse.steps, session, messages, {renderer, threadedRendering});
    return BatchCommandLine(session).run(parse.steps);
}

} // namespace sylva
