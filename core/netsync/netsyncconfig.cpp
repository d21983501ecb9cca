#include "core/netsync/netsyncconfig.h"

#include <algorithm>
#include <cstdlib>

namespace sylva {

NetsyncConfig netsyncConfigFrom(const Settings& settings) {
    const NetSyncSettings& sync = settings.netSync;
    NetsyncConfig config;
    config.userName = sync.name;
    config.password = sync.pass;
    config.scriptUrl = sync.script;
    config.localDirectory = sync.dir;
    config.xmlLocation = settings.xmlObjects.location;
    config.requestTimeout = std::chrono::seconds(std::max(sync.timeout, 1));
    config.runTimeout = std::chrono::seconds(std::max(sync.runTimeout, 1));
    if (const char* caFile = std::getenv("SYLVA_NETSYNC_CA_FILE"))
        config.extraCaFile = caFile;
    return config;
}

} // namespace sylva
