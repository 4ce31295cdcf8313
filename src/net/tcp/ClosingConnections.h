#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "net/tcp/SendBacklog.h"
#include "net/tcp/TcpSocket.h"

namespace orvane {

/// The connections of one client that were closed while up, each still delivering what it accepted before its socket
/// closes: it writes its backlog, shuts its sending side, and reads and drops what the peer sends until the peer ends
/// its side too. So the peer reads every byte and then a clean end, never a reset, and a new connection waits for
/// none of it.
///
/// Each has a thread of its own, and gives up, dropping what it has not written with a warning line, when the system
/// takes nothing of it for the stall time; when it is still writing `kLongestLife` after its close; when `kMaxClosing`
/// connections were closed after it; when the open connection needs the room that it holds; or when the game closes.
/// One whose peer has not ended `kLinger` after the last byte, or `kLongestLife` after its close, is closed then.
///
/// Main thread, but for `MakeRoom`.
class ClosingConnections {
public:
    static constexpr std::size_t kMaxClosing = 4;
    static constexpr std::chrono::seconds kLongestLife{30};
    static constexpr std::chrono::seconds kLinger{5};

    /// `what` names the connections in the warning lines.
    ClosingConnections(std::string_view what, std::chrono::milliseconds stall);
    ClosingConnections(const ClosingConnections&) = delete;
    ClosingConnections& operator=(const ClosingConnections&) = delete;
    ~ClosingConnections();

    /// Takes over a connection that was up and has not failed, with what it has yet to write.
    void Add(std::unique_ptr<TcpSocket> socket, std::unique_ptr<SendBacklog> backlog);
    /// Gives up on the oldest connection that holds room in the allowance, and answers whether there was one. Any
    /// thread.
    bool MakeRoom();
    /// Gives up on every connection, and waits for their threads: the game is closing.
    void Stop();
    /// Joins the threads of those that have ended.
    void Collect();

private:
    class Delivery;

    /// Under the lock.
    void ForgetEnded();

    const std::string what_;
    const std::chrono::milliseconds stall_;
    std::mutex mutex_;
    std::list<std::unique_ptr<Delivery>> deliveries_;  ///< oldest first
};

}  // namespace orvane
