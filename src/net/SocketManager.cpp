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

/// The size of one of the client's frames, from its length.
std::size_t FrameSize(std::string_view start) {
    return kLengthSize + ByteConverter::GetLittleEndian(NumberAt<std::int32_t>(start.data()));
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

TcpClient::TcpClient(SendAllowance& allowance, ClosingConnections& closing)
    : backlog_(std::make_unique<SendBacklog>(allowance, &FrameSize)), closing_(closing) {}

bool TcpClient::Send(std::string frame) {
    std::optional<std::string> failure;
    {
        const std::scoped_lock lock(mutex_);
        if (!connected_ || !socket_) return false;
        try {
            if (!backlog_->Send(*socket_, std::move(frame))) failure = SocketManager::kBacklogFull;
        } catch (const SocketError& error) {
            Log::Error("Error: SocketManager._OnWrite -> {0}", error.what());
            failure = error.what();
        }
    }
    if (failure) Fail(*failure);  // its thread tells the rest
    return true;
}

void TcpClient::Fail(std::string_view cause) {
    const std::scoped_lock lock(mutex_);
    if (!failure_) failure_ = cause;
    connected_ = false;
}

std::optional<std::string> TcpClient::Failure() {
    const std::scoped_lock lock(mutex_);
    return failure_;
}

void TcpClient::LetGo() {
    const std::scoped_lock lock(mutex_);
    if (!socket_) return;
    if (failure_) closing_.EndAtOnce(*socket_, *backlog_, *failure_);
    if (established_ && ClosingConnections::Deliverable(*socket_)) {
        closing_.Add(std::move(socket_), std::move(backlog_));
    }
    socket_ = nullptr;
    backlog_ = nullptr;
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
    if (!connection_ || !connection_->Send(std::move(frame))) Log::Error("client.connected----->>false");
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
    // The scripts may keep the client, but not its socket.
    if (const std::shared_ptr<TcpClient> ended = std::exchange(connection_, nullptr)) {
        ended->connected_ = false;
        ended->LetGo();
    }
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
    // Each connection counts its own, so that what a closed one left on the bus holds up no other.
    const auto waiting = std::make_shared<Waiting>();
    std::string received;
    try {
        client.socket_->Connect(target, stop);
        client.established_ = true;
        client.connected_ = true;
        if (!stop.stop_requested()) Dispatch(this, SOCKET_CONNECT);
        Exchange(client, received, *waiting, stop);
    } catch (const std::exception& error) {
        client.Fail(error.what());
    }
    if (stop.stop_requested()) return;  // closed or replaced: the main thread lets it go
    // It has failed. The peer hears of it at once, and the scripts once they have taken all that arrived before it.
    ReadWhatTheSystemHolds(client, received);
    client.LetGo();
    while (!stop.stop_requested() && DispatchMessages(client, received, *waiting)) engine::SleepFor(kLongestWait, stop);
    if (const std::optional<std::string> failure = client.Failure()) Fail(*failure, stop);
}

void SocketManager::Exchange(TcpClient& client, std::string& received, Waiting& waiting, const std::stop_token& stop) {
    while (!stop.stop_requested() && client.connected_) {
        // While the scripts are behind, what the server sends waits in the system, and then at the server.
        const bool reading = waiting.Accepting();
        const bool writing = !client.backlog_->Empty();
        if (reading || writing) {
            using enum TcpSocket::Until;
            client.socket_->Wait(reading && writing ? Either : reading ? Readable : Writable, kLongestWait, stop);
        } else {
            engine::SleepFor(kLongestWait, stop);
        }
        WriteBacklog(client);
        if (reading && client.connected_) Read(client, received);
        DispatchMessages(client, received, waiting);
    }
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

void SocketManager::ReadWhatTheSystemHolds(TcpClient& client, std::string& received) {
    std::array<char, MAX_READ> piece;
    try {
        // No more than it holds now, since a peer that is still up may send without end.
        for (std::size_t left = client.socket_->Unread(); left > 0;) {
            const std::size_t size =
                client.socket_->ReadAvailable(std::span(piece).first(std::min(left, piece.size())));
            if (size == 0) return;
            received.append(piece.data(), size);
            left -= size;
        }
    } catch (const SocketError&) {
        // the end of the stream, or the failure that ended the connection, whose cause is kept already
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

bool SocketManager::DispatchMessages(TcpClient& client, std::string& received, Waiting& waiting) {
    std::string_view unread = received;
    std::string_view rest = unread;
    bool heldBack = false;
    try {
        while (const std::optional<std::string_view> bytes = TakeMessage(rest)) {
            heldBack = !waiting.Accepting();
            if (heldBack) break;
            auto message = std::make_shared<engine::ByteBuffer>(std::string(*bytes));
            const std::size_t held = kEventCost + message->Held();
            Dispatch(this, SOCKET_DATA, std::vector{ScriptValue::Of(std::move(message))}, waiting.Count(held));
            unread = rest;
        }
    } catch (const SocketError& error) {
        client.Fail(error.what());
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
