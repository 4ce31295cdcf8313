#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class TcpSocket;

/// How many bytes may wait to be sent: those of all of one client's backlogs, and of its queue, together. Any thread.
class SendAllowance {
public:
    explicit SendAllowance(std::size_t limit) : limit_(limit) {}

    /// Answers whether the bytes fit, and counts them when they do.
    bool Take(std::size_t bytes);
    void Give(std::size_t bytes) { held_ -= bytes; }

private:
    const std::size_t limit_;
    std::atomic<std::size_t> held_ = 0;
};

/// What one connection has accepted to send and the system has not taken yet: whole frames in order, the first of
/// them perhaps in part. A frame is moved in, and its bytes are written from where they lie, so that no thread copies
/// or moves what waits, however long the backlog is. Each byte that waits is counted in the allowance.
///
/// Any thread may send, but one writer at a time writes what waits: the receive thread, and after it the thread that
/// drains a closed connection. The lock is held for the bookkeeping and for a send that nothing waits before, never
/// while the writer writes.
class SendBacklog {
public:
    explicit SendBacklog(SendAllowance& allowance) : allowance_(allowance) {}
    SendBacklog(const SendBacklog&) = delete;
    SendBacklog& operator=(const SendBacklog&) = delete;
    ~SendBacklog();

    /// Writes what the socket takes at once of a frame that nothing waits before, and keeps the rest. Answers false,
    /// and writes and keeps nothing, when the frame does not fit in the allowance. Throws `SocketError`.
    bool Send(TcpSocket& socket, std::string frame);
    /// Writes what the socket takes of what waits. Throws `SocketError` when the socket fails, or when it has taken
    /// nothing for `stall` since the backlog began to wait or last moved.
    void Write(TcpSocket& socket, std::chrono::milliseconds stall);
    /// Sends and writes nothing from now on. What waits is released with the backlog, since the writer may still be
    /// writing it.
    void Abandon();

    /// Nothing waits, or nothing ever will be written.
    bool Empty() const;
    /// The bytes that wait.
    std::size_t Size() const;

private:
    using Clock = std::chrono::steady_clock;

    /// Enough for a system call to fill a socket's buffer with small frames.
    static constexpr std::size_t kMaxPieces = 64;

    /// Takes `count` written bytes off the front. Under the lock.
    void Consume(std::size_t count);

    SendAllowance& allowance_;
    mutable std::mutex mutex_;
    std::deque<std::string> frames_;
    std::size_t offset_ = 0;  ///< how much of the first frame has been written
    std::size_t size_ = 0;
    Clock::time_point lastProgress_;
    bool abandoned_ = false;
    std::vector<std::string_view> pieces_;  ///< the writer's
};

}  // namespace orvane
