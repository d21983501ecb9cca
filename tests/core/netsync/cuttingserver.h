// A stand-in sync server on loopback over TLS that writes its answers byte for byte as a test
// gives them, headers included, and then either closes TLS properly or just drops the
// connection: the ways a download can end early without the transport saying so.
#pragma once

#include "core/syncwire/formfields.h"
#include "fixtures/loopbacklistener.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace sylva::test {

struct RawAnswer {
    std::string bytes;    // status line, headers and body as they go out
    bool closeTls = true; // send TLS's close notification before the connection ends
};

class CuttingServer {
  public:
    // Answers by "action:file" ("getfile:<tile>an.agn"), else by action ("login", "getlist"); the certificate
    // and key are those of MisbehavingServer::makeCertificate.
    CuttingServer(const std::filesystem::path& certificateFolder, std::map<std::string, RawAnswer> answers)
        : answers_(std::move(answers)) {
        context_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_file(context_, (certificateFolder / "cert.pem").c_str(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(context_, (certificateFolder / "key.pem").c_str(), SSL_FILETYPE_PEM);
        const LoopbackSocket listening = listenOnLoopback();
        socket_ = listening.fd;
        port_ = listening.port;
        if (socket_ < 0)
            return;
        thread_ = std::thread([this] { serve(); });
    }
    ~CuttingServer() {
        stopping_.store(true);
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        if (thread_.joinable())
            thread_.join();
        SSL_CTX_free(context_);
    }
    CuttingServer(const CuttingServer&) = delete;
    CuttingServer& operator=(const CuttingServer&) = delete;

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/sync"; }

    // An answer of `body` with the given extra headers.
    static std::string answer(const std::string& headers, const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n" + headers + "\r\n" + body;
    }
    static std::string withLength(const std::string& body) {
        return answer("Content-Length: " + std::to_string(body.size()) + "\r\n", body);
    }

  private:
    // One request per connection, answered, then the connection ends.
    void serve() {
        while (!stopping_.load()) {
            int connection = ::accept(socket_, nullptr, nullptr);
            if (connection < 0)
                continue;
            SSL* tls = SSL_new(context_);
            SSL_set_fd(tls, connection);
            if (SSL_accept(tls) == 1)
                respond(tls);
            SSL_free(tls);
            ::close(connection);
        }
    }
    void respond(SSL* tls) {
        std::string request;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t wanted = 0;
        while (headerEnd == std::string::npos || request.size() < headerEnd + 4 + wanted) {
            int got = SSL_read(tls, buffer, sizeof buffer);
            if (got <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(got));
            if (headerEnd == std::string::npos &&
                (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
                std::size_t field = request.find("Content-Length: ");
                wanted = field < headerEnd ? std::stoul(request.substr(field + 16)) : 0;
            }
        }
        auto fields =
            parseFormFields(request.substr(headerEnd + 4)).value_or(std::map<std::string, std::string>{});
        auto found = answers_.find(fields["action"] + ":" + fields["file"]);
        if (found == answers_.end())
            found = answers_.find(fields["action"]);
        RawAnswer reply = found == answers_.end()
                              ? RawAnswer{"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n"}
                              : found->second;
        SSL_write(tls, reply.bytes.data(), static_cast<int>(reply.bytes.size()));
        if (reply.closeTls)
            SSL_shutdown(tls);
    }

    std::map<std::string, RawAnswer> answers_;
    SSL_CTX* context_ = nullptr;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace sylva::test
