// The map data files of one run, each opened once however many tiles read it: a run over a
// folder of tiles shares one region file between all its tiles and threads. All inline: the
// batch keeps it without loading the map data module before a file is asked for.
#pragma once

#include "core/vector/vectormodule.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sylva {

class VectorSources {
  public:
    // The source of a file, opened by the module on its first request; null with the problem
    // when it cannot be opened (a later request tries again).
    OpenedVectorSource open(const VectorModule& module, const std::string& path) {
        const std::lock_guard lock(mutex_);
        auto known = opened_.find(path);
        if (known != opened_.end()) {
            return {known->second};
        }
        OpenedVectorSource opened = module.open(path);
        if (opened.ok()) {
            opened_.emplace(path, opened.value);
        }
        return opened;
    }

  private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const VectorSource>> opened_;
};

} // namespace sylva
