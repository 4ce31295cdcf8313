#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class TcpSocket;

/// How much memory may be held by what waits to be sent: by all of one client's backlogs, and its queue, together.
/// Any thread.
class SendAllowance {
public:
    explicit SendAllowance(std::size_t limit) : limit_(limit) {}

    /// Asked when bytes do not fit: it gives up on something that holds room, and answers false when nothing does.
    /// The open connection's sends come first, so only they take room, and only what has been closed gives it up.
    std::function<bool()> makeRoom;

    /// Answers whether the bytes fit, making room when they do not, and counts them when they do.
    bool Take(std::size_t bytes);
    void Give(std::size_t bytes) { held_ -= bytes; }
    std::size_t Held() const { return held_; }

private:
    bool TakeIfItFits(std::size_t bytes);

    const std::size_t limit_;
    std::atomic<std::size_t> held_ = 0;
};

/// What one connection has accepted to send and the system has not taken yet, in order, the first byte perhaps part
/// of a frame. A large frame is moved in, and a small one joins others in a block, so that no thread copies or moves
/// what waits however long the backlog is, and a million tiny frames cost what their bytes do. The allowance counts
/// the memory that it holds.
///
/// Any thread may send, but one writer at a time writes what waits: the receive thread, and after it the thread that
/// delivers a closed connection. The lock is held for the bookkeeping and for a send that nothing waits before, never
/// while the writer writes.
class SendBacklog {
public:
    /// The size of a whole frame from its first bytes, at least four of which are there.
    using FrameSize = std::size_t (*)(std::string_view start);

    /// What `Abandon` dropped.
    struct Dropped {
        std::size_t bytes = 0;
        /// The bytes written end inside a frame, which no later byte can complete.
        bool cut = false;
    };

    SendBacklog(SendAllowance& allowance, FrameSize frameSize) : allowance_(allowance), frameSize_(frameSize) {}
    SendBacklog(const SendBacklog&) = delete;
    SendBacklog& operator=(const SendBacklog&) = delete;
    ~SendBacklog();

    /// Writes what the socket takes at once of a frame that nothing waits before, and keeps the rest. Answers false,
    /// and keeps nothing, when what it would keep does not fit in the allowance: the socket may then have taken the
    /// start of the frame, which only the end of the connection mends. Throws `SocketError`.
    bool Send(TcpSocket& socket, std::string frame);
    /// Writes what the socket takes of what waits. Throws `SocketError` when the socket fails, or when it has taken
    /// nothing for `stall` since the backlog began to wait or last moved; without a stall it waits as long as asked.
    void Write(TcpSocket& socket, std::optional<std::chrono::milliseconds> stall = std::nullopt);
    /// Sends and writes nothing from now on, and gives back the room. It waits for a writer that is in its call, which
    /// writes only what the socket takes at once, so that it knows where the bytes written end. Answers what it drops:
    /// what waits, and the rest of a frame that `Send` refused after the socket had taken its start.
    Dropped Abandon();

    /// Nothing waits, or nothing ever will be written.
    bool Empty() const;
    /// The bytes that wait.
    std::size_t Size() const;
    /// `Send` refused a frame after the socket had taken its start, so that the stream can no longer end whole.
    bool Broken() const;

    /// Why a writer gave up on a peer that took nothing.
    static std::string Stalled(std::chrono::milliseconds stall);

private:
    using Clock = std::chrono::steady_clock;

    /// A frame below this size joins the last block, in which it is copied once.
    static constexpr std::size_t kSmallFrame = 4096;
    static constexpr std::size_t kBlockSize = 64 << 10;
    /// Enough for a system call to fill a socket's buffer.
    static constexpr std::size_t kMaxPieces = 64;

    struct Piece {
        std::string bytes;
        std::size_t held;  ///< of the allowance
        /// Small frames are added to it, within its capacity, so that nothing written moves. It begins with a whole
        /// frame, so that where a frame ends in it can be found.
        bool block;
    };

    /// Keeps bytes behind what waits, and answers false when they do not fit. Under the lock.
    bool Keep(std::string frame, std::size_t offset);
    /// Takes `count` written bytes off the front. Under the lock.
    void Consume(std::size_t count);
    /// Under the lock, with nobody writing.
    void Forget();
    /// Whether the bytes written so far end inside a frame. Under the lock, with nobody writing.
    bool CutsAFrame() const;

    SendAllowance& allowance_;
    const FrameSize frameSize_;
    mutable std::mutex mutex_;
    std::condition_variable written_;  ///< the writer is out of its call
    std::deque<Piece> pieces_;
    std::size_t offset_ = 0;  ///< how much of the first piece has been written
    std::size_t size_ = 0;
    std::size_t held_ = 0;     ///< of the allowance, by all the pieces
    std::size_t refused_ = 0;  ///< the rest of a frame that was refused after its start was written
    Clock::time_point lastProgress_;
    bool abandoned_ = false;
    bool writing_ = false;
    std::vector<std::string_view> offered_;  ///< the writer's
};

}  // namespace orvane
