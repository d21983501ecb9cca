// The "Net Sync" page: the user name, the password, the server script and the local directory
// the Netsync dialog syncs with.
#pragma once

#include "core/preferences/preferencepage.h"
#include "core/preferences/preferencetarget.h"

#include <string>

namespace sylva {

class NetSyncPage final : public PreferencePage {
  public:
    explicit NetSyncPage(PreferenceTarget& target) : target_(target) {}

    std::string title() const override { return "Net Sync"; }
    void open() override;
    void apply() override;

    std::string userName;
    std::string password;
    std::string script;
    std::string directory;

  private:
    PreferenceTarget& target_;
};

} // namespace sylva
