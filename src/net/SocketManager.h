#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Signal.h"
#include "engine/script/modules/ByteBuffer.h"
#include "net/tcp/TcpSocket.h"

namespace orvane {

/// One connection of the `SocketManager`. The scripts can only ask whether it is up.
class TcpClient {
public:
    bool Connected() const { return connected_; }

private:
    friend class SocketManager;

    /// Answers false when the connection is not up. Any thread.
    bool Send(std::string_view frame);
    /// Writes as much of the backlog as the system takes, and answers whether any is left. Any thread.
    bool Flush();
    void SetSocket(TcpSocket* socket);

    std::atomic<bool> connected_ = false;
    std::mutex mutex_;
    TcpSocket* socket_ = nullptr;  ///< the connection's thread owns it
    std::string backlog_;
    std::size_t written_ = 0;  ///< of the backlog
};

/// The scripts' own TCP client, whose messages are a 32-bit little-endian length and that many bytes. All that
/// happens is dispatched on the `EventManager`, with the manager as the context. Main thread only; nothing waits.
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

    static SocketManager& instance();

    /// Takes the first message off the front of received bytes; none while it is incomplete. Throws `SocketError` for
    /// a length that no message has. Any thread.
    static std::optional<std::string_view> TakeMessage(std::string_view& received);

    /// The scripts call it before the first connect. Each connection gathers its bytes in a buffer of its own, so
    /// there is nothing to prepare.
    void Init() {}
    /// An older connection ends without an event.
    void Connect(std::string ip, int port);
    void Reconnect();
    void Close();
    void Despose() { Close(); }

    /// Sends the buffer's bytes as one message, and closes the buffer.
    void SendMessage(engine::ByteBuffer& buffer);

    /// Null while closed.
    std::shared_ptr<TcpClient> client() const;

    /// The scripts' own flag; closing clears it.
    std::atomic<bool> isLogin = false;

private:
    SocketManager();

    std::shared_ptr<TcpClient> ReplaceClient(std::shared_ptr<TcpClient> client);
    void CloseClient();

    // These run on the connection's thread.
    void Serve(TcpClient& client, const TcpSocket::Target& target, const std::stop_token& stop);
    void Exchange(TcpClient& client, TcpSocket& socket, const std::stop_token& stop);
    void DispatchMessages(std::string& received);
    void Fail(std::string_view message, const std::stop_token& stop);

    TcpSocket::Target target_{.noDelay = true};
    mutable std::mutex clientMutex_;
    std::shared_ptr<TcpClient> client_;
    engine::Connection atShutdown_;
    std::jthread thread_;
};

}  // namespace orvane
