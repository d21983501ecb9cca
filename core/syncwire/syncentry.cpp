// Log texts of the sync states.
#include "core/syncwire/syncentry.h"

namespace sylva {

const char* syncStateLogSuffix(SyncState state) {
    switch (state) {
    case SyncState::UpToDate:
        return " Up to date";
    case SyncState::OnlyOnServer:
        return " File not on local disk";
    case SyncState::NewerOnServer:
        return " Update available";
    case SyncState::NewerOnDrive:
        return " Newer than file on server";
    case SyncState::OnlyOnDrive:
        return " New file";
    case SyncState::Conflict:
        return " Conflict: changed here and on the server since the last sync";
    }
    return "";
}

} // namespace sylva
