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
/// closes: it writes its backlog, shuts its sending side, and reads and drops what the peer sends until the peer has
/// acknowledged every byte and ended its side too. So the peer reads every byte and then a clean end, never a reset,
/// and a new connection waits for none of it.
///
/// Each has a thread of its own. What it has yet to deliver is its backlog and what the system holds unacknowledged;
/// it gives up on that when it has not shrunk for the stall time since the close or since it last shrank; when it is
/// not all acknowledged `kLongestLife` after the close; when `kMaxClosing` connections were closed after it; when the
/// open connection needs the room that it holds; or when the game closes. Giving up on bytes resets the connection,
/// with a warning line that says how many may not have arrived. One whose peer has acknowledged all but not ended its
/// side within `kLongestLife` is closed then.
///
/// Main thread, but for `MakeRoom` and `EndAtOnce`.
class ClosingConnections {
public:
    static constexpr std::size_t kMaxClosing = 4;
    static constexpr std::chrono::seconds kLongestLife{30};

    /// `what` names the connections in the warning lines.
    ClosingConnections(std::string_view what, std::chrono::milliseconds stall);
    ClosingConnections(const ClosingConnections&) = delete;
    ClosingConnections& operator=(const ClosingConnections&) = delete;
    ~ClosingConnections();

    /// Takes over a connection that was up and has not failed, with what it has yet to write.
    void Add(std::unique_ptr<TcpSocket> socket, std::unique_ptr<SendBacklog> backlog);
    /// Ends a connection that will not deliver what waits, for `cause`: it drops the backlog, and when that leaves a
    /// frame cut short, resets the connection and says how many bytes may not have arrived. Otherwise the peer gets
    /// all that was written, then a clean end. Any thread.
    void EndAtOnce(TcpSocket& socket, SendBacklog& backlog, std::string_view cause) const;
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
