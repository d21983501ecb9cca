// Reads the server's tile list: one line per tile, "name,flags,timestamp" and a line feed.
#pragma once

#include "core/platform/result.h"
#include "core/syncwire/syncentry.h"
#include "core/syncwire/synclog.h"

#include <string_view>

namespace sylva {

enum class SyncListProblem { None, NotAList };
using SyncListStatus = Status<SyncListProblem>;

// Appends one row in state "only on the server" per accepted line and logs every line taken.
// The list ends at the first line of 15 characters or fewer, and a last line without a line feed
// is not part of it. A line whose tile name fails the tile-name check, or whose timestamp names
// no moment, is skipped and the reason logged. Lines may end with CR LF as well as LF. One pass
// over the text, however long.
//
// NotAList when the text is not a list at all: it holds more than white space, yet not one row
// was accepted (an error page, say). An empty list is a list.
SyncListStatus parseSyncList(std::string_view text, SyncList& rows, SyncLog& log);

} // namespace sylva
