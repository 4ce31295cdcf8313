#include "net/SocketManager.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/scripting/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"
#include "net/ByteConverter.h"

namespace orvane {
namespace {

using engine::Log;
using engine::ScriptValue;

constexpr std::size_t kLengthSize = sizeof(std::int32_t);
/// How long a backlog that has just begun, or a drain by the scripts, may go unnoticed by the connection's thread.
constexpr std::chrono::milliseconds kLongestWait{20};
/// Longer than a connection lasts: the open one never gives up on a server that is slow to read, and only the bound
/// ends it.
constexpr std::chrono::milliseconds kNoStall = std::chrono::hours(24 * 365);
/// What the bus holds for a message beside its bytes: the event, its data, the buffer and the token, at most.
constexpr std::size_t kEventCost = 512;

void Dispatch(SocketManager* manager, std::string_view name, EventManager::Data data = {},
              std::shared_ptr<void> token = nullptr) {
    EventManager::Dispatch(ScriptValue::Of(manager), std::string(name), std::move(data), std::move(token));
}

}  // namespace

struct SocketManager::Waiting : std::enable_shared_from_this<Waiting> {
    bool Accepting() const { return messages < kMaxWaitingMessages && bytes < kMaxWaitingBytes; }

    /// Counts a message that holds this much memory, until the answer has been let go.
    std::shared_ptr<void> Count(std::size_t held) {
        ++messages;
        bytes += held;
        return {nullptr, [self = shared_from_this(), held](void*) {
                    --self->messages;
                    self->bytes -= held;
                }};
    }

    std::atomic<std::size_t> messages = 0;
    std::atomic<std::size_t> bytes = 0;
};

void TcpClient::Fail(std::string_view cause) {
    {
        const std::scoped_lock lock(mutex_);
        if (failure_) return;
        failure_ = cause;
    }
    connected_ = false;
    closing_.EndAtOnce(*socket_, *backlog_, cause);
}

std::optional<std::string> TcpClient::Failure() {
    const std::scoped_lock lock(mutex_);
    return failure_;
}

SocketManager::SocketManager() : atShutdown_(engine::FrameLoop::At(engine::Stage::Shutdown, [this] { ShutDown(); })) {
    allowance_.makeRoom = [this] { return closing_.MakeRoom(); };
}

SocketManager& SocketManager::instance() {
    static SocketManager manager;
    return manager;
}

std::optional<std::string_view> SocketManager::TakeMessage(std::string_view& received) {
    if (received.size() < kLengthSize) return std::nullopt;
    const int length = ByteConverter::GetLittleEndian(NumberAt<std::int32_t>(received.data()));
    if (length < 0 || length > kMaxLength) throw SocketError(engine::Format("Not a message length: {0}", length));
    if (received.size() < kLengthSize + length) return std::nullopt;

    const std::string_view message = received.substr(kLengthSize, length);
    received.remove_prefix(kLengthSize + length);
    return message;
}

void SocketManager::Connect(std::string ip, int port) {
    EndConnection();
    target_.host = std::move(ip);
    target_.port = port;
    connection_ = std::shared_ptr<TcpClient>(new TcpClient(allowance_, closing_));
    ReplaceClient(connection_);
    thread_ = engine::StartThread(
        [this, client = connection_, target = target_](const std::stop_token& stop) { Serve(*client, target, stop); });
}

void SocketManager::Reconnect() {
    Close();
    Connect(target_.host, target_.port);
}

void SocketManager::Close() {
    isLogin = false;
    if (EndConnection()) Dispatch(this, SOCKET_CLOSE);
}

void SocketManager::SendMessage(engine::ByteBuffer& buffer) {
    const std::string& payload = buffer.ToBytes();
    if (!std::in_range<std::int32_t>(payload.size())) throw std::length_error("the message is too long");
    std::string frame = BytesOf(ByteConverter::GetLittleEndian(static_cast<std::int32_t>(payload.size()))) + payload;
    buffer.Close();
    if (!connection_ || !connection_->connected_) return Log::Error("client.connected----->>false");
    try {
        if (!connection_->backlog_->Send(*connection_->socket_, std::move(frame))) connection_->Fail(kBacklogFull);
    } catch (const SocketError& error) {
        Log::Error("Error: SocketManager._OnWrite -> {0}", error.what());
        connection_->Fail(error.what());  // its thread tells the rest
    }
}

std::shared_ptr<TcpClient> SocketManager::client() const {
    const std::scoped_lock lock(clientMutex_);
    return client_;
}

std::shared_ptr<TcpClient> SocketManager::ReplaceClient(std::shared_ptr<TcpClient> client) {
    const std::scoped_lock lock(clientMutex_);
    return std::exchange(client_, std::move(client));
}

bool SocketManager::EndConnection() {
    thread_ = {};
    closing_.Collect();
    const bool seen = ReplaceClient(nullptr) != nullptr;
    const std::shared_ptr<TcpClient> ended = std::exchange(connection_, nullptr);
    if (!ended) return seen;
    // The scripts may keep the client, but not its socket.
    if (ended->connected_.exchange(false)) {
        closing_.Add(std::move(ended->socket_), std::move(ended->backlog_));
    }
    ended->socket_ = nullptr;
    ended->backlog_ = nullptr;
    return seen;
}

void SocketManager::ShutDown() {
    EndConnection();
    closing_.Stop();  // the game is closing, and says so of what it drops
}

void SocketManager::CloseClient() {
    isLogin = false;
    if (ReplaceClient(nullptr)) Dispatch(this, SOCKET_CLOSE);
}

void SocketManager::Serve(TcpClient& client, const TcpSocket::Target& target, const std::stop_token& stop) {
    try {
        client.socket_->Connect(target, stop);
        client.connected_ = true;
        Exchange(client, stop);
    } catch (const EndOfStream&) {
        client.Fail("bytesRead < 1");
    } catch (const std::exception& error) {
        client.Fail(error.what());
    }
    if (const std::optional<std::string> failure = client.Failure()) Fail(*failure, stop);
}

void SocketManager::Exchange(TcpClient& client, const std::stop_token& stop) {
    if (stop.stop_requested()) return;
    Dispatch(this, SOCKET_CONNECT);
    // Each connection counts its own, so that what a closed one left on the bus holds up no other.
    const auto waiting = std::make_shared<Waiting>();
    std::string received;
    while (!stop.stop_requested() && client.connected_) {
        // While the scripts are behind, what the server sends waits in the system, and then at the server.
        const bool reading = waiting->Accepting();
        const bool writing = !client.backlog_->Empty();
        if (reading || writing) {
            using enum TcpSocket::Until;
            client.socket_->Wait(reading && writing ? Either : reading ? Readable : Writable, kLongestWait, stop);
        } else {
            engine::SleepFor(kLongestWait, stop);
        }
        WriteBacklog(client);
        if (reading && client.connected_) Read(client, received);
        DispatchMessages(received, *waiting);
    }
    // The whole messages that arrived before the end reach the scripts before it, as fast as they take them. Only a
    // close or a new connection on the main thread cuts the wait short.
    while (!stop.stop_requested() && DispatchMessages(received, *waiting)) engine::SleepFor(kLongestWait, stop);
}

void SocketManager::Read(TcpClient& client, std::string& received) {
    std::array<char, MAX_READ> piece;
    try {
        received.append(piece.data(), client.socket_->ReadAvailable(piece));
    } catch (const EndOfStream&) {
        client.Fail("bytesRead < 1");
    } catch (const SocketError& error) {
        client.Fail(error.what());
    }
}

void SocketManager::WriteBacklog(TcpClient& client) {
    try {
        client.backlog_->Write(*client.socket_, kNoStall);
    } catch (const SocketError& error) {
        Log::Error("Error: SocketManager._OnWrite -> {0}", error.what());
        client.Fail(error.what());  // as a failed read does, whether the reading waits on the bound or not
    }
}

bool SocketManager::DispatchMessages(std::string& received, Waiting& waiting) {
    std::string_view unread = received;
    std::string_view rest = unread;
    bool heldBack = false;
    while (const std::optional<std::string_view> bytes = TakeMessage(rest)) {
        heldBack = !waiting.Accepting();
        if (heldBack) break;
        auto message = std::make_shared<engine::ByteBuffer>(std::string(*bytes));
        const std::size_t held = kEventCost + message->Held();
        Dispatch(this, SOCKET_DATA, std::vector{ScriptValue::Of(std::move(message))}, waiting.Count(held));
        unread = rest;
    }
    received.erase(0, received.size() - unread.size());
    return heldBack;
}

void SocketManager::Fail(std::string_view message, const std::stop_token& stop) {
    if (stop.stop_requested()) return;  // the client has been closed or replaced
    CloseClient();
    Dispatch(this, SOCKET_ERROR, std::vector{ScriptValue(message)});
    Log::Error("Error: Connection was closed by the server -> {0}", message);
}

}  // namespace orvane
