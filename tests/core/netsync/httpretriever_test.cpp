// The URL rule of the HTTP retriever: plain HTTP on port 80 only.
#include "core/netsync/httpretriever.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// An http URL keeps its scheme when its port is 80, given or implied; with port 8080 it becomes
// https. An https URL stays as it is even on port 80, so the rule never lowers the protection
// asked for.
TEST(HttpRetriever, UsesTlsOnEveryPortButEighty) {
    struct Case {
        std::string url;
        // Empty when no request may be made for the URL, as with another scheme or text that is no
        // URL.
        std::optional<std::string> requested;
    } cases[] = {
        {"http://sync.example/cgi/sync.php", "http://sync.example/cgi/sync.php"},
        {"http://sync.example:80/sync?a=1", "http://sync.example:80/sync?a=1"},
        {"http://sync.example:8080/sync", "https://sync.example:8080/sync"},
        {"https://sync.example/sync", "https://sync.example/sync"},
        {"https://sync.example:80/sync", "https://sync.example:80/sync"},
        {"ftp://sync.example/sync", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"", std::nullopt},
        {"not a url", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpRetriever::requestUrl(c.url), c.requested) << c.url;
}

// One retriever serves both calls, so an error or reason left over from the first would show in
// the second. With no URL there is no HTTP answer, hence status 0.
TEST(HttpRetriever, ARequestWithoutUsableUrlFailsAndTheNextStartsAfresh) {
    HttpRetriever retriever;
    const Retrieved noUrl = retriever.retrieve("", true, "action=getlist");
    EXPECT_FALSE(noUrl.value);
    EXPECT_EQ(noUrl.problem, TransferError::NoUrl);
    EXPECT_EQ(noUrl.reason, "the URL cannot be read or is neither http nor https");
    EXPECT_EQ(retriever.lastStatus(), 0);
    // Nothing listens on port 9 of loopback, so the connection is refused at once.
    const Retrieved refused = retriever.retrieve("https://127.0.0.1:9/sync", true, "action=getlist");
    EXPECT_FALSE(refused.value);
    EXPECT_GT(static_cast<long>(refused.problem), 0);
    EXPECT_NE(refused.reason.find("Connection refused"), std::string::npos) << refused.reason;
}

} // namespace
} // namespace sylva
