// A TLS client on a raw socket, for requests no ordinary client would send: a header with a
// length and no body, or a request sent one byte at a time. The server's certificate is not
// checked; these tests are about what the server does with the bytes.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include "server/tests/loopbackconnection.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace sylva::server::test {

class TlsRawClient {
  public:
    using Clock = std::chrono::steady_clock;

    explicit TlsRawClient(int port, const std::string& sourceAddress = "127.0.0.1") {
        context_ = SSL_CTX_new(TLS_client_method());
        fd_ = connectFromLoopback(sourceAddress, port);
        if (!context_ || fd_ < 0)
            return;
        ssl_ = SSL_new(context_);
        SSL_set_fd(ssl_, fd_);
        connected_ = SSL_connect(ssl_) == 1;
        // From here on reads never block, so a look for a closed connection costs nothing.
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~TlsRawClient() {
        if (ssl_)
            SSL_free(ssl_);
        if (fd_ >= 0)
            ::close(fd_);
        if (context_)
            SSL_CTX_free(context_);
    }
    TlsRawClient(const TlsRawClient&) = delete;
    TlsRawClient& operator=(const TlsRawClient&) = delete;

    bool connected() const { return connected_; }

    bool send(std::string_view bytes) {
        while (connected_ && !bytes.empty()) {
            int written = SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()));
            if (written > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(written));
                continue;
            }
            if (!waitFor(SSL_get_error(ssl_, written), Clock::now() + std::chrono::seconds(10)))
                return false;
        }
        return connected_;
    }

    // Sends the bytes one at a time with a pause between them, and stops when the server has
    // closed the connection. True when the server closed it before all bytes were sent.
    bool sendSlowly(std::string_view bytes, std::chrono::milliseconds pause) {
        for (char byte : bytes) {
            if (closedByServer() || !send(std::string_view(&byte, 1)))
                return true;
            std::this_thread::sleep_for(pause);
        }
        return closedByServer();
    }

    // What the server sent until it closed the connection or `patience` passed.
    std::string answer(std::chrono::milliseconds patience) {
        std::string text = std::exchange(early_, {});
        Clock::time_point giveUp = Clock::now() + patience;
        char block[4096];
        while (connected_) {
            int read = SSL_read(ssl_, block, sizeof block);
            if (read > 0)
                text.append(block, static_cast<std::size_t>(read));
            else if (!waitFor(SSL_get_error(ssl_, read), giveUp))
                break;
        }
        return text;
    }

    // The status code of an HTTP answer text, 0 when there is none.
    static int status(const std::string& answer) {
        return answer.starts_with("HTTP/1.1 ") && answer.size() >= 12 ? std::stoi(answer.substr(9, 3)) : 0;
    }

  private:
    // Waits until the socket is ready for what OpenSSL asked for; false on any other error or
    // when the time is up.
    bool waitFor(int sslError, Clock::time_point until) {
        if (sslError != SSL_ERROR_WANT_READ && sslError != SSL_ERROR_WANT_WRITE)
            return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd waiting{fd_, static_cast<short>(sslError == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
        return left > 0 && ::poll(&waiting, 1, static_cast<int>(left)) > 0;
    }
    bool closedByServer() {
        char byte;
        int read = SSL_read(ssl_, &byte, 1);
        if (read > 0) {
            early_ += byte;
            return false;
        }
        int error = SSL_get_error(ssl_, read);
        return error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
    }

    SSL_CTX* context_ = nullptr;
    SSL* ssl_ = nullptr;
    int fd_ = -1;
    bool connected_ = false;
    std::string early_; // answer bytes read while looking for a close
};

} // namespace sylva::server::test
