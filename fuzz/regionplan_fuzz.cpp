// Arbitrary command lines (arguments separated by zero bytes) through the parser and the reading
// of "-forEach" with its options: a plan or a refusal, never a crash; every shard it accepts is one of its
// count.
#include "core/app/regionchain.h"
#include "fuzz/zeroseparatedarguments.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> arguments = sylva::fuzz::zeroSeparatedArguments(data, size);

    const sylva::BatchParse parse = sylva::parseBatchCommandLine(arguments);
    const std::vector<sylva::BatchStep>& steps = parse.steps;
    std::string problem;
    if (const std::optional<sylva::RegionPlan> plan = sylva::regionPlanOf(steps, problem)) {
        if (plan->shard.index >= plan->shard.count || plan->jobs < 1 || plan->jobs > sylva::maxJobs)
            std::abort();
        for (const sylva::BatchStep& step : plan->perTile)
            (void)sylva::stepForTile(step, "011223200300303");
    }
    if (const std::optional<sylva::Shard> shard = sylva::parseShard(text))
        if (shard->index >= shard->count)
            std::abort();
    (void)sylva::parseJobs(text);
    return 0;
}
