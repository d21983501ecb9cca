// One client connection of the HTTP server, plain or TLS. Every step runs under a deadline of
// its own: the handshake and each header, each body by its length, each answer by its size,
// and the wait between requests. The session and the declared length are checked before a
// body is read; its bytes are charged to the shared budget as they arrive. While it waits for
// a handshake or a header the connection may be shed to make room for a new one.
#pragma once

#include "server/src/bodybudget.h"
#include "server/src/budgetedbody.h"
#include "server/src/connectionlimiter.h"
#include "server/src/httpserver.h"

// Boost 1.74's coroutine support uses std::exchange without including <utility> itself.
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace sylva::server::http_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// What every connection shares: the service, the limits and the places work is done.
struct ServerContext {
    SyncService& service;
    const ServerLimits& limits;
    BodyBudget& budget;
    asio::thread_pool& workers;
    asio::thread_pool& uploads;
    asio::thread_pool& passwordChecks;
    std::atomic<int>& waitingLogins;
};

inline constexpr std::size_t kMaxHeaderBytes = 16 * 1024;

// A header the parser could not read as HTTP, which is answered 400, unlike a connection that
// merely ended.
inline bool isMalformedHeader(beast::error_code error) {
    using enum http::error;
    for (http::error malformed : {bad_line_ending, bad_method, bad_target, bad_version, bad_field, bad_value,
                                  bad_content_length, bad_transfer_encoding, bad_obs_fold})
        if (error == malformed)
            return true;
    return false;
}
inline constexpr std::size_t kMaxDrainedBytes = 1 << 20;

template <class Stream> class Connection : public std::enable_shared_from_this<Connection<Stream>> {
  public:
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

    template <class... StreamArguments>
    Connection(ServerContext& context, ConnectionLimiter::Ticket ticket, std::string address,
               StreamArguments&&... streamArguments)
        : stream_(std::forward<StreamArguments>(streamArguments)...), context_(context),
          ticket_(std::move(ticket)), address_(std::move(address)) {}

    void start() {
        waitForClient();
        lowest().expires_after(context_.limits.headerTime);
        if constexpr (kTls)
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code error) {
                                        if (!error)
                                            self->readHeader();
                                    });
        else
            readHeader();
    }

  private:
    beast::tcp_stream& lowest() { return beast::get_lowest_layer(stream_); }

    // Time for `bytes` at the slowest rate the server waits for, on top of the body time.
    std::chrono::seconds timeFor(std::size_t bytes) const {
        const ServerLimits& limits = context_.limits;
        return limits.bodyTime + std::chrono::seconds(bytes / limits.slowestBytesPerSecond);
    }

    // Until a header is in, the connection costs a slot and gives nothing: when the slots are
    // full, it may be closed to make room.
    void waitForClient() {
        ticket_.waiting([weak = this->weak_from_this(), executor = stream_.get_executor()] {
            asio::post(executor, [weak] {
                if (auto self = weak.lock())
                    self->close();
            });
        });
    }

    void readHeader() {
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        // The parser would refuse a long Content-Length while reading the header, unanswered;
        // the length is judged by the session once the header is in.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        // The first request has the handshake's time left; later ones may first wait idle.
        if (requests_ > 0) {
            waitForClient();
            lowest().expires_after(context_.limits.keepAliveTime + context_.limits.headerTime);
        }
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                    self->onHeader(error);
                                });
    }

    void onHeader(beast::error_code error) {
        if (error == http::error::header_limit)
            return refuse(431, "request header too large");
        if (error == http::error::bad_content_length)
            return refuse(400, "malformed Content-Length");
        if (isMalformedHeader(error))
            return refuse(400, "malformed request header");
        if (error)
            return close();
        ticket_.working();
        auto& request = parser_->get();
        version_ = request.version();
        if (request.method() != http::verb::post)
            return refuse(405, "only POST requests are answered");
        std::optional<std::string> user =
            context_.service.sessionUser(std::string(request[http::field::cookie]));
        std::size_t limit = user ? context_.limits.maxRequestBytes : kMaxBodyWithoutSession;
        auto length = parser_->content_length();
        if (length && *length > limit)
            return refuse(413, "request too large");
        reservation_ = context_.budget.open(user.value_or(""));
        request.body().reservation = &reservation_;
        parser_->body_limit(limit);
        lowest().expires_after(timeFor(length ? static_cast<std::size_t>(*length) : limit));
        if (beast::iequals(request[http::field::expect], "100-continue"))
            return sendContinue();
        readBody();
    }

    void sendContinue() {
        continue_ = {http::status::continue_, version_};
        http::async_write(stream_, continue_,
                          [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                              if (error)
                                  return self->close();
                              self->readBody();
                          });
    }

    void readBody() {
        http::async_read(
            stream_, buffer_, *parser_,
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->onBody(error); });
    }

    void onBody(beast::error_code error) {
        if (error == http::error::body_limit)
            return parser_->get().body().overBudget ? refuse(503, "the server is busy, try again later", 10)
                                                    : refuse(413, "request too large");
        if (error)
            return close();
        lowest().expires_never();
        auto& request = parser_->get();
        keepAlive_ = request.keep_alive();
        SyncRequest syncRequest{std::move(request.body().text), std::string(request[http::field::cookie]),
                                clientAddress(request)};
        parser_.reset();
        releaseIdleBuffer();
        SyncService::RequestKind kind = SyncService::kindOf(syncRequest.body);
        bool login = kind == SyncService::RequestKind::Login;
        if (login && ++context_.waitingLogins > context_.limits.waitingLogins) {
            --context_.waitingLogins;
            return refuse(503, "too many logins at once, try again later", 5);
        }
        asio::post(login                                      ? context_.passwordChecks
                   : kind == SyncService::RequestKind::Upload ? context_.uploads
                                                              : context_.workers,
                   [self = this->shared_from_this(), syncRequest = std::move(syncRequest),
                    reservation = std::move(reservation_), login]() mutable {
                       SyncResponse answer = self->handle(syncRequest);
                       syncRequest = {};
                       reservation.release();
                       if (login)
                           --self->context_.waitingLogins;
                       self->answerLater(std::move(answer));
                   });
    }

    // Back on the connection's own strand; should even that fail, the connection just ends.
    void answerLater(SyncResponse answer) {
        try {
            asio::post(stream_.get_executor(),
                       [self = this->shared_from_this(), answer = std::move(answer)]() mutable {
                           self->write(std::move(answer), false);
                       });
        } catch (const std::exception&) {
        }
    }

    SyncResponse handle(const SyncRequest& request) {
        try {
            return context_.service.handle(request);
        } catch (const std::exception&) {
            return {500, "ERROR the request could not be handled\n", {}, 0};
        }
    }

    std::string clientAddress(const http::request<BudgetedBody>& request) const {
        if (context_.limits.trustedProxy.empty() || address_ != context_.limits.trustedProxy)
            return address_;
        std::string forwarded(request["X-Real-IP"]);
        beast::error_code error;
        asio::ip::make_address(forwarded, error);
        return error ? address_ : forwarded;
    }

    // An answer before the body was read: the connection cannot go on, its body is unread.
    void refuse(int status, const std::string& text, int retryAfterSeconds = 0) {
        parser_.reset();
        reservation_.release();
        write({status, "ERROR " + text + "\n", {}, retryAfterSeconds}, true);
    }

    void write(SyncResponse answer, bool closeAfter) {
        bool keepAlive = !closeAfter && keepAlive_ && ++requests_ < context_.limits.keepAliveRequests;
        response_ = {};
        response_.version(version_);
        response_.result(static_cast<http::status>(answer.status));
        response_.set(http::field::content_type, "text/plain; charset=us-ascii");
        response_.set(http::field::cache_control, "no-store");
        if (!answer.setCookie.empty())
            response_.set(http::field::set_cookie, answer.setCookie);
        if (answer.retryAfterSeconds > 0)
            response_.set(http::field::retry_after, std::to_string(answer.retryAfterSeconds));
        response_.body() = std::move(answer.body);
        response_.keep_alive(keepAlive);
        response_.prepare_payload();
        lowest().expires_after(timeFor(response_.body().size()));
        http::async_write(stream_, response_,
                          [self = this->shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                              self->response_ = {};
                              if (error)
                                  return self->close();
                              if (keepAlive)
                                  return self->readHeader();
                              self->finish();
                          });
    }

    // Ends the connection so that the client still reads the answer: the sending side closes
    // first, and what the client still sends is read and dropped for a moment, since closing a
    // socket with unread bytes resets the connection and can destroy the answer in flight.
    void finish() {
        waitForClient();
        drainBuffer_ = std::make_unique<char[]>(kDrainBlockBytes);
        beast::error_code ignored;
        lowest().socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        lowest().expires_after(std::chrono::seconds(2));
        drain();
    }

    void drain() {
        lowest().async_read_some(
            asio::buffer(drainBuffer_.get(), kDrainBlockBytes),
            [self = this->shared_from_this()](beast::error_code error, std::size_t bytes) {
                self->drained_ += bytes;
                if (error || self->drained_ > kMaxDrainedBytes)
                    return self->close();
                self->drain();
            });
    }

    // A connection that waits keeps no buffer of the size its last request needed.
    void releaseIdleBuffer() {
        if (buffer_.size() == 0)
            buffer_.shrink_to_fit();
    }

    void close() {
        beast::error_code ignored;
        lowest().socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        lowest().close();
    }

    Stream stream_;
    ServerContext& context_;
    ConnectionLimiter::Ticket ticket_;
    std::string address_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<BudgetedBody>> parser_;
    BodyBudget::Reservation reservation_;
    http::response<http::empty_body> continue_;
    http::response<http::string_body> response_;
    unsigned version_ = 11;
    bool keepAlive_ = false;
    int requests_ = 0;
    static constexpr std::size_t kDrainBlockBytes = 16 * 1024;
    std::unique_ptr<char[]> drainBuffer_; // only while the connection ends
    std::size_t drained_ = 0;
};

} // namespace sylva::server::http_detail
