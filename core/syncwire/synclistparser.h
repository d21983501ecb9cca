// Reads the server's tile list: one line per tile, "name,flags,timestamp" and a line feed.
#pragma once

#include "core/platform/result.h"
#include "core/syncwire/syncentry.h"
#include "core/syncwire/synclog.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sylva {

enum class SyncListProblem { None, NotAList };
using SyncListStatus = Status<SyncListProblem>;

// Takes the list in pieces as they arrive, wherever they are cut, and holds no more of it than
// the line being read: however the text is cut, the rows, the log and the result are the same.
//
// Appends one row in state "only on the server" per accepted line and logs every line taken.
// The list ends at the first line of 15 characters or fewer, and a last line without a line feed
// is not part of it. A line whose tile name fails the tile-name check, or whose timestamp names
// no moment, is skipped and the reason logged. Lines may end with CR LF as well as LF.
class SyncListParser {
  public:
    SyncListParser(SyncList& rows, SyncLog& log) : rows_(rows), log_(log), rowsBefore_(rows.size()) {}

    void feed(std::string_view piece);
    // Once the whole text was fed. NotAList when the text is not a list at all: it holds more
    // than white space, yet not one row was accepted (an error page, say). An empty list is a
    // list.
    SyncListStatus finish();

  private:
    void takeLine(std::string_view line);
    void passOver(std::string_view text);

    SyncList& rows_;
    SyncLog& log_;
    const std::size_t rowsBefore_;
    std::string partialLine_; // the start of a line whose line feed has not come yet
    bool ended_ = false;
    bool textSeen_ = false;           // more than white space anywhere
    std::uint64_t bytesAfterEnd_ = 0; // from the start of the line that ended the list
    bool textAfterEnd_ = false;       // more than white space among them
};

// The whole text at once.
SyncListStatus parseSyncList(std::string_view text, SyncList& rows, SyncLog& log);

} // namespace sylva
