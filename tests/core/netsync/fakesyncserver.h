// A scripted stand-in for the sync server: it answers the four requests from an in-memory set
// of files, and can be told to refuse a login or to fail chosen requests.
#pragma once

#include "core/netsync/retriever.h"
#include "core/syncwire/formfields.h"
#include "core/syncwire/hexcodec.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sylva::test {

struct FakeAnswer {
    std::optional<std::string> text; // nothing: no answer at all
    long status = 200;
    long error = 0;
};

class FakeSyncServer final : public Retriever {
  public:
    struct StoredFile {
        std::string bytes;
        std::string timestamp;
    };

    Retrieved retrieve(std::string_view url, bool post, std::string_view data) override {
        (void)url;
        (void)post;
        requests.emplace_back(data);
        FakeAnswer answer = answerFor(formFields(data));
        if (cancel && cancel->load())
            answer = {std::nullopt, 0, 42}; // a cancelled request gives up, as a real one does
        if (std::chrono::steady_clock::now() >= latestFinish)
            answer = {std::nullopt, 0, static_cast<long>(TransferError::TimedOut)}; // and one out of time
        lastStatus_ = answer.text ? answer.status : 0;
        // A zero byte ends the text, as it does for the real retriever.
        lastAnswerCut_ = answer.text && answer.text->find('\0') != std::string::npos;
        if (lastAnswerCut_)
            answer.text->erase(answer.text->find('\0'));
        return {answer.text, static_cast<TransferError>(answer.error)};
    }
    long lastStatus() const override { return lastStatus_; }
    bool lastAnswerCut() const override { return lastAnswerCut_; }
    void setCancelFlag(const std::atomic<bool>* flag) override { cancel = flag; }
    void setLatestFinish(std::chrono::steady_clock::time_point latest) override { latestFinish = latest; }
    void setRequestTimeout(std::chrono::seconds timeout) override { requestTimeout = timeout; }

    static std::map<std::string, std::string> formFields(std::string_view body) {
        return parseFormFields(body).value_or(std::map<std::string, std::string>{});
    }

    std::string password = "secret";
    std::map<std::string, StoredFile> files; // by file name, for example "000111222333000an.agn"
    std::vector<std::string> requests;
    // Replaces the answer of every request whose action it names.
    std::map<std::string, FakeAnswer> overrides;
    // Called before a request is answered, from the requesting thread.
    std::function<void(const std::string& action)> onRequest;
    const std::atomic<bool>* cancel = nullptr;
    std::chrono::steady_clock::time_point latestFinish = std::chrono::steady_clock::time_point::max();
    std::chrono::seconds requestTimeout{0};

  private:
    FakeAnswer answerFor(const std::map<std::string, std::string>& fields) {
        std::string action = fields.count("action") ? fields.at("action") : "";
        if (onRequest)
            onRequest(action);
        if (auto found = overrides.find(action); found != overrides.end())
            return found->second;
        if (action == "login")
            return fields.at("pass") == password ? FakeAnswer{"OK welcome"} : FakeAnswer{"FAILED", 403};
        if (action == "getlist")
            return {list()};
        if (action == "getfile") {
            auto found = files.find(fields.at("file"));
            return found == files.end() ? FakeAnswer{"not found", 404}
                                        : FakeAnswer{hexEncode(found->second.bytes)};
        }
        if (action == "putfile") {
            std::optional<std::string> bytes = hexDecode(fields.at("data"));
            files[fields.at("file")] = {bytes.value_or("?"), fields.at("time")};
            return {"OK"};
        }
        return {"bad request", 400};
    }

    std::string list() const {
        std::string text;
        for (const auto& [name, file] : files) {
            if (!name.ends_with("an.agn"))
                continue;
            std::string tile = name.substr(0, 15);
            text += tile + "," + (files.count(tile + "xm.xml") ? "x" : "") + "," + file.timestamp + "\n";
        }
        return text;
    }

    long lastStatus_ = 0;
    bool lastAnswerCut_ = false;
};

} // namespace sylva::test
