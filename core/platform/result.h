// The one result of every reader and writer: the data it made, the first problem it met, and
// what the system said about it. A problem is an enumeration whose zero value, `None`, means
// success; the layer that talks to the user turns a problem into its message. The type is [[nodiscard]], so
// with warnings as errors a caller that drops a result does not build.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace sylva {

template <typename T, typename Problem> struct [[nodiscard]] Result {
    // On failure, what could be read before the problem (or nothing).
    T value{};
    Problem problem{};
    // The system's own words for the failure (what the OS said for errno, a library's message),
    // or empty when the problem says it all.
    std::string reason{};

    bool ok() const { return problem == Problem{}; }
    explicit operator bool() const { return ok(); }

    static Result failure(Problem problem, T partial = {}, std::string reason = {}) {
        return Result{std::move(partial), problem, std::move(reason)};
    }
};

// The result of a writer or a check, which makes no data.
template <typename Problem> using Status = Result<std::monostate, Problem>;

} // namespace sylva
