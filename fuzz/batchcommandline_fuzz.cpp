// Arbitrary command lines (arguments separated by zero bytes) through the batch's reading of the
// whole line before anything runs: steps or a refusal saying why, never a crash or a hang, and
// every step it accepts is a registered word with a parameter exactly when the word takes one.
#include "core/app/batchcommandline.h"
#include "core/app/regionchain.h"
#include "fuzz/zeroseparatedarguments.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = sylva::fuzz::zeroSeparatedArguments(data, size);

    const sylva::BatchParse parse = sylva::parseBatchCommandLine(arguments);
    if (!parse.ok())
        return 0;
    if (parse.steps.size() > arguments.size())
        __builtin_trap();
    for (const sylva::BatchStep& step : parse.steps) {
        const sylva::CommandSpec* spec = sylva::batchCommands().findWord(step.command);
        if (spec == nullptr || (!spec->takesParameter() && !step.parameter.empty()))
            __builtin_trap();
        static_cast<void>(sylva::spelledWord(step.command));
    }
    if (!sylva::holdsForEach(parse.steps))
        static_cast<void>(sylva::regionWordWithoutForEach(parse.steps));
    return 0;
}
