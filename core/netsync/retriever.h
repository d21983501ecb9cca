// What the sync engine needs of an HTTP client: one blocking request at a time, the answer as
// text (whole, or piece by piece as it arrives), and how the last request went. HttpRetriever is the real
// one; tests use a scripted one.
#pragma once

#include "core/platform/result.h"

#include <atomic>
#include <chrono>
#include <functional>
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
// Whether an answer arrived, with the transfer's error and its reason as above.
using Streamed = Result<bool, TransferError>;

class Retriever {
  public:
    virtual ~Retriever() = default;

    // GET (`post` false) or form-encoded POST of `data`.
    virtual Retrieved retrieve(std::string_view url, bool post, std::string_view data) = 0;
    // Takes the pieces of an answer's text as they arrive; false stops the transfer, which then
    // fails.
    using TextSink = std::function<bool(std::string_view piece)>;
    // The same request, its text handed on piece by piece instead of kept, up to its first zero
    // byte; the text of an answer of status 400 or more is not handed on. This one hands on what
    // `retrieve` gave in one piece; a retriever that can do better streams.
    virtual Streamed retrieveInto(std::string_view url, bool post, std::string_view data,
                                  const TextSink& sink) {
        Retrieved answer = retrieve(url, post, data);
        if (answer.value && lastStatus() < 400 && !answer.value->empty())
            sink(*answer.value);
        return {answer.value.has_value(), answer.problem, std::move(answer.reason)};
    }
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
