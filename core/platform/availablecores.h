// How many threads are worth running at once: the CPUs this process may use, not every core of
// the machine.
#pragma once

#include <optional>
#include <string_view>

namespace sylva {

// The CPUs the process's affinity allows, fewer when its control group's quota grants less time
// (a container given two CPUs' worth on a large machine). At least 1.
int availableCores();

// The whole CPUs a control group's "cpu.max" text ("<quota> <period>") grants, rounded up;
// nothing for "max" (no limit) or a text that is not of that form.
std::optional<int> cpuQuotaCores(std::string_view cpuMax);

} // namespace sylva
