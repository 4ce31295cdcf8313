#include "net/SocketManager.h"

#include <array>
#include <cstdint>
#include <utility>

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
/// How long a backlog that has just begun may go unnoticed.
constexpr std::chrono::milliseconds kLongestWait{50};

void Dispatch(SocketManager* manager, std::string_view name, EventManager::Data data = {}) {
    EventManager::Dispatch(ScriptValue::Of(manager), std::string(name), std::move(data));
}

}  // namespace

bool TcpClient::Send(std::string_view frame) {
    {
        const std::scoped_lock lock(mutex_);
        if (!socket_) return false;
        backlog_ += frame;
    }
    Flush();  // at once, so that a message which is followed by a close still leaves
    return true;
}

bool TcpClient::Flush() {
    std::unique_lock lock(mutex_);
    if (!socket_ || backlog_.empty()) return false;
    try {
        written_ += socket_->WriteAvailable(std::string_view(backlog_).substr(written_));
    } catch (const SocketError& error) {
        backlog_.clear();
        written_ = 0;
        lock.unlock();
        Log::Error("Error: SocketManager._OnWrite -> {0}", error.what());
        return false;
    }
    if (written_ > backlog_.size() / 2) backlog_.erase(0, std::exchange(written_, 0));
    return !backlog_.empty();
}

void TcpClient::SetSocket(TcpSocket* socket) {
    const std::scoped_lock lock(mutex_);
    socket_ = socket;
    connected_ = socket != nullptr;
}

SocketManager::SocketManager()
    : atShutdown_(engine::FrameLoop::At(engine::Stage::Shutdown, [this] { thread_ = {}; })) {}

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
    thread_ = {};
    target_.host = std::move(ip);
    target_.port = port;
    const auto client = std::make_shared<TcpClient>();
    ReplaceClient(client);
    thread_ = engine::StartThread(
        [this, client, target = target_](const std::stop_token& stop) { Serve(*client, target, stop); });
}

void SocketManager::Reconnect() {
    Close();
    Connect(target_.host, target_.port);
}

void SocketManager::Close() {
    thread_ = {};
    CloseClient();
}

void SocketManager::SendMessage(engine::ByteBuffer& buffer) {
    const std::string& payload = buffer.ToBytes();
    if (!std::in_range<std::int32_t>(payload.size())) throw std::length_error("the message is too long");
    const std::string frame =
        BytesOf(ByteConverter::GetLittleEndian(static_cast<std::int32_t>(payload.size()))) + payload;
    buffer.Close();
    const std::shared_ptr<TcpClient> current = client();
    if (!current || !current->Send(frame)) Log::Error("client.connected----->>false");
}

std::shared_ptr<TcpClient> SocketManager::client() const {
    const std::scoped_lock lock(clientMutex_);
    return client_;
}

std::shared_ptr<TcpClient> SocketManager::ReplaceClient(std::shared_ptr<TcpClient> client) {
    const std::scoped_lock lock(clientMutex_);
    return std::exchange(client_, std::move(client));
}

void SocketManager::CloseClient() {
    isLogin = false;
    if (ReplaceClient(nullptr)) Dispatch(this, SOCKET_CLOSE);
}

void SocketManager::Serve(TcpClient& client, const TcpSocket::Target& target, const std::stop_token& stop) {
    try {
        TcpSocket socket;
        socket.Connect(target, stop);
        client.SetSocket(&socket);
        const std::unique_ptr<TcpClient, void (*)(TcpClient*)> lent(&client,
                                                                    [](TcpClient* to) { to->SetSocket(nullptr); });
        Exchange(client, socket, stop);
    } catch (const EndOfStream&) {
        Fail("bytesRead < 1", stop);
    } catch (const std::exception& error) {
        Fail(error.what(), stop);
    }
}

void SocketManager::Exchange(TcpClient& client, TcpSocket& socket, const std::stop_token& stop) {
    if (stop.stop_requested()) return;
    Dispatch(this, SOCKET_CONNECT);
    const std::stop_callback wake(stop, [&socket] { socket.ShutDown(); });
    std::array<char, MAX_READ> piece;
    std::string received;
    while (!stop.stop_requested()) {
        socket.Wait(client.Flush() ? TcpSocket::Until::Either : TcpSocket::Until::Readable, kLongestWait);
        received.append(piece.data(), socket.ReadAvailable(piece));
        DispatchMessages(received);
    }
}

void SocketManager::DispatchMessages(std::string& received) {
    std::string_view unread = received;
    while (const std::optional<std::string_view> bytes = TakeMessage(unread)) {
        const auto message = std::make_shared<engine::ByteBuffer>(std::string(*bytes));
        Dispatch(this, SOCKET_DATA, std::vector{ScriptValue::Of(message)});
    }
    received.erase(0, received.size() - unread.size());
}

void SocketManager::Fail(std::string_view message, const std::stop_token& stop) {
    if (stop.stop_requested()) return;  // the client has been closed or replaced
    CloseClient();
    Dispatch(this, SOCKET_ERROR, std::vector{ScriptValue(message)});
    Log::Error("Error: Connection was closed by the server -> {0}", message);
}

}  // namespace orvane
