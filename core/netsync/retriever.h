// What the sync engine needs of an HTTP client: one blocking request at a time, the whole
// answer as text, and how the last request went. HttpRetriever is the real one; tests use a
// scripted one.
#pragma once

#include "core/platform/result.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// The transport's error number for a request that failed: libcurl's, or one of these.
enum class TransferError : long {
    None = 0,
    // The URL cannot be read or is neither http nor https.
    NoUrl = -1,
    // The request's time ran out (libcurl's number for it).
    TimedOut = 28,
};

// The body as text up to its first zero byte, or nothing when no answer arrived. A failed
// transfer has its error, and why it failed in the HTTP layer's words ("SSL certificate
// problem: ...", "Failed to connect to ...: Connection refused") when it gave any; an answer
// cut off in the middle comes as far as it came, with the error.
using Retrieved = Result<std::optional<std::string>, TransferError>;

class Retriever {
  public:
    virtual ~Retriever() = default;

    // GET (`post` false) or form-encoded POST of `data`.
    virtual Retrieved retrieve(std::string_view url, bool post, std::string_view data) = 0;
    // The HTTP status of the last answer, 0 when none arrived.
    virtual long lastStatus() const = 0;
    // Whether the last answer's length was known and it all arrived: a declared Content-Length
    // that was met, or chunked encoding that ended with its last chunk. An answer that simply
    // stops when the connection ends (even without a TLS close) may have been cut anywhere.
    virtual bool lastAnswerLengthKnown() const { return true; }
    // Whether a zero byte ended the text of the last answer before the end of its body.
    virtual bool lastAnswerCut() const = 0;
    // While the flag is set, a running request gives up as soon as it can, and new ones fail.
    virtual void setCancelFlag(const std::atomic<bool>* flag) = 0;
    // The time any request may take before the bytes it moves buy it more.
    virtual void setRequestTimeout(std::chrono::seconds timeout) = 0;
    // A request still running at this moment gives up then, and later ones fail at once.
    virtual void setLatestFinish(std::chrono::steady_clock::time_point latest) = 0;
};

} // namespace sylva
