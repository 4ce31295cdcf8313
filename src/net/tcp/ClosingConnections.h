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

/// The connections of one client that were closed while up, or ended without a frame cut short, each still delivering
/// what it accepted before its socket closes: it writes its backlog, shuts its sending side, and reads and drops what
/// the peer sends until the peer has acknowledged every byte and ended its side too. So the peer reads every byte and
/// then a clean end, never a reset, and a new connection waits for none of it.
///
/// Each has a thread of its own. What it has yet to deliver is its backlog and what the system holds unacknowledged;
/// it gives up on that when the peer resets the connection; when it has not shrunk for the stall time since the close
/// or since it last shrank; when it is not all acknowledged `kLongestLife` after the close; when `kMaxClosing`
/// connections were closed after it; when the open connection needs the room that it holds; when a frame was cut
/// short before it was handed over; or when the game closes. Giving up on bytes resets the connection, with a warning
/// line that says how many may not have arrived and why. One whose peer has acknowledged all but not ended its side
/// within `kLongestLife` is closed then.
///
/// Any thread.
class ClosingConnections {
public:
    static constexpr std::size_t kMaxClosing = 4;
    static constexpr std::chrono::seconds kLongestLife{30};

    /// `what` names the connections in the warning lines.
    ClosingConnections(std::string_view what, std::chrono::milliseconds stall);
    ClosingConnections(const ClosingConnections&) = delete;
    ClosingConnections& operator=(const ClosingConnections&) = delete;
    ~ClosingConnections();

    /// Takes over a connection that was up and has not been reset, with what it has yet to write.
    void Add(std::unique_ptr<TcpSocket> socket, std::unique_ptr<SendBacklog> backlog);
    /// Ends a connection that will not deliver what waits, for `cause`, and says how many bytes that drops. When the
    /// bytes written end inside a frame, it resets the connection at once, and counts what the system held too, as it
    /// does for a connection that has failed. Otherwise it only shuts the sending side, so that the peer gets all that
    /// was written and then a clean end, and the owner hands the connection to `Add` once its threads let it go. It
    /// waits for the backlog's writer to be out of its call.
    void EndAtOnce(TcpSocket& socket, SendBacklog& backlog, std::string_view cause) const;
    /// Whether a connection that `EndAtOnce` ended is still to be handed to `Add`.
    static bool Deliverable(const TcpSocket& socket) { return !socket.WasReset() && !socket.Over(); }
    /// Gives up on the oldest connection that holds room in the allowance, and answers whether there was one.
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
