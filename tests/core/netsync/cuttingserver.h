// A stand-in sync server on loopback over TLS that writes its answers byte for byte as a test
// gives them, headers included, and then either closes TLS properly or just drops the
// connection: the ways a download can end early without the transport saying so.
#pragma once

#include "core/syncwire/formfields.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace sylva::test {

// The few socket calls that are spelled differently on Windows.
#ifdef _WIN32
using NativeSocket = SOCKET;
constexpr NativeSocket noSocket = INVALID_SOCKET;
inline void closeSocket(NativeSocket socket) {
    ::closesocket(socket);
}
constexpr int shutBoth = SD_BOTH;
using AddressLength = int;
struct SocketLibrary {
    SocketLibrary() {
        WSADATA data{};
        ::WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~SocketLibrary() { ::WSACleanup(); }
};
#else
using NativeSocket = int;
constexpr NativeSocket noSocket = -1;
inline void closeSocket(NativeSocket socket) {
    ::close(socket);
}
constexpr int shutBoth = SHUT_RDWR;
using AddressLength = socklen_t;
struct SocketLibrary {};
#endif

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
        SSL_CTX_use_certificate_file(context_, (certificateFolder / "cert.pem").string().c_str(),
                                     SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(context_, (certificateFolder / "key.pem").string().c_str(),
                                    SSL_FILETYPE_PEM);
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        AddressLength length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~CuttingServer() {
        stopping_.store(true);
        ::shutdown(socket_, shutBoth);
        closeSocket(socket_);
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
            NativeSocket connection = ::accept(socket_, nullptr, nullptr);
            if (connection == noSocket)
                continue;
            SSL* tls = SSL_new(context_);
            SSL_set_fd(tls, static_cast<int>(connection));
            if (SSL_accept(tls) == 1)
                respond(tls);
            SSL_free(tls);
            closeSocket(connection);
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

    SocketLibrary socketLibrary_;
    std::map<std::string, RawAnswer> answers_;
    SSL_CTX* context_ = nullptr;
    NativeSocket socket_ = noSocket;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace sylva::test
