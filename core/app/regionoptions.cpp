/*
 * Turns option texts into checked values, refusing malformed input as a whole instead of using its
 * readable part.
 */
#include "core/app/regionoptions.h"

#include <algorithm>
#include <charconv>

namespace sylva {
namespace {

// Digits only: no sign, no blank, no hexadecimal, nothing after them.
std::optional<std::size_t> plainNumber(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::size_t value = 0;
    // A digit string too large for size_t comes back as an error here, so it is refused and never
    // wraps to a smaller number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> parseJobs(std::string_view text) {
    const std::optional<std::size_t> jobs = plainNumber(text);
    // The range is checked before the cast, while the value is still a size_t.
    if (!jobs || *jobs < 1 || *jobs > static_cast<std::size_t>(maxJobs))
        return std::nullopt;
    return static_cast<int>(*jobs);
}

std::optional<Shard> parseShard(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::size_t> index = plainNumber(text.substr(0, slash));
    const std::optional<std::size_t> count = plainNumber(text.substr(slash + 1));
    // index < count also rules out a count of 0, by which Shard::takes would divide: "0/1" passes,
    // "1/1" and "0/0" do not.
    if (!index || !count || *index >= *count)
        return std::nullopt;
    return Shard{*index, *count};
}

} // namespace sylva
