// The map data files of one run, each opened once however many tiles read it: a run over a
// folder of tiles shares one region file between all its tiles and threads.
#pragma once

#include "core/vector/vectorsource.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sylva {

class VectorSources {
  public:
    // The source of a file, opened on its first request; null with the failure when it cannot
    // be opened (a later request tries again).
    std::shared_ptr<const VectorSource> open(const std::string& path, VectorFailure& failure);

  private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const VectorSource>> opened_;
};

} // namespace sylva
