#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "app/ticks/Timer.h"
#include "engine/core/Signal.h"
#include "net/EventDispatcher.h"
#include "net/tcp/ClosingConnections.h"
#include "net/tcp/SendBacklog.h"
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpSocket.h"

namespace orvane {

/// The connection to the game server: all that the two client kinds share. It never reconnects by itself.
///
/// One thread connects, and another then reads frames and sends the heartbeat. Frames and status changes wait in one
/// queue until the client's timer hands them over, first to the handlers of their type and then to the two callbacks.
/// The public members are for the main thread, and none of them waits for the network: a direct send writes what the
/// system takes at once, and leaves the rest to the receive thread; a close leaves the connection to
/// `ClosingConnections`, which delivers what is still to be written and then closes the old socket cleanly.
///
/// What waits to be sent, queued or framed, for the open connection and the closed ones together, holds at most
/// `kMaxUnsentBytes` of memory, and the open connection comes first: the closed ones give up their room to it. A send
/// past that ends the connection, as a server that takes nothing for `HEARTBEAT_DELAY` does. Frames that wait for the
/// main thread hold at most about `kMaxWaitingBytes` and number at most `kMaxWaitingFrames`: beyond that the receive
/// thread leaves what comes in the socket, and the server's sends wait.
class TcpClientBase : public EventDispatcher, public FrameReceiver {
public:
    static constexpr std::chrono::milliseconds CONNECT_TIMEOUT{5000};
    /// How long the server may stay silent while it owes an answer, to a connect or a request: so long as the bytes of
    /// a frame keep arriving, however slowly, or what waits for the main thread keeps the reader from them, it is not
    /// silent. Also how long a write may make no progress.
    static constexpr std::chrono::milliseconds HEARTBEAT_DELAY{15000};
    static constexpr int HEAD_SIZE = TcpBuffer::HEAD_SIZE;
    static constexpr int kHeartbeatCommand = 266;
    /// What a phone can hold for a server that reads slowly or not at all.
    static constexpr std::size_t kMaxUnsentBytes = 64 << 20;
    static constexpr std::string_view kBacklogFull = "the server is not taking the requests: 64 MiB wait to be sent";
    static constexpr std::size_t kMaxWaitingFrames = 4096;
    static constexpr std::size_t kMaxWaitingBytes = 16 << 20;

    ~TcpClientBase() override;

    bool isConnected() const override { return connected_; }
    bool Accepting() const override;
    /// Milliseconds from the first unanswered send, or the start of the connect, to the next whole frame.
    int netDelay() const { return netDelay_; }
    /// The cause of the last disconnect; empty after a failed connect.
    std::string disConnectMsg() const;

    /// The outcome is a status event. While an attempt is pending this starts none, and that attempt then fails.
    void Connect(std::string_view ip, int port);
    /// Ends the connection without a status event. What has been received is still handed over, and what has been
    /// sent is still delivered in the background, unless the connection has failed.
    void Close();
    /// `Close`, and forgets all that is queued and the stamps. The handlers stay.
    void Clear();
    void Init() { Clear(); }

    /// Sends a request and answers its stamp. Without a body it carries the empty MessagePack map.
    virtual int Send(int cmd, std::optional<std::string_view> bytes) = 0;
    int SendBytes(int cmd, std::optional<std::string_view> bytes) { return Send(cmd, bytes); }
    int SendString(int cmd, std::string_view json) { return Send(cmd, json); }
    int SendJson(int cmd, const engine::Data* data) { return Send(cmd, data ? data->ToJson() : "{}"); }

    void AddDataPacketListener(int cmd, OnEventHandler handler);
    void RemoveDataPacketListener(int cmd, const OnEventHandler& handler);

    std::function<void(int cmd, const FrameBody& content)> dataInCallBack;
    /// The error text is always empty; the cause is in `disConnectMsg`.
    std::function<void(std::string_view status, std::string_view error)> netStatuCallBack;

protected:
    /// The warning lines that tell the kinds apart in a log.
    struct Lines {
        std::string_view connecting;  ///< takes the host and the port
        std::string_view closing;     ///< takes the socket and the connected flag
    };

    explicit TcpClientBase(Lines lines);

    int Stamp() const { return stamp_; }
    int NextStamp();
    /// Writes one whole frame, unless the connection is down, and never waits for the network: what the system does
    /// not take at once is written by the receive thread, in order. Any thread.
    void Sending(std::string frame);
    /// Counts bytes that wait in a queue of the kind's own against `kMaxUnsentBytes`, or ends the connection when
    /// they do not fit and answers false. Any thread.
    bool Hold(std::size_t bytes);
    void LetGo(std::size_t bytes) { allowance_.Give(bytes); }
    /// Joins the threads and closes the sockets, dropping what is left to write. A kind that overrides `WriteQueued`
    /// calls it in its destructor.
    void Release();

private:
    using SteadyClock = std::chrono::steady_clock;
    using QueuedEvent = std::variant<std::shared_ptr<NetDataEvent>, NetStatusEvent>;

    enum class ConnectStatus { Idle, Connecting, Completed };

    /// Measures how long the server has owed an answer. Any thread.
    class Stopwatch {
    public:
        void Restart() { start_ = SteadyClock::now(); }
        void StartUnlessRunning();
        /// Answers the time that it ran for; none when it was not running.
        std::optional<std::chrono::milliseconds> Stop();
        /// Stops it when it has run for longer than `time` since it started or since `heard`, whichever is later.
        bool StopIfSilentFor(std::chrono::milliseconds time, SteadyClock::time_point heard);

    private:
        static constexpr SteadyClock::time_point kStopped = SteadyClock::time_point::min();

        std::atomic<SteadyClock::time_point> start_{kStopped};
    };

    /// Runs on the receive thread in each pass, after the reading.
    virtual void WriteQueued() {}
    virtual void DropQueued() {}

    void StartConnecting(std::string_view ip, int port);
    void ConnectSucceed();
    void ConnectFail();
    void Disconnect(std::string cause);

    void OnTimerHandler();
    void HandOverEvents();
    std::optional<QueuedEvent> TakeEvent();
    void HandOver(std::shared_ptr<NetDataEvent>& frame);
    void HandOver(NetStatusEvent& status);
    /// What a frame that waits for the main thread holds in memory.
    static std::size_t HeldBy(const FrameBody& body);
    void Heard() override;
    void EnqueueEvent(int cmd, int stamp, FrameBody body) override;
    void EnqueueStatus(std::string_view status);

    void AsynReceive(const std::stop_token& stop);
    void Receive();
    /// Writes what the system takes of the frames that wait. They fail once it has taken nothing for `HEARTBEAT_DELAY`.
    void WriteUnsent();
    /// Runs a write, and disconnects when it fails.
    template <class Write>
    void Writing(Write write);
    /// Joins the two threads, and hands a connection that is up to `closing_`, or else closes its socket.
    void EndConnection(bool deliver);

    const Lines lines_;
    SendAllowance allowance_{kMaxUnsentBytes};
    ClosingConnections closing_{"game connection", HEARTBEAT_DELAY};
    std::unique_ptr<TcpSocket> socket_;     ///< replaced only while neither thread runs
    std::unique_ptr<SendBacklog> backlog_;  ///< the socket's, replaced with it
    std::jthread connectThread_;
    std::jthread receiveThread_;

    std::atomic<bool> connected_ = false;
    bool established_ = false;  ///< the socket has connected; the connect thread's until it is joined
    std::atomic<ConnectStatus> connectStatus_ = ConnectStatus::Idle;
    SteadyClock::time_point connectStart_;
    Stopwatch replyStopwatch_;
    /// Of any byte, or of the last pass that the bound kept from reading; on the receive thread.
    std::atomic<SteadyClock::time_point> lastArrival_;
    std::atomic<int> netDelay_ = 0;
    int stamp_ = 1;
    int passesSinceHeartbeat_ = 0;  ///< runs on from one connection to the next

    mutable std::mutex breakMutex_;
    std::string disconnectCause_;
    std::atomic<bool> isNetBreaking_ = false;  ///< a disconnect waits to be reported

    std::mutex readMutex_;
    TcpBuffer reader_{*this};
    std::mutex eventMutex_;
    std::deque<QueuedEvent> events_;
    std::atomic<std::size_t> waitingFrames_ = 0;  ///< changed under `eventMutex_`
    std::atomic<std::size_t> waitingBytes_ = 0;

    Timer timer_{0, 0};
    engine::Connection atShutdown_;
};

}  // namespace orvane
