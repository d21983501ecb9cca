// libcurl behind HttpRetriever.
#include "core/netsync/httpretriever.h"

#include "core/platform/textcase.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace sylva {

// transferError casts libcurl's codes straight to TransferError, which works only while both
// number the errors alike; this pins one of them at compile time.
static_assert(static_cast<long>(TransferError::TimedOut) == CURLE_OPERATION_TIMEDOUT);

namespace {

constexpr const char* kClientName = "Quen Software HTTP Retriever 1.0";

void initialiseCurlOnce() {
    // A local static is initialised once even when several threads construct their first
    // retrievers together.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Gives an empty string when the URL lacks the part. The text is copied before curl_free releases
// libcurl's own.
std::string urlPart(CURLU* url, CURLUPart part, unsigned flags) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, flags) != CURLUE_OK)
        return {};
    std::unique_ptr<char, TextDeleter> text(raw);
    return text.get();
}

TransferError transferError(CURLcode code) {
    return static_cast<TransferError>(static_cast<long>(code));
}

CURL* easy(void* handle) {
    return static_cast<CURL*>(handle);
}

} // namespace

HttpRetriever::HttpRetriever() {
    initialiseCurlOnce();
    handle_ = curl_easy_init();
    if (handle_)
        curl_easy_setopt(easy(handle_), CURLOPT_COOKIEFILE, ""); // the in-memory cookie store
}

HttpRetriever::~HttpRetriever() {
    if (handle_)
        curl_easy_cleanup(easy(handle_));
}

void HttpRetriever::setTimeouts(long connectSeconds, long stallSeconds) {
    connectSeconds_ = connectSeconds;
    stallSeconds_ = stallSeconds;
}

std::optional<std::string> HttpRetriever::requestUrl(std::string_view url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    std::string text(url);
    if (!parsed || text.empty() || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    std::string scheme = urlPart(parsed.get(), CURLUPART_SCHEME, 0);
    if (scheme == "http") {
        // CURLU_DEFAULT_PORT fills in the scheme's port when the URL names none, so http without a
        // port counts as 80 and stays http, while http on port 8080 becomes https on port 8080.
        if (urlPart(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT) != "80" &&
            curl_url_set(parsed.get(), CURLUPART_SCHEME, "https", 0) != CURLUE_OK)
            return std::nullopt;
    } else if (scheme != "https") {
        return std::nullopt;
    }
    return urlPart(parsed.get(), CURLUPART_URL, 0);
}

std::size_t HttpRetriever::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* retriever = static_cast<HttpRetriever*>(self);
    std::size_t bytes = size * count;
    // Checked before adding, so the piece that would pass the limit is refused whole and
    // answerBytes_ stays within it.
    if (retriever->answerBytes_ + bytes > kMaxAnswerBytes)
        return 0; // ends the transfer with a write error
    // Bytes behind a zero byte are counted too, although they are dropped: perform compares this
    // total with the declared length.
    retriever->answerBytes_ += bytes;
    if (retriever->lastAnswerCut_)
        return bytes; // the text ended at a zero byte
    // Known from the first byte of the body on, so a sink can tell an error page from an answer.
    curl_easy_getinfo(easy(retriever->handle_), CURLINFO_RESPONSE_CODE, &retriever->lastStatus_);
    std::string_view piece(data, bytes);
    // A piece "ab", zero, "cd" hands on "ab"; later pieces are then counted and dropped while the
    // transfer runs on to its end.
    if (std::size_t zero = piece.find('\0'); zero != std::string_view::npos) {
        retriever->lastAnswerCut_ = true;
        piece = piece.substr(0, zero);
    }
    // A sink that returns false stops the transfer, since libcurl takes any count other than the
    // one it offered as a write error.
    if (!piece.empty() && !(*retriever->sink_)(piece))
        return 0;
    return bytes;
}

// Only the final answer's headers count: a "100 Continue" or a redirect starts a new set.
std::size_t HttpRetriever::header(char* data, std::size_t size, std::size_t count, void* self) {
    auto* retriever = static_cast<HttpRetriever*>(self);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/"))
        retriever->chunked_ = false;
    std::string lower = lowerCase(line);
    if (lower.starts_with("transfer-encoding:") && lower.find("chunked") != std::string::npos)
        retriever->chunked_ = true;
    return size * count;
}

std::chrono::milliseconds HttpRetriever::timeAllowed(std::chrono::seconds base, std::uint64_t bytes) {
    // With a base of 60 seconds, 1 MiB adds 1048576 * 1000 / 16384 = 64000 ms, 124 seconds in all.
    // Multiplying first keeps the fractions of a second: 1024 bytes still add 62 ms.
    return base + std::chrono::milliseconds(bytes * 1000 / kSlowestBytesPerSecond);
}

// Only the bytes that actually moved count: a length the server merely declares would let it
// buy itself hours.
bool HttpRetriever::pastDeadline(std::uint64_t received) {
    auto now = std::chrono::steady_clock::now();
    // Set afresh on each call, and read by perform and failureText after the transfer to tell a
    // timeout from a cancel.
    timedOut_ = now >= latestFinish_ || now - started_ > timeAllowed(requestTimeout_, bodyBytes_ + received);
    return timedOut_;
}

// libcurl calls this during the transfer, also while nothing moves, and a nonzero return aborts
// it. That makes it the place where the cancel flag and the deadline take effect on a running
// request.
int HttpRetriever::progress(void* self, long long, long long received, long long, long long) {
    auto* retriever = static_cast<HttpRetriever*>(self);
    if (retriever->cancel_ && retriever->cancel_->load())
        return 1;
    return retriever->pastDeadline(received > 0 ? static_cast<std::uint64_t>(received) : 0) ? 1 : 0;
}

// The easy handle keeps its options from one request to the next, so those that vary are set again
// here, and the method is chosen explicitly in both branches: a GET after a POST must not stay a
// POST.
void HttpRetriever::applyOptions(const std::string& url, bool post, std::string_view data) {
    CURL* curl = easy(handle_);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kClientName);
    curl_easy_setopt(curl, CURLOPT_PROXY, ""); // direct access: no proxy, whatever the environment says
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectSeconds_);
    // Together with the next option: less than one byte per second for stallSeconds_ ends the
    // transfer. Slow but steady answers are left to pastDeadline.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds_);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpRetriever::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &HttpRetriever::header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpRetriever::progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Without this libcurl does not call the progress function, and neither cancelling nor the
    // deadline would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    errorBuffer_[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer_);
    if (post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size is given because a string_view need not end in a zero byte and may contain
        // some. libcurl does not copy the body, so `data` has to stay alive until the transfer is
        // over.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, data.data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
}

Retrieved HttpRetriever::retrieve(std::string_view url, bool post, std::string_view data) {
    std::string answer;
    auto keep = [&answer](std::string_view piece) {
        answer.append(piece);
        return true;
    };
    Streamed streamed = perform(url, post, data, keep);
    // No value means no answer came at all. A transfer that broke off midway still returns the
    // text received so far, together with its problem.
    if (!streamed.value)
        return Retrieved::failure(streamed.problem, std::nullopt, std::move(streamed.reason));
    return {std::move(answer), streamed.problem, std::move(streamed.reason)};
}

Streamed HttpRetriever::retrieveInto(std::string_view url, bool post, std::string_view data,
                                     const TextSink& sink) {
    // From status 400 on, pieces are reported as taken but withheld from the sink, so the error
    // page is read to its end. This relies on receive setting lastStatus_ before it calls the
    // sink.
    auto handOn = [this, &sink](std::string_view piece) { return lastStatus_ >= 400 || sink(piece); };
    return perform(url, post, data, handOn);
}

Streamed HttpRetriever::perform(std::string_view url, bool post, std::string_view data,
                                const TextSink& sink) {
    // Reset before any early return, so that a request that fails at once does not show the
    // previous answer's status.
    lastStatus_ = 0;
    lastAnswerCut_ = false;
    lastAnswerLengthKnown_ = false;
    chunked_ = false;
    answerBytes_ = 0;
    std::optional<std::string> target = requestUrl(url);
    if (!target)
        return Streamed::failure(TransferError::NoUrl, false,
                                 "the URL cannot be read or is neither http nor https");
    if (!handle_ || (cancel_ && cancel_->load()))
        return Streamed::failure(transferError(CURLE_ABORTED_BY_CALLBACK), false, "stopped");
    started_ = std::chrono::steady_clock::now();
    bodyBytes_ = post ? data.size() : 0;
    // Spares a connection when the latest finish has already passed, and clears a timeout left by
    // the request before.
    if (pastDeadline(0))
        return Streamed::failure(TransferError::TimedOut, false,
                                 curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    sink_ = &sink;
    applyOptions(*target, post, data);
    std::unique_ptr<curl_slist, HeaderListDeleter> headers(
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
    // Large bodies would otherwise wait for a "100 Continue" that a server need not send.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    curl_easy_setopt(easy(handle_), CURLOPT_HTTPHEADER, post ? headers.get() : nullptr);

    CURLcode result = curl_easy_perform(easy(handle_));
    sink_ = nullptr;
    // The handle outlives both the header list and the caller's data, so it must not keep pointers
    // to them.
    curl_easy_setopt(easy(handle_), CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy(handle_), CURLOPT_POSTFIELDS, nullptr);
    long status = 0;
    // Asked again because receive sets the status only when body bytes arrive; an answer with an
    // empty body would otherwise leave 0.
    curl_easy_getinfo(easy(handle_), CURLINFO_RESPONSE_CODE, &status);
    lastStatus_ = status;
    // A deadline stop reaches libcurl as an abort by callback, just like a cancel; timedOut_
    // restores the real cause.
    if (timedOut_)
        result = CURLE_OPERATION_TIMEDOUT;
    const std::string reason = result == CURLE_OK ? std::string() : failureText(result);
    curl_easy_setopt(easy(handle_), CURLOPT_ERRORBUFFER, nullptr);
    if (result != CURLE_OK && status == 0)
        return Streamed::failure(transferError(result), false, reason);
    // libcurl itself fails a transfer that ends before its declared length or its last chunk.
    curl_off_t declared = -1;
    curl_easy_getinfo(easy(handle_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    // An answer that simply ends when the connection closes declares no length (-1) and is not
    // chunked, so its completeness stays unknown. The test for a negative value must come before
    // the cast to unsigned.
    lastAnswerLengthKnown_ =
        result == CURLE_OK &&
        (chunked_ || (declared >= 0 && static_cast<std::uint64_t>(declared) == answerBytes_));
    // An answer cut off in the middle counts as one as far as it came, with the error kept.
    return {true, transferError(result), reason};
}

std::string HttpRetriever::failureText(int result) const {
    const auto code = static_cast<CURLcode>(result);
    // After a timeout the buffer would speak of the callback's abort, so the general text for the
    // code is used, as it is when libcurl left no details.
    std::string text = timedOut_ || errorBuffer_[0] == '\0' ? curl_easy_strerror(code) : errorBuffer_;
    // libcurl names a refused connection only by the system's error.
    long systemError = 0;
    curl_easy_getinfo(easy(handle_), CURLINFO_OS_ERRNO, &systemError);
    if (systemError != 0 && !timedOut_)
        text += " (" + std::string(std::strerror(static_cast<int>(systemError))) + ")";
    return text;
}

} // namespace sylva
