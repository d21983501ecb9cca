// A request body in a string whose memory is charged to a body budget reservation as it
// grows, so what a request holds is what has arrived, not what its header declares.
#pragma once

#include "server/src/bodybudget.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

#include <algorithm>
#include <cstdint>
#include <string>

namespace sylva::server::http_detail {

struct BudgetedBody {
    struct value_type {
        std::string text;
        // Set before the body is read; every byte of `text`'s capacity is charged to it.
        BodyBudget::Reservation* reservation = nullptr;
        bool overBudget = false; // the read stopped because the budget had no room
    };

    class reader {
      public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : body_(body) {}

        void init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& error) {
            declared_ = length;
            error = {};
        }

        template <class Buffers> std::size_t put(const Buffers& buffers, boost::beast::error_code& error) {
            std::size_t bytes = boost::asio::buffer_size(buffers);
            if (!makeRoom(body_.text.size() + bytes)) {
                body_.overBudget = true;
                error = boost::beast::http::error::body_limit;
                return 0;
            }
            for (auto buffer : boost::beast::buffers_range_ref(buffers))
                body_.text.append(static_cast<const char*>(buffer.data()), buffer.size());
            error = {};
            return bytes;
        }

        void finish(boost::beast::error_code& error) { error = {}; }

      private:
        // Grows the string's capacity the way it would grow anyway (doubling, never past the
        // declared length) once the budget has granted the bytes, and never past them.
        bool makeRoom(std::size_t needed) {
            std::string& text = body_.text;
            if (needed <= text.capacity())
                return true;
            std::size_t capacity = std::max(needed, 2 * text.capacity());
            if (declared_)
                capacity =
                    std::max(needed, static_cast<std::size_t>(std::min<std::uint64_t>(capacity, *declared_)));
            BodyBudget::Reservation* reservation = body_.reservation;
            if (!reservation ||
                (capacity > reservation->bytes() && !reservation->grow(capacity - reservation->bytes()))) {
                text = std::string();
                return false;
            }
            // A fresh string gets exactly the capacity asked for; reserving on the old one may
            // round it up to twice its capacity, past what was charged.
            std::string grown;
            grown.reserve(capacity);
            grown.append(text);
            text = std::move(grown);
            return true;
        }

        value_type& body_;
        boost::optional<std::uint64_t> declared_;
    };
};

} // namespace sylva::server::http_detail
