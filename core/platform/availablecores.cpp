/*
 * Takes the smaller of two limits, the processors the process may run on and the CPU time its
 * control group grants, and never less than one. A quota file that is absent or sets no limit
 * leaves the first limit alone.
 */
#include "core/platform/availablecores.h"

#include "core/platform/processors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

namespace sylva {
namespace {

// The whole text must be one number above zero, so "max", "0" and "5x" all give nothing.
std::optional<std::int64_t> positiveNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

int affinityCores() {
    if (const int usable = usableProcessorCount(); usable > 0)
        return usable;
    // hardware_concurrency() may return 0 when the count is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::optional<int> quotaCores() {
    std::ifstream file("/sys/fs/cgroup/cpu.max");
    std::string text;
    if (!std::getline(file, text))
        return std::nullopt;
    return cpuQuotaCores(text);
}

} // namespace

std::optional<int> cpuQuotaCores(std::string_view cpuMax) {
    while (!cpuMax.empty() && (cpuMax.back() == '\n' || cpuMax.back() == ' '))
        cpuMax.remove_suffix(1);
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int64_t> quota = positiveNumber(cpuMax.substr(0, space));
    const std::optional<std::int64_t> period = positiveNumber(cpuMax.substr(space + 1));
    if (!quota || !period)
        return std::nullopt;
    // Rounds up: "150000 100000" gives 249999 / 100000 = 2. The cap below keeps the result within
    // int.
    const std::int64_t cores = (*quota + *period - 1) / *period;
    return static_cast<int>(std::min<std::int64_t>(cores, 1 << 20));
}

int availableCores() {
    const int allowed = affinityCores();
    const std::optional<int> granted = quotaCores();
    // clamp needs its upper bound to be at least 1, which affinityCores() ensures.
    return granted ? std::clamp(*granted, 1, allowed) : allowed;
}

} // namespace sylva
