// Bytes from a client as the server's connections read them: a request header, then its body
// into a string charged to a small body budget. Whatever the bytes, the parser ends with a
// request or an error, and the body never holds more than the budget granted.
#include "server/src/budgetedbody.h"

#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/http/parser.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace http = boost::beast::http;
using sylva::server::BodyBudget;
using sylva::server::http_detail::BudgetedBody;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kBudget = 64 * 1024;
    BodyBudget budget(kBudget, kBudget / 2);
    BodyBudget::Reservation reservation = budget.open(size > 0 && (data[0] & 1) ? "user" : "");
    http::request_parser<BudgetedBody> parser;
    parser.header_limit(16 * 1024);
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    parser.get().body().reservation = &reservation;
    boost::asio::const_buffer input(data, size);
    // Fed in pieces of at most 1 KiB, as reads from a socket come.
    boost::beast::error_code error;
    while (input.size() > 0 && !error && !parser.is_done()) {
        if (parser.is_header_done())
            parser.body_limit(kBudget);
        std::size_t used = parser.put(boost::beast::buffers_prefix(1024, input), error);
        if (error == http::error::need_more)
            error = {};
        if (used == 0 && !error)
            break;
        input += used;
    }
    if (parser.get().body().text.capacity() > reservation.bytes() + 15 || reservation.bytes() > kBudget)
        __builtin_trap();
    return 0;
}
