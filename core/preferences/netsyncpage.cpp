// The Net Sync page's values.
#include "core/preferences/netsyncpage.h"

namespace sylva {

// Copies the four Net Sync settings into the page's fields on opening and writes them back, just
// as they stand, on apply.
void NetSyncPage::open() {
    const NetSyncSettings& s = document_.session().settings.netSync;
    userName = s.name;
    password = s.pass;
    script = s.script;
    directory = s.dir;
}

void NetSyncPage::apply() {
    NetSyncSettings& s = document_.editableSession().settings.netSync;
    s.name = userName;
    s.pass = password;
    s.script = script;
    s.dir = directory;
}

} // namespace sylva
