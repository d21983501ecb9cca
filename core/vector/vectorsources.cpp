/*
 * Keeps opened sources by path under one lock, so threads asking for the same path share one
 * source.
 */
#include "core/vector/vectorsources.h"

namespace sylva {

std::shared_ptr<const VectorSource> VectorSources::open(const std::string& path, VectorFailure& failure) {
    const std::lock_guard lock(mutex_);
    failure = {};
    auto known = opened_.find(path);
    if (known != opened_.end()) {
        return known->second;
    }
    std::shared_ptr<const VectorSource> source = VectorSource::open(path, failure);
    // A failed open is not kept, so a later call tries again.
    if (source) {
        opened_.emplace(path, source);
    }
    return source;
}

} // namespace sylva
