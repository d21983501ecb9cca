// The options of a run over every tile of a folder: how many tiles are worked on at once
// ("-jobs") and which share of the folder this machine takes ("-shard").
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace sylva {

inline constexpr int maxJobs = 1024;

// The k-th of n shards takes every n-th tile of the sorted list, starting at the k-th (from 0).
struct Shard {
    std::size_t index = 0;
    std::size_t count = 1;

    bool takes(std::size_t tileIndex) const { return tileIndex % count == index; }
    bool operator==(const Shard&) const = default;
};

// A whole number from 1 to maxJobs, in plain decimal digits; nothing for anything else.
std::optional<int> parseJobs(std::string_view text);
// "<k>/<n>" in plain decimal digits with k < n; nothing for anything else.
std::optional<Shard> parseShard(std::string_view text);

} // namespace sylva
