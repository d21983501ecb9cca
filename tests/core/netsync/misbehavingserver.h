// A stand-in sync server on loopback, over TLS with a certificate made for it, whose answers
// come as slowly as a test asks: a chunk of bytes, then a pause, until the answer is out.
#pragma once

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "core/syncwire/formfields.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

namespace sylva::test {

struct PacedAnswer {
    std::string body;
    std::size_t chunkBytes = 1 << 20;
    std::chrono::milliseconds pause{0};
    int status = 200;
};

class MisbehavingServer {
  public:
    // The certificate and key for 127.0.0.1, made with the openssl command; false when it failed.
    static bool makeCertificate(const std::filesystem::path& folder) {
        std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
            "-keyout '" +
            (folder / "key.pem").string() + "' -out '" + (folder / "cert.pem").string() +
            "' -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    // Answers by action ("login", "getlist", "getfile", "putfile"); an action without an
    // answer gets a 400.
    MisbehavingServer(const std::filesystem::path& certificateFolder,
                      std::map<std::string, PacedAnswer> answers)
        : server_((certificateFolder / "cert.pem").string().c_str(),
                  (certificateFolder / "key.pem").string().c_str()),
          answers_(std::move(answers)) {
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~MisbehavingServer() {
        stopping_.store(true);
        server_.stop();
        thread_.join();
    }
    MisbehavingServer(const MisbehavingServer&) = delete;
    MisbehavingServer& operator=(const MisbehavingServer&) = delete;

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/sync"; }

  private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        auto fields = parseFormFields(request.body).value_or(std::map<std::string, std::string>{});
        auto found = answers_.find(fields["action"]);
        if (found == answers_.end()) {
            response.status = 400;
            return;
        }
        const PacedAnswer& paced = found->second;
        response.status = paced.status;
        response.set_chunked_content_provider(
            "text/plain", [this, &paced](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= paced.body.size()) {
                    sink.done();
                    return true;
                }
                std::size_t bytes = std::min(paced.chunkBytes, paced.body.size() - offset);
                if (stopping_.load() || !sink.write(paced.body.data() + offset, bytes))
                    return false;
                for (auto waited = std::chrono::milliseconds(0); waited < paced.pause && !stopping_.load();
                     waited += std::chrono::milliseconds(10))
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return true;
            });
    }

    httplib::SSLServer server_;
    std::map<std::string, PacedAnswer> answers_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

} // namespace sylva::test
