#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Signal.h"
#include "engine/script/modules/ByteBuffer.h"
#include "net/tcp/ClosingConnections.h"
#include "net/tcp/SendBacklog.h"
#include "net/tcp/TcpSocket.h"

namespace orvane {

/// One connection of the `SocketManager`. The scripts can only ask whether it is up.
class TcpClient {
public:
    bool Connected() const { return connected_; }

private:
    friend class SocketManager;

    TcpClient(SendAllowance& allowance, ClosingConnections& closing);

    /// Sends one message, unless the connection is down, and answers whether it was up. A failure ends it. Main
    /// thread.
    bool Send(std::string frame);
    /// Ends the connection, keeping the first cause. Nothing more is sent, and the connection's thread reads what the
    /// system has received before it lets the socket go. Any thread.
    void Fail(std::string_view cause);
    /// Why it was ended; none while it has not been.
    std::optional<std::string> Failure();
    /// Lets the socket go, once: to `ClosingConnections`, which delivers what the system holds, unless the connection
    /// failed or ended with a message cut short, which resets it at once and says how many bytes may not have
    /// arrived. The connection's thread at its end, or the main thread once that thread has been joined.
    void LetGo();

    std::atomic<bool> connected_ = false;    ///< up, and neither failed nor closed
    std::atomic<bool> established_ = false;  ///< it connected at some time
    // The connection's thread uses them without the lock until it lets them go; the main thread sends under it.
    std::unique_ptr<TcpSocket> socket_ = std::make_unique<TcpSocket>();
    std::unique_ptr<SendBacklog> backlog_;
    ClosingConnections& closing_;
    std::mutex mutex_;
    std::optional<std::string> failure_;
};

/// The scripts' own TCP client, whose messages are a 32-bit little-endian length and that many bytes. All that
/// happens is dispatched on the `EventManager`, with the manager as the context. Main thread only; nothing waits.
///
/// What the server has not taken yet waits, for the open connection and the closed ones together, in at most
/// `kMaxUnsentBytes` of memory. The open connection comes first: the closed ones give up their room to it, and a send
/// past the bound ends it as a failed read does. A close leaves the connection to `ClosingConnections`, which delivers
/// what was sent and then ends it cleanly. A connection's messages dispatched and not yet triggered hold at most about
/// `kMaxWaitingBytes` and number at most `kMaxWaitingMessages`: beyond that its thread reads no more, and the server's
/// sends wait. Each connection counts its own, so what a closed one left on the bus holds up no other.
///
/// A connection that ends for a failure, a read's or a write's, first reads all that the system has received, past
/// the bound (the system holds no more than its buffer), and then lets its socket go. So every whole message that
/// arrived reaches the scripts before its end, as fast as they take them, while the peer sees the end at once: a
/// reset when a message was cut short, and otherwise a clean end after all that the system took.
class SocketManager {
public:
    static constexpr std::string_view SOCKET_CONNECT = "SOCKET_CONNECT";
    /// Its data holds a `ByteBuffer`.
    static constexpr std::string_view SOCKET_DATA = "SOCKET_DATA";
    static constexpr std::string_view SOCKET_CLOSE = "SOCKET_CLOSE";
    /// Its data holds the error's text. It follows the close of the connection that failed.
    static constexpr std::string_view SOCKET_ERROR = "SOCKET_ERROR";
    static constexpr int MAX_READ = 8192;
    /// A longer message is a read error.
    static constexpr int kMaxLength = 16 << 20;
    /// As for the game connection: what a phone can hold for a server that reads slowly or not at all.
    static constexpr std::size_t kMaxUnsentBytes = 64 << 20;
    static constexpr std::string_view kBacklogFull = "the server is not taking the messages: 64 MiB wait to be sent";
    /// A closed connection whose server takes nothing for this long gives up on what it has not written. The open one
    /// waits for as long as its bound allows.
    static constexpr std::chrono::seconds kLongestStall{15};
    static constexpr std::size_t kMaxWaitingMessages = 4096;
    static constexpr std::size_t kMaxWaitingBytes = 16 << 20;

    static SocketManager& instance();

    /// Takes the first message off the front of received bytes; none while it is incomplete. Throws `SocketError` for
    /// a length that no message has. Any thread.
    static std::optional<std::string_view> TakeMessage(std::string_view& received);

    /// The scripts call it before the first connect. Each connection gathers its bytes in a buffer of its own, so
    /// there is nothing to prepare.
    void Init() {}
    /// An older connection ends without an event, and still delivers what was sent on it.
    void Connect(std::string ip, int port);
    void Reconnect();
    /// What was sent is still delivered, in the background, unless the connection has failed.
    void Close();
    void Despose() { Close(); }

    /// Sends the buffer's bytes as one message, and closes the buffer. It writes what the system takes at once, and
    /// leaves the rest to the connection's thread.
    void SendMessage(engine::ByteBuffer& buffer);

    /// Null while closed.
    std::shared_ptr<TcpClient> client() const;

    /// The scripts' own flag; closing clears it.
    std::atomic<bool> isLogin = false;

private:
    /// Counts the messages that wait for the main thread. Any thread.
    struct Waiting;

    SocketManager();

    std::shared_ptr<TcpClient> ReplaceClient(std::shared_ptr<TcpClient> client);
    /// Joins the connection's thread and lets the connection go. Answers whether the scripts still saw it.
    bool EndConnection();
    /// Ends the connection, and gives up on what the closed ones have yet to deliver.
    void ShutDown();
    void CloseClient();

    // These run on the connection's thread.
    void Serve(TcpClient& client, const TcpSocket::Target& target, const std::stop_token& stop);
    void Exchange(TcpClient& client, std::string& received, Waiting& waiting, const std::stop_token& stop);
    /// Adds what has arrived. A failure ends the connection, and leaves what arrived before it to be delivered.
    static void Read(TcpClient& client, std::string& received);
    /// Adds all that the system has received, however many messages wait.
    static void ReadWhatTheSystemHolds(TcpClient& client, std::string& received);
    /// A failure ends the connection as a failed read does.
    static void WriteBacklog(TcpClient& client);
    /// Dispatches the whole messages received, as many as the bound lets wait, and answers whether one is held back.
    /// A length that no message has ends the connection.
    bool DispatchMessages(TcpClient& client, std::string& received, Waiting& waiting);
    void Fail(std::string_view message, const std::stop_token& stop);

    TcpSocket::Target target_{.noDelay = true};
    SendAllowance allowance_{kMaxUnsentBytes};
    ClosingConnections closing_{"script socket", kLongestStall};
    std::shared_ptr<TcpClient> connection_;  ///< the last one made, until it has been let go; the main thread's
    mutable std::mutex clientMutex_;
    std::shared_ptr<TcpClient> client_;  ///< what the scripts see: none once it has failed
    engine::Connection atShutdown_;
    std::jthread thread_;
};

}  // namespace orvane
