// The "Net Sync" page: the user name, the password, the server script and the local directory
// the Netsync dialog syncs with.
#pragma once

#include "core/document/tiledocument.h"
#include "core/preferences/preferencepage.h"

#include <string>

namespace sylva {

class NetSyncPage final : public PreferencePage {
  public:
    explicit NetSyncPage(TileDocument& document) : document_(document) {}

    std::string title() const override { return "Net Sync"; }
    void open() override;
    void apply() override;

    std::string userName;
    std::string password;
    std::string script;
    std::string directory;

  private:
    TileDocument& document_;
};

} // namespace sylva
