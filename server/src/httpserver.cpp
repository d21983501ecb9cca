// The HTTP server of the sync service.
#include "server/src/httpserver.h"

#include "server/src/httpconnection.h"

#include <malloc.h>

#include <csignal>
#include <iostream>
#include <thread>
#include <vector>

namespace sylva::server {

using namespace http_detail;
using tcp = asio::ip::tcp;

// Runs the listening side of the server: an accepted socket is admitted by the limiter, wrapped in
// a TLS or plain connection and served on one io_context, while its requests are handled on three
// thread pools. The connections share the limits, the body budget and the login counter through
// `context`. useTls and bind come before run, which starts the accept loop and the memory trimmer,
// then lends the calling thread to the io_context until that is stopped. The destructor joins the
// pools while the io_context still exists, because finished work posts its answer there.
struct HttpServer::Impl {
    // The parameter is moved from at once, so everything after it reads `this->limits`. The
    // budget, the limiter and the pools are sized from that member, which therefore has to be
    // declared before them.
    Impl(SyncService& service, ServerLimits limits)
        : limits(std::move(limits)), budget(this->limits.bodyMemoryBytes, this->limits.bodyMemoryPerUser()),
          limiter(this->limits.connections, this->limits.connectionsPerAddress),
          context{service, this->limits, budget, workers, uploads, passwordChecks, waitingLogins} {}

    void accept() {
        // Each socket gets its own strand, so the handlers of one connection run one after another
        // though several threads run `io`.
        acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted)
                return;
            if (error) {
                // Out of descriptors, most likely: wait for connections to end instead of spinning.
                retryTimer.expires_after(std::chrono::milliseconds(100));
                retryTimer.async_wait([this](beast::error_code waited) {
                    if (!waited)
                        accept();
                });
                return;
            }
            admit(std::move(socket));
            accept();
        });
    }

    void admit(tcp::socket socket) {
        beast::error_code error;
        // Answers are small and go out at once, not after the peer's delayed acknowledgement.
        socket.set_option(tcp::no_delay(true), error);
        // This fails when the peer has already gone; the socket is then dropped before it takes a
        // slot.
        tcp::endpoint peer = socket.remote_endpoint(error);
        if (error)
            return;
        std::string address = peer.address().to_string();
        // The proxy's own address is left out of the per-address cap, as many clients arrive
        // through it; the total still applies.
        bool proxy = !limits.trustedProxy.empty() && address == limits.trustedProxy;
        std::optional<ConnectionLimiter::Ticket> ticket = limiter.admit(address, !proxy);
        if (!ticket)
            return; // the socket closes as it goes
        // start() hands a shared pointer to the first pending operation, which keeps the
        // connection alive once this temporary is gone.
        if (tls)
            std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(
                context, std::move(*ticket), address, std::move(socket), *tls)
                ->start();
        else
            std::make_shared<Connection<beast::tcp_stream>>(context, std::move(*ticket), address,
                                                            std::move(socket))
                ->start();
    }

    // Memory that many connections held goes back to the system once they have ended; the
    // allocator of a process with many threads would keep it for later.
    void trimAfterCrowds() {
        trimTimer.expires_after(kTrimInterval);
        trimTimer.async_wait([this](beast::error_code error) {
            if (error)
                return;
            // A crowd ends over a few ticks: once one has been trimmed after, so is the rest.
            std::size_t ended = limiter.ended();
            // With 300 connections ended since the last trim, 300 >= 256 trims. If 10 more end by
            // the next tick, that trims too, because the last tick did. A tick without a new end
            // breaks the chain, and the count must reach 256 again, over however many ticks that
            // takes.
            bool crowdEnding =
                ended - endedAtLastTrim >= kTrimAfterEnded || (trimmedLastTick && ended != endedAtLastTrim);
            trimmedLastTick = crowdEnding;
            if (crowdEnding) {
                endedAtLastTrim = ended;
                malloc_trim(0);
            }
            trimAfterCrowds();
        });
    }

    // A handler that fails (out of memory, most likely) costs its connection, not the server.
    void runIo() {
        for (;;) {
            try {
                // An exception leaves the io_context usable, so the loop calls run again without a
                // restart; a normal return means it was stopped or has no work left.
                io.run();
                return;
            } catch (const std::exception& error) {
                std::cerr << "a connection ended on an error: " << error.what() << '\n';
            }
        }
    }

    ServerLimits limits;
    BodyBudget budget;
    ConnectionLimiter limiter;
    // Counts logins queued for `passwordChecks` and those being checked: a connection raises it
    // before posting and lowers it after the answer is made.
    std::atomic<int> waitingLogins{0};
    asio::thread_pool workers{static_cast<std::size_t>(limits.workers)};
    asio::thread_pool uploads{static_cast<std::size_t>(limits.uploadWorkers)};
    asio::thread_pool passwordChecks{static_cast<std::size_t>(limits.passwordChecks)};
    ServerContext context;
    // Declared after the limiter, the budget and `context`, so it is destroyed first: handlers
    // still pending in it own connections that refer to all three.
    asio::io_context io{limits.ioThreads};
    std::optional<asio::ssl::context> tls;
    tcp::acceptor acceptor{io};
    asio::signal_set signals{io, SIGINT, SIGTERM};
    asio::steady_timer retryTimer{io};
    static constexpr std::chrono::seconds kTrimInterval{2};
    static constexpr std::size_t kTrimAfterEnded = 256;
    asio::steady_timer trimTimer{io};
    // This and the flag below need no lock: only the trim handler touches them, and one wait is
    // outstanding at a time.
    std::size_t endedAtLastTrim = 0;
    bool trimmedLastTick = false;
};

HttpServer::HttpServer(SyncService& service, ServerLimits limits)
    : impl_(std::make_unique<Impl>(service, std::move(limits))) {}

// Each join also waits for requests still queued, so the service must outlive the server.
HttpServer::~HttpServer() {
    impl_->workers.join();
    impl_->uploads.join();
    impl_->passwordChecks.join();
}

std::optional<std::string> HttpServer::useTls(const std::string& certificateFile,
                                              const std::string& keyFile) {
    try {
        asio::ssl::context tls(asio::ssl::context::tls_server);
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                        asio::ssl::context::no_tlsv1_1);
        tls.use_certificate_chain_file(certificateFile);
        // Loaded after the certificate, so that OpenSSL can reject a key that does not belong to
        // it here, not at the first handshake.
        tls.use_private_key_file(keyFile, asio::ssl::context::pem);
        // A connection that waits holds no TLS record buffers.
        SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
        // Stored only once everything has loaded; a failure leaves the setting as it was.
        // Connections read it without a lock, so it must be set before run().
        impl_->tls.emplace(std::move(tls));
        return std::nullopt;
    } catch (const boost::system::system_error& error) {
        return "cannot load the certificate or the key: " + std::string(error.what());
    }
}

std::optional<std::string> HttpServer::bind(const std::string& host, int port) {
    beast::error_code error;
    asio::ip::address address = asio::ip::make_address(host, error);
    if (error)
        return "cannot listen on " + host + ": not an IP address";
    // The port must lie within 0 to 65535: the cast would turn 65616 into 80.
    tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    tcp::acceptor& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), error);
    // Each step runs only if the ones before it succeeded, so `error` keeps the first failure for
    // the message.
    if (!error)
        acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        return "cannot listen on " + host + " port " + std::to_string(port) + ": " + error.message();
    return std::nullopt;
}

int HttpServer::port() const {
    beast::error_code error;
    // Gives the port actually bound, also when 0 was asked for; before a successful bind the
    // result is 0.
    return impl_->acceptor.local_endpoint(error).port();
}

void HttpServer::run() {
    impl_->signals.async_wait([this](beast::error_code error, int) {
        if (!error)
            stop();
    });
    impl_->accept();
    impl_->trimAfterCrowds();
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is the first: with `ioThreads` 4, three threads are
    // added.
    for (int i = 1; i < impl_->limits.ioThreads; ++i)
        threads.emplace_back([this] { impl_->runIo(); });
    impl_->runIo();
    for (std::thread& thread : threads)
        thread.join();
}

void HttpServer::stop() {
    // Makes every runIo return without waiting for open connections, and may be called from any
    // thread. Nothing restarts the io_context, so the server cannot run a second time.
    impl_->io.stop();
}

} // namespace sylva::server
