// Sylva's blocking HTTP client. One request at a time; the answer comes back as text, whole or
// piece by piece as it arrives.
// Plain HTTP is used only on port 80: a URL with any other port, or with the https scheme, goes
// over TLS with the server's certificate and host name verified. Cookies set by the server are
// kept for the retriever's lifetime, so a login is remembered between requests.
#pragma once

#include "core/netsync/retriever.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

class HttpRetriever final : public Retriever {
  public:
    HttpRetriever();
    ~HttpRetriever() override;
    HttpRetriever(const HttpRetriever&) = delete;
    HttpRetriever& operator=(const HttpRetriever&) = delete;

    Retrieved retrieve(std::string_view url, bool post, std::string_view data) override;
    Streamed retrieveInto(std::string_view url, bool post, std::string_view data,
                          const TextSink& sink) override;
    long lastStatus() const override { return lastStatus_; }
    bool lastAnswerCut() const override { return lastAnswerCut_; }
    bool lastAnswerLengthKnown() const override { return lastAnswerLengthKnown_; }
    void setCancelFlag(const std::atomic<bool>* flag) override { cancel_ = flag; }
    void setLatestFinish(std::chrono::steady_clock::time_point latest) override { latestFinish_ = latest; }
    // See timeAllowed.
    void setRequestTimeout(std::chrono::seconds timeout) override { requestTimeout_ = timeout; }

    // Trusts the certificate authorities of this PEM file as well as the system's, for
    // self-hosted servers.
    void trustCaFile(std::string path) { caFile_ = std::move(path); }
    // How long to wait for a connection, and for a stalled answer to move again.
    void setTimeouts(long connectSeconds, long stallSeconds);

    // A request that moves bytes at less than this rate on average, once its base time is used
    // up, has stalled however steadily it trickles.
    static constexpr std::uint64_t kSlowestBytesPerSecond = 16 * 1024;
    // How long a request may have taken once it has sent and received `bytes`: the base time
    // plus the time those bytes need at the slowest rate.
    static std::chrono::milliseconds timeAllowed(std::chrono::seconds base, std::uint64_t bytes);

    // The URL as it is requested: the scheme becomes https unless the URL is http on port 80.
    // Nothing for a URL that cannot be read or whose scheme is neither http nor https.
    static std::optional<std::string> requestUrl(std::string_view url);

    // Answers longer than this are cut off and count as failed.
    static constexpr std::size_t kMaxAnswerBytes = 256u << 20;

  private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t header(char* data, std::size_t size, std::size_t count, void* self);
    static int progress(void* self, long long, long long received, long long, long long);
    Streamed perform(std::string_view url, bool post, std::string_view data, const TextSink& sink);
    bool pastDeadline(std::uint64_t received);
    void applyOptions(const std::string& url, bool post, std::string_view data);
    // Why the running request failed with libcurl's `result`, as libcurl and the system say it.
    std::string failureText(int result) const;

    void* handle_ = nullptr;         // the easy handle; its cookie store lives as long as the retriever
    const TextSink* sink_ = nullptr; // where the running request's text goes
    std::uint64_t answerBytes_ = 0;  // of the running request's body, zero bytes and all
    std::string caFile_;
    long connectSeconds_ = 20;
    long stallSeconds_ = 60;
    std::chrono::seconds requestTimeout_{60};
    std::chrono::steady_clock::time_point latestFinish_ = std::chrono::steady_clock::time_point::max();
    std::chrono::steady_clock::time_point started_;
    std::uint64_t bodyBytes_ = 0;
    bool timedOut_ = false;
    char errorBuffer_[256] = {}; // libcurl's detailed reason of the running request
    long lastStatus_ = 0;
    bool lastAnswerCut_ = false;
    bool lastAnswerLengthKnown_ = false;
    bool chunked_ = false; // the answer being received came in chunked encoding
    const std::atomic<bool>* cancel_ = nullptr;
};

} // namespace sylva
