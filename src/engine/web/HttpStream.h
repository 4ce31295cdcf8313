#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace engine {

/// An exchange with a server that failed: no connection, an untrusted certificate, a time-out.
class WebError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A wait for a server that was given up on request.
class WebInterrupted : public WebError {
public:
    WebInterrupted() : WebError("interrupted") {}
};

/// A GET over HTTP or HTTPS whose body is read piece by piece, for files too large to hold in memory. It works only
/// inside its calls. Those that wait block for up to the time-out, and a stop request ends any of them with
/// `WebInterrupted`; those given no patience take what has arrived and return at once, for a frame that must not be
/// held up. Either way the time-out counts from the request, and then from the last head or byte that arrived, so a
/// silent server fails after it however the waiting is divided. One thread at a time.
class HttpStream {
public:
    /// Asks the constructor only to send the request.
    struct NoWait {};

    /// What the "Content-Range" header says; either half may be missing.
    struct ContentRange {
        std::optional<std::int64_t> first;  ///< where the body lies in the whole file
        std::optional<std::int64_t> total;  ///< the length of the whole file
    };

    /// Sends the request, for the bytes from `offset` on when that is above 0, and waits for the head of the answer,
    /// whatever its status. `timeout` limits that wait and each read. Throws `WebError`.
    HttpStream(const std::string& address, std::int64_t offset, std::chrono::milliseconds timeout,
               const std::stop_token& stop = {});
    /// Sends the request as soon as the host has a free connection, and waits for nothing: see `Answered`.
    HttpStream(const std::string& address, std::int64_t offset, std::chrono::milliseconds timeout, NoWait);
    ~HttpStream();

    /// Waits up to `patience` for the head of the answer, and answers whether it has arrived. That is the head of the
    /// last redirect when the exchange ended there (one without "Location", a 304), so its status tells. Throws
    /// `WebError`.
    bool Answered(std::chrono::milliseconds patience = {}, const std::stop_token& stop = {});

    /// Once answered.
    int Status() const;
    /// The length of the body; -1 when the server gave none.
    std::int64_t ContentLength() const;
    ContentRange Range() const;

    /// Waits for the first byte, then takes all that has arrived and fits. Answers 0 once the server has ended the
    /// body, in time or early. Throws `WebError`, but only after the bytes that came before the failure were read.
    std::size_t Read(std::span<char> buffer, const std::stop_token& stop = {});
    /// As `Read`, but waits only up to `patience`, and answers none when nothing has arrived by then.
    std::optional<std::size_t> ReadArrived(std::span<char> buffer, std::chrono::milliseconds patience = {},
                                           const std::stop_token& stop = {});

    /// How many streams may be open to one host, at least 1; a further one waits for its turn. Any thread.
    static void SetConnectionLimit(int limit);

private:
    class Exchange;

    std::unique_ptr<Exchange> exchange_;
};

}  // namespace engine
